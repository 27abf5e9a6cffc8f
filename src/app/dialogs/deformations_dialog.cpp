/*
 * Stretches, zooms, moves, projects, mirrors, rotates or reverses the active drawing, and
 * generates half couples. Each deformation works at once on the drawing in the session's store and
 * asks for a repaint, so the store holds the running result and the dialog keeps only a copy made
 * at opening. Procedure hands scroll steps to Step and buttons to Command; a refused deformation
 * is reported through Apply or ShowOutcome. "Abandon" writes the copy back, while "OK" and a
 * successful generation leave the store as it stands, save the half-couple settings and close the
 * dialog.
 */
#include "app/dialogs/deformations_dialog.h"

#include <cstdint>
#include <functional>

#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/dialogs/english_texts.h"
#include "app/dialogs/step_bars.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "geometry/deformations.h"
#include "geometry/half_couple.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/deformations_dialog.h"
#include "resources/message_ids.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::DialogHandle;

// The factors as the doubles they are multiplied by.
constexpr double kGrow = 1.1;
constexpr double kShrink = 0.9090909090909091;  // 1 / 1.1
// Each growing factor has its reciprocal, so a step one way and a step back cancel apart from
// rounding: 1.1 x 0.909... = 1 and 1.5 x 0.666... = 1.
constexpr double kGrowPage = 1.5;
constexpr double kShrinkPage = 0.6666666666666666;  // 2 / 3

// What the dialog holds while it is open.
struct DeformationsDialogState {
    Drawing backup;
    // Also the index into kChamfers in Open: 0 is kNoChamfer, 1 kChamfer30, 2 kChamfer45.
    std::int8_t chamfer = 0;
    std::int8_t reinforcement = 0;
    std::int8_t mode = 0;  // 0 constant thickness, 1 homothetic
    // The two numbers are kept apart because they share one edit field: ShowMode puts in the one
    // that belongs to the mode. Open replaces these starting values with the settings.
    std::int32_t thickness = 10;
    std::int32_t homotheticPercent = 80;
};

// A step that would take a point out of range changes nothing, and says so.
void Apply(Session& s, bool done) {
    // The deformation has already run by now, since its result is the argument; only the message
    // depends on it.
    if (!done) ShowMessage(s, msg::kDeformationOutOfRange);
    RequestRepaint(s);
}

// Shows the stored number of the given mode with its unit, so switching modes overwrites whatever
// was typed in the shared field. A mode other than 0 or 1 changes nothing.
void ShowMode(const Session& s, const DeformationsDialogState& state, DialogHandle dialog,
              int mode) {
    if (mode == 0) {
        platform::CheckRadioButton(dialog, res::kConstantThickness, res::kHomothetic,
                                   res::kConstantThickness);
        platform::SetDlgItemInt(dialog, res::kThicknessEdit, state.thickness);
        platform::SetDlgItemText(dialog, res::kThicknessUnit, Tr(s, "% corde", "% Chord"));
    } else if (mode == 1) {
        platform::CheckRadioButton(dialog, res::kConstantThickness, res::kHomothetic,
                                   res::kHomothetic);
        platform::SetDlgItemInt(dialog, res::kThicknessEdit, state.homotheticPercent);
        platform::SetDlgItemText(dialog, res::kThicknessUnit, "%");
    }
}

