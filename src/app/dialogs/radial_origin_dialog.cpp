// Dialog 153: places the radial grid origin; every change shows on the grid at once.
#include "resources/radial_origin_dialog.h"

#include "app/commands/recognition_commands.h"
#include "app/dialogs/parameters_dialogs.h"
#include "app/dialogs/step_bars.h"
#include "app/session/language.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "base/numeric.h"
#include "platform/platform.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// Gives the signed move for one scroll code, a page step counting ten line steps. Codes such as
// the thumb's give 0, which Step takes as nothing to do.
int StepFor(int code) {
    switch (code) {
        case platform::kLineUp: return -1;
        case platform::kLineDown: return 1;
        case platform::kPageUp: return -10;
        case platform::kPageDown: return 10;
        default: return 0;
    }
}

// Both fields are taken whichever of them changed, because the origin is set as a pair. The origin
// in s.prefs is what Step and OK work from afterwards.
void ReadFields(Session& s, platform::DialogHandle dialog) {
    SetRadialGridOrigin(s, platform::GetDlgItemInt(dialog, res::kRadialOriginXEdit),
                        platform::GetDlgItemInt(dialog, res::kRadialOriginYEdit));
}

void Open(const Session& s, platform::DialogHandle dialog) {
    platform::SetDialogTitle(dialog,
                             Tr(s, "Coordonnées grille radiale", "Radial Grid coordinates"));
    ShowStepBars(dialog, {res::kRadialOriginXSteps, res::kRadialOriginYSteps});
    platform::SetDlgItemInt(dialog, res::kRadialOriginXEdit, s.prefs.radialGridX);
    platform::SetDlgItemInt(dialog, res::kRadialOriginYEdit, s.prefs.radialGridY);
    platform::SetDlgItemFocus(dialog, res::kRadialOriginXEdit);
}

// Moves one coordinate of the stored origin. The start value comes from s.prefs and not from the
// field's text, so typed text counts only once ReadFields has taken it.
void Step(Session& s, platform::DialogHandle dialog, int bar, int code) {
    const int step = StepFor(code);
    if (step == 0) return;
    const bool horizontal = bar == res::kRadialOriginXSteps;
    // Without this test, a scroll bar other than the two known ones would move Y, since
    // `horizontal` is false for it.
    if (!horizontal && bar != res::kRadialOriginYSteps) return;
    // Typed values may sit at the ends of the int range; a step never wraps around.
    int x = s.prefs.radialGridX;
    int y = s.prefs.radialGridY;
    // A reference, so the sum lands in the pair handed on below. With the origin at (40, 25), a
    // page down on the Y bar makes y 35 and sets (40, 35).
    int& value = horizontal ? x : y;
    value = AddSaturating(value, step);
    SetRadialGridOrigin(s, x, y);
    // Only the field of the moved axis is rewritten; the other one keeps its text.
    platform::SetDlgItemInt(dialog, horizontal ? res::kRadialOriginXEdit : res::kRadialOriginYEdit,
                            value);
    RequestRepaint(s);
}

void Procedure(Session& s, platform::DialogHandle dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, dialog); break;
        case Kind::ScrollStep: Step(s, dialog, event.control, event.code); break;
        case Kind::FocusLost:
            if (event.control == res::kRadialOriginXEdit ||
                event.control == res::kRadialOriginYEdit) {
                ReadFields(s, dialog);
                RequestRepaint(s);
            }
            break;
        case Kind::Command:
            if (event.control == res::kRadialOriginOk) {
                // Read again so that the settings get what the fields show now, without relying on
                // a FocusLost event having come first.
                ReadFields(s, dialog);
                WriteSettingInt(settings::kRadialGridX, s.prefs.radialGridX);
                WriteSettingInt(settings::kRadialGridY, s.prefs.radialGridY);
                platform::EndDialog(dialog, 1);
            }
            break;
        default:
            // No cancel: Escape leaves the dialog open and every step stays in effect.
            break;
    }
}

}  // namespace

// The dialog ends only through OK, so the result of the modal run tells nothing and is dropped.
void RadialGridOriginDialog(Session& s) {
    platform::RunModalDialog(res::RadialOriginDialog(), [&s](platform::DialogHandle dialog,
                                                             const platform::DialogEvent& event) {
        Procedure(s, dialog, event);
    });
}

}  // namespace vf
