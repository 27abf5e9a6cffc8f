/*
 * Gives a dialog its English title, then writes each table entry's text into the control it names.
 */
#include "app/dialogs/english_texts.h"

namespace vf {

void ShowEnglishTexts(platform::DialogHandle dialog, const char* title,
                      std::span<const res::ControlText> texts) {
    platform::SetDialogTitle(dialog, title);
    for (const res::ControlText& text : texts) {
        platform::SetDlgItemText(dialog, text.control, text.english);
    }
}

}  // namespace vf