void Open(Session& s, DeformationsDialogState& state, DialogHandle dialog) {
    // Copied before any step can act: the steps change the drawing in the store directly, and this
    // is all "Abandon" has to go back to.
    state.backup = ActiveDrawing(s.store);
    if (!IsFrench(s)) ShowEnglishTexts(dialog, "Stretching", res::DeformationsEnglishTexts());
    // The gap starts at 5 at each opening; unlike the half-couple values it is neither read from
    // the settings nor written to them.
    platform::SetDlgItemInt(dialog, res::kDuplicateGapEdit, 5);
    ShowStepBars(dialog, {res::kVerticalStretch, res::kHorizontalStretch, res::kZoomSteps,
                          res::kVerticalMove, res::kHorizontalMove});
    // Held as the signed bytes they always were.
    state.chamfer = static_cast<std::int8_t>(ReadSettingInt(settings::kChamfer));
    state.reinforcement = static_cast<std::int8_t>(ReadSettingInt(settings::kReinforcement));
    state.mode = static_cast<std::int8_t>(ReadSettingInt(settings::kCoupleMode));
    state.thickness = ReadSettingInt(settings::kCoupleThickness);
    state.homotheticPercent = ReadSettingInt(settings::kCouplePercentage);
    constexpr int kChamfers[] = {res::kNoChamfer, res::kChamfer30, res::kChamfer45};
    constexpr int kReinforcements[] = {res::kNoReinforcement, res::kReinforcementMiddle,
                                       res::kReinforcementMaximum};
    // The byte may lie outside the three-entry table: a setting read as 300 becomes 44 in the
    // cast. No button is checked then, rather than indexing past the end.
    if (state.chamfer >= 0 && state.chamfer <= 2) {
        platform::CheckDlgButton(dialog, kChamfers[state.chamfer], true);
    }
    if (state.reinforcement >= 0 && state.reinforcement <= 2) {
        platform::CheckDlgButton(dialog, kReinforcements[state.reinforcement], true);
    }
    // Fills the field even when the stored mode is neither 0 nor 1, a case in which ShowMode
    // leaves it alone.
    platform::SetDlgItemInt(dialog, res::kThicknessEdit, state.thickness);
    ShowMode(s, state, dialog, state.mode);
}

// Turns one scroll code into one deformation: the code gives the direction and the size of the
// step, the bar gives the kind.
void Step(Session& s, int bar, int code) {
    const bool up = code == platform::kLineUp || code == platform::kPageUp;
    const bool page = code == platform::kPageUp || code == platform::kPageDown;
    if (!up && !page && code != platform::kLineDown) return;  // the thumb does nothing
    Drawing& d = ActiveDrawing(s.store);
    // Left and up are the bar's "up" codes.
    const double smaller = page ? kShrinkPage : kShrink;
    const double larger = page ? kGrowPage : kGrow;
    const std::int64_t move = page ? 10000 : 1000;
    switch (bar) {
        // "Up" means left on a horizontal bar, hence smaller here and larger on the vertical one:
        // a page up multiplies x by 2/3 here, but y by 1.5 there. The moves follow the same rule,
        // left taking from x and up adding to y.
        case res::kHorizontalStretch: Apply(s, ScalePoints(d, up ? smaller : larger, 1)); break;
        case res::kVerticalStretch: Apply(s, ScalePoints(d, 1, up ? larger : smaller)); break;
        case res::kHorizontalMove: Apply(s, MovePoints(d, up ? -move : move, 0)); break;
        case res::kVerticalMove: Apply(s, MovePoints(d, 0, up ? move : -move)); break;
        case res::kZoomSteps: {
            // One factor for both axes keeps the drawing's proportions.
            const double f = up ? smaller : larger;
            Apply(s, ScalePoints(d, f, f));
            break;
        }
        default: break;
    }
}

// Called by "OK" and after a successful generation only, so "Abandon" also drops the choices made
// with the buttons.
void WriteHalfCoupleSettings(const DeformationsDialogState& state) {
    WriteSettingInt(settings::kChamfer, state.chamfer);
    WriteSettingInt(settings::kReinforcement, state.reinforcement);
    WriteSettingInt(settings::kCoupleMode, state.mode);
    // The values read at opening: a thickness typed for one generation is not kept.
    WriteSettingInt(settings::kCoupleThickness, state.thickness);
    WriteSettingInt(settings::kCouplePercentage, state.homotheticPercent);
}

// The generation leaves Drawing #1 active: the title and the toolbar say so.
void ShowDrawingOneActive(const Session& s) {
    ShowActiveLabel(s);
    platform::SetToolbarState(cmd::kDrawing1, platform::ToolState::EnabledPressed);
    platform::SetToolbarState(cmd::kDrawing2, platform::ToolState::Enabled);
}

