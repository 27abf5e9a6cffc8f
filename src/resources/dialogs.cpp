/*
 * Lays out three small dialogs: the tip of the day, the about box and the comments editor. Each
 * template is created on the first call of its function and then shared read-only. All three give
 * their OK button the same identifier, kIdOk, so one test for it serves any of them.
 */
#include "resources/dialogs.h"

#include "version.h"

namespace res {

using platform::ControlKind;
using platform::DialogTemplate;

// OK is the default button, so Enter closes the tip rather than asking for the next one. The & in
// a button's text marks the letter that follows as its keyboard shortcut.
const DialogTemplate& TipDialog() {
    static const DialogTemplate dialog{
        152,
        "Astuce du jour",
        "MS Sans Serif",
        8,
        312,
        117,
        platform::kDialogNoFlags,
        {
            {ControlKind::Icon, -1, "", 13, 7, 20, 20},
            {ControlKind::BorderLabel, kTipHeading, "Saviez-vous...", 56, 7, 202, 19},
            {ControlKind::Edit, kTipEdit, "", 56, 33, 202, 52,
             platform::kMultiLine | platform::kReadOnly},
            {ControlKind::CheckBox, kTipShowAtStartup, "Montrer les astuces au démarrage", 13, 99,
             133, 11},
            {ControlKind::Button, kTipNext, "&Astuce suivante", 188, 96, 63, 14},
            {ControlKind::DefaultButton, kIdOk, "&OK", 255, 96, 50, 14},
        }};
    return dialog;
}

// The version line is copied into the template when it is first built, so the text stays the same
// for the rest of the run.
const DialogTemplate& AboutDialog() {
    static const DialogTemplate dialog{
        103,
        "A PROPOS",
        "MS Sans Serif",
        10,
        119,
        58,
        platform::kDialogNoFlags,
        {
            {ControlKind::Icon, -1, "", 10, 6, 20, 20},
            {ControlKind::CentredStatic, -1, "VOLIFORM", 33, 2, 80, 10},
            {ControlKind::CentredStatic, -1, vf::kProgramVersionLine, 33, 14, 80, 10},
            {ControlKind::DefaultButton, kIdOk, "OK", 38, 29, 50, 14},
        }};
    return dialog;
}

// OK is a plain button here, not a default one, because kWantReturn gives Enter to the edit for
// starting a new line.
const DialogTemplate& CommentsDialog() {
    static const DialogTemplate dialog{
        161,
        "Commentaires DAT",
        "MS Sans Serif",
        8,
        186,
        95,
        platform::kNoCloseBox,
        {
            {ControlKind::Edit, kCommentEdit, "", 7, 7, 172, 54,
             platform::kMultiLine | platform::kWantReturn | platform::kScrollBoth},
            {ControlKind::Button, kIdOk, "OK", 69, 62, 50, 14},
        }};
    return dialog;
}

}  // namespace res
