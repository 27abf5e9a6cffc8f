// The tip of the day, the About box and the DAT comments dialog.
#include "app/dialogs/small_dialogs.h"

#include <string>

#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/session.h"
#include "base/utf8.h"
#include "platform/platform.h"
#include "resources/dialogs.h"
#include "resources/tips.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// Shows tip n in the interface language, then moves n to the next tip. A stored index outside the
// table shows an empty tip once.
void ShowTip(const Session& s, platform::DialogHandle dialog, int& n) {
    const auto tips = res::Tips();
    const int count = static_cast<int>(tips.size());
    // The index comes from the settings at first, so it may be negative or past the table. The
    // table below is read only when this holds.
    const bool inTable = n >= 0 && n < count;
    const Language language = s.prefs.language;
    const char* text = !inTable                        ? ""
                       : language == Language::kFrench ? tips[n].french
                                                       : tips[n].english;
    platform::SetDlgItemText(dialog, res::kTipEdit, text);
    // The index moves on after the text is chosen and wraps to 0. With 3 tips, 1 becomes 2 and 2
    // becomes 0; a stored 7 also becomes 0, so the next call shows the first tip.
    n = inTable && n + 1 < count ? n + 1 : 0;
}

}  // namespace

void TipOfTheDayDialog(Session& s) {
    // Kept outside the callback because each event is a separate call. It holds the number of the
    // tip to show next, not of the one on screen.
    int n = 0;
    platform::RunModalDialog(
        res::TipDialog(), [&s, &n](platform::DialogHandle d, const platform::DialogEvent& e) {
            switch (e.kind) {
                case platform::DialogEventKind::Open:
                    platform::CheckDlgButton(d, res::kTipShowAtStartup,
                                             ReadSettingInt(settings::kTips) != 0);
                    // Must be read before ShowTip, which uses the index and moves it on.
                    n = ReadSettingInt(settings::kTipNumber);
                    // Only English replaces the texts; with another language the dialog keeps
                    // those of its resource.
                    if (s.prefs.language == Language::kEnglish) {
                        platform::SetDialogTitle(d, "Tip of the day");
                        platform::SetDlgItemText(d, res::kTipHeading, "Did you know...");
                        platform::SetDlgItemText(d, res::kTipShowAtStartup, "Show tips at startup");
                        platform::SetDlgItemText(d, res::kTipNext, "NEXT");
                    }
                    ShowTip(s, d, n);
                    break;
                case platform::DialogEventKind::Command:
                    if (e.control == res::kTipNext) {
                        ShowTip(s, d, n);
                    } else if (e.control == res::kIdOk) {
                        // Both settings are written by OK alone, so the check box and the place in
                        // the table take effect together.
                        WriteSettingInt(settings::kTips,
                                        platform::IsDlgButtonChecked(d, res::kTipShowAtStartup));
                        // ShowTip has already moved the index past the tip on screen, so with tip
                        // 4 showing, 5 is stored (0 if 4 was the last) and the next opening starts
                        // with a tip not just read.
                        WriteSettingInt(settings::kTipNumber, n);
                        platform::EndDialog(d, 1);
                    }
                    break;
                default: break;  // the close box and Escape do nothing
            }
        });
}

// The box changes nothing in the session; `s` only serves to choose the language of the title.
void AboutDialog(Session& s) {
    platform::RunModalDialog(res::AboutDialog(), [&s](platform::DialogHandle d,
                                                      const platform::DialogEvent& e) {
        if (e.kind == platform::DialogEventKind::Open) {
            platform::SetDialogTitle(d, Tr(s, "A Propos", "About"));
        } else if ((e.kind == platform::DialogEventKind::Command && e.control == res::kIdOk) ||
                   (e.kind == platform::DialogEventKind::Close && e.code == platform::kCloseBox)) {
            // Escape does nothing here: only OK and the close box close the box.
            platform::EndDialog(d, 1);
        }
    });
}

// Edits the document's DAT comment. OK is the only event that ends the dialog, and it stores the
// text, so there is no way out that drops an edit.
void DatCommentsDialog(Session& s) {
    // A constexpr value, so the callback below can use it without capturing it.
    constexpr std::size_t kCommentCapacity = 255;
    platform::RunModalDialog(
        res::CommentsDialog(), [&s](platform::DialogHandle d, const platform::DialogEvent& e) {
            if (e.kind == platform::DialogEventKind::Open) {
                platform::SetDialogTitle(d, Tr(s, "Commentaires DAT", "DAT comments"));
                platform::SetDlgItemText(d, res::kCommentEdit, s.doc.datComment);
            } else if (e.kind == platform::DialogEventKind::Command && e.control == res::kIdOk) {
                // The limit is applied here and not while typing: a longer text loses its tail
                // when OK is pressed, without a message.
                SetDatComment(s, Utf8Prefix(platform::GetDlgItemText(d, res::kCommentEdit),
                                            kCommentCapacity));
                platform::EndDialog(d, 1);
            }
        });
}

}  // namespace vf