void GenerateHalfCouples(Session& s, const DeformationsDialogState& state, DialogHandle dialog) {
    HalfCoupleChoice choice;
    // Read from the field and not from the state, so that a number just typed counts. It is a
    // percentage of the chord or the homothetic one; choice.homothetic tells which.
    choice.thickness = platform::GetDlgItemInt(dialog, res::kThicknessEdit);
    choice.chamfer = state.chamfer;
    choice.reinforcement = state.reinforcement;
    choice.homothetic = state.mode != 0;
    // The snapshot goes in as a callback, which leaves the moment of taking it to
    // GenerateHalfCouple.
    switch (GenerateHalfCouple(s.store, choice, [&s] { ShowOutcome(s, TakeSnapshot(s)); })) {
        case HalfCoupleResult::kDone: break;
        // Refused: nothing changed, and the dialog stays for other values.
        case HalfCoupleResult::kTooFewPoints:
            ShowMessage(s, msg::kTooFewPointsForHalfCouple);
            return;
        case HalfCoupleResult::kPointLimit: ShowPointLimitMessage(); return;
        case HalfCoupleResult::kNoSolution: ShowMessage(s, msg::kNoHalfCouple); return;
    }
    // Reached only after kDone, as the other results have returned above with the dialog still
    // open.
    WriteHalfCoupleSettings(state);
    SetModified(s, true);
    ShowDrawingOneActive(s);
    RequestRepaint(s);
    platform::EndDialog(dialog, 1);
}

void Command(Session& s, DeformationsDialogState& state, DialogHandle dialog, int control) {
    // A reference into the store, not a copy: the calls below, and the assignment in the cancel
    // case, change the session's own drawing.
    Drawing& d = ActiveDrawing(s.store);
    switch (control) {
        case res::kHorizontalProjection:
            Apply(s, ProjectX(d, platform::GetDlgItemInt(dialog, res::kHorizontalProjectionEdit)));
            break;
        case res::kVerticalProjection:
            Apply(s, ProjectY(d, platform::GetDlgItemInt(dialog, res::kVerticalProjectionEdit)));
            break;
        case res::kMirror:
            ShowOutcome(s, MirrorHorizontally(s));
            RequestRepaint(s);
            break;
        case res::kRecentre: Apply(s, MoveToOrigin(d)); break;
        case res::kReverse:
            // Gives back no result, so there is nothing for Apply to report and only the repaint
            // is left.
            ReverseOrder(d);
            RequestRepaint(s);
            break;
        case res::kRotation:
            Apply(s, RotateDrawing(d, platform::GetDlgItemInt(dialog, res::kRotationEdit)));
            break;
        case res::kMirrorDuplicate:
            ShowOutcome(
                s, MirrorDuplicate(s, platform::GetDlgItemInt(dialog, res::kDuplicateGapEdit)));
            RequestRepaint(s);
            break;
        // The chamfer and reinforcement buttons only record a choice; the drawing is untouched
        // until the half couples are generated.
        case res::kNoChamfer: state.chamfer = 0; break;
        case res::kChamfer30: state.chamfer = 1; break;
        case res::kChamfer45: state.chamfer = 2; break;
        case res::kNoReinforcement: state.reinforcement = 0; break;
        case res::kReinforcementMiddle: state.reinforcement = 1; break;
        case res::kReinforcementMaximum: state.reinforcement = 2; break;
        case res::kConstantThickness:
            state.mode = 0;
            ShowMode(s, state, dialog, 0);
            break;
        case res::kHomothetic:
            state.mode = 1;
            ShowMode(s, state, dialog, 1);
            break;
        case res::kGenerateHalfCouple: GenerateHalfCouples(s, state, dialog); break;
        case res::kDeformationsOk:
            WriteHalfCoupleSettings(state);
            SetModified(s, true);
            platform::EndDialog(dialog, 1);
            break;
        case res::kDeformationsCancel:
            // Puts back the whole drawing, into whichever one is active now. That must still be
            // the one copied at opening, which is why a generation, ending on Drawing #1, closes
            // the dialog.
            d = state.backup;
            platform::EndDialog(dialog, 0);
            break;
        default: break;
    }
}

void Procedure(Session& s, DeformationsDialogState& state, DialogHandle dialog,
               const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, state, dialog); break;
        // For a scroll event the control is the bar and the code is the step.
        case Kind::ScrollStep: Step(s, event.control, event.code); break;
        case Kind::Command: Command(s, state, dialog, event.control); break;
        default: break;  // no close box, and Escape does nothing: one of the buttons ends it
    }
}

}  // namespace

void DeformationsDialog(Session& s) {
    // Lives on this stack frame and is captured by reference, which holds because the modal call
    // returns only once the dialog has ended.
    DeformationsDialogState state;
    platform::RunModalDialog(res::DeformationsDialog(),
                             [&s, &state](DialogHandle dialog, const platform::DialogEvent& event) {
                                 Procedure(s, state, dialog, event);
                             });
}

}  // namespace vf
