/*
 * Applies each button press or scroll step straight to the active drawing, so the result can be
 * seen while the dialog is still open. Procedure routes events to Open, Step and Command. Open has
 * to run first: it takes the copy of the drawing that Cancel puts back and loads the half-couple
 * choices that later clicks change. Those choices sit in one static session shared by the
 * functions here, and they reach the settings only on OK or after a successful generation. A
 * successful generation also closes the dialog, so Cancel cannot follow it.
 */
#include "app/deformations_dialog.h"

#include <cstdint>
#include <functional>

#include "app/document.h"
#include "app/editing.h"
#include "app/journal.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/step_bars.h"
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
// The inverse of kGrow, so a step one way and a step back cancel out, apart from rounding: 1000
// becomes 1100, then 1000 again. The page factors pair up the same way.
constexpr double kShrink = 0.9090909090909091;  // 1 / 1.1
constexpr double kGrowPage = 1.5;
constexpr double kShrinkPage = 0.6666666666666666;  // 2 / 3

// What the dialog holds while it is open.
struct Session {
    // Whole copy of the active drawing as it was at opening. Cancel assigns it back, which drops
    // all the steps at once, however many there were.
    Drawing backup;
    // 0 none, 1 for 30, 2 for 45: the position in kChamfers, and the number that is stored in the
    // settings.
    std::int8_t chamfer = 0;
    // 0 none, 1 middle, 2 maximum, in the order of kReinforcements.
    std::int8_t reinforcement = 0;
    std::int8_t mode = 0;  // 0 constant thickness, 1 homothetic
    // Shown in the edit in mode 0, as homotheticPercent is in mode 1. What the user types there is
    // never copied back into either field.
    std::int32_t thickness = 10;
    std::int32_t homotheticPercent = 80;
};

// The session outlives the dialog, so Open has to set each field again. A field added here without
// a line in Open would keep its value from the previous run.
Session& State() {
    static Session session;
    return session;
}

// A step that would take a point out of range changes nothing, and says so.
void Apply(bool done) {
    if (!done) ShowMessage(msg::kDeformationOutOfRange);
    platform::InvalidateClient();
}

// One edit box serves both modes, so switching replaces whatever was typed with the value read at
// opening and changes the unit beside it. A mode other than 0 or 1, which a stored setting may
// hold, leaves the buttons, the number and the unit alone.
void ShowMode(DialogHandle dialog, int mode) {
    if (mode == 0) {
        platform::CheckRadioButton(dialog, res::kConstantThickness, res::kHomothetic,
                                   res::kConstantThickness);
        platform::SetDlgItemInt(dialog, res::kThicknessEdit, State().thickness);
        platform::SetDlgItemText(dialog, res::kThicknessUnit, Tr("% corde", "% Chord"));
    } else if (mode == 1) {
        platform::CheckRadioButton(dialog, res::kConstantThickness, res::kHomothetic,
                                   res::kHomothetic);
        platform::SetDlgItemInt(dialog, res::kThicknessEdit, State().homotheticPercent);
        platform::SetDlgItemText(dialog, res::kThicknessUnit, "%");
    }
}

void Open(DialogHandle dialog) {
    Session& s = State();
    // Must come before any step can change the points, as Cancel has no other source to restore
    // from.
    s.backup = ActiveDrawing();
    if (!IsFrench()) {
        platform::SetDialogTitle(dialog, "Stretching");
        for (const res::ControlText& text : res::DeformationsEnglishTexts()) {
            platform::SetDlgItemText(dialog, text.control, text.english);
        }
    }
    platform::SetDlgItemInt(dialog, res::kDuplicateGapEdit, 5);
    ShowStepBars(dialog, {res::kVerticalStretch, res::kHorizontalStretch, res::kZoomSteps,
                          res::kVerticalMove, res::kHorizontalMove});
    // Held as the signed bytes they always were.
    s.chamfer = static_cast<std::int8_t>(ReadSettingInt(settings::kChamfer));
    s.reinforcement = static_cast<std::int8_t>(ReadSettingInt(settings::kReinforcement));
    s.mode = static_cast<std::int8_t>(ReadSettingInt(settings::kCoupleMode));
    s.thickness = ReadSettingInt(settings::kCoupleThickness);
    s.homotheticPercent = ReadSettingInt(settings::kCouplePercentage);
    // Indexed by the stored value, so the order has to match the numbers that Command assigns.
    constexpr int kChamfers[] = {res::kNoChamfer, res::kChamfer30, res::kChamfer45};
    constexpr int kReinforcements[] = {res::kNoReinforcement, res::kReinforcementMiddle,
                                       res::kReinforcementMaximum};
    // Keeps a stored value from indexing outside the table. With a stored 3 no button is checked,
    // and the 3 stays in the session until the user picks a button.
    if (s.chamfer >= 0 && s.chamfer <= 2) {
        platform::CheckDlgButton(dialog, kChamfers[s.chamfer], true);
    }
    if (s.reinforcement >= 0 && s.reinforcement <= 2) {
        platform::CheckDlgButton(dialog, kReinforcements[s.reinforcement], true);
    }
    // Has to precede ShowMode, which replaces this number with the percentage when the mode is 1.
    platform::SetDlgItemInt(dialog, res::kThicknessEdit, s.thickness);
    ShowMode(dialog, s.mode);
}

// Turns one scroll code into one edit. Line codes scale by 1.1 or its inverse and move by 1000;
// page codes scale by 1.5 or its inverse and move by 10000. A page up on the vertical move bar
// therefore adds 10000 to y.
void Step(int bar, int code) {
    const bool up = code == platform::kLineUp || code == platform::kPageUp;
    const bool page = code == platform::kPageUp || code == platform::kPageDown;
    if (!up && !page && code != platform::kLineDown) return;  // the thumb does nothing
    Drawing& d = ActiveDrawing();
    // Left and up are the bar's "up" codes.
    const double smaller = page ? kShrinkPage : kShrink;
    const double larger = page ? kGrowPage : kGrow;
    const std::int64_t move = page ? 10000 : 1000;
    switch (bar) {
        case res::kHorizontalStretch: Apply(ScalePoints(d, up ? smaller : larger, 1)); break;
        // Up enlarges here, whereas on the horizontal bar and the zoom the up codes shrink.
        case res::kVerticalStretch: Apply(ScalePoints(d, 1, up ? larger : smaller)); break;
        case res::kHorizontalMove: Apply(MovePoints(d, up ? -move : move, 0)); break;
        case res::kVerticalMove: Apply(MovePoints(d, 0, up ? move : -move)); break;
        case res::kZoomSteps: {
            // The same factor on both axes keeps the proportions of the drawing.
            const double f = up ? smaller : larger;
            Apply(ScalePoints(d, f, f));
            break;
        }
        default: break;
    }
}

// Called on OK and after a successful generation but not on Cancel, so abandoning leaves the
// stored choices as they were.
void WriteHalfCoupleSettings() {
    const Session& s = State();
    WriteSettingInt(settings::kChamfer, s.chamfer);
    WriteSettingInt(settings::kReinforcement, s.reinforcement);
    WriteSettingInt(settings::kCoupleMode, s.mode);
    // The values read at opening: a thickness typed for one generation is not kept.
    WriteSettingInt(settings::kCoupleThickness, s.thickness);
    WriteSettingInt(settings::kCouplePercentage, s.homotheticPercent);
}

// The generation leaves Drawing #1 active: the title and the toolbar say so.
void ShowDrawingOneActive() {
    ShowActiveLabel();
    platform::SetToolbarState(cmd::kDrawing1, platform::ToolState::EnabledPressed);
    platform::SetToolbarState(cmd::kDrawing2, platform::ToolState::Enabled);
}

// Combines the choices held in the session with the number now in the edit. Only kDone leaves the
// switch; each refusal returns before the settings, the modified flag or the dialog are touched.
void GenerateHalfCouples(DialogHandle dialog) {
    const Session& s = State();
    HalfCoupleChoice choice;
    // Read from the edit and not from the session, so a typed number counts. In homothetic mode
    // this same field carries the percentage.
    choice.thickness = platform::GetDlgItemInt(dialog, res::kThicknessEdit);
    choice.chamfer = s.chamfer;
    choice.reinforcement = s.reinforcement;
    choice.homothetic = s.mode != 0;
    // TakeSnapshot is handed over for the generator to call; no snapshot is taken in this
    // function.
    switch (GenerateHalfCouple(Store(), choice, TakeSnapshot)) {
        case HalfCoupleResult::kDone: break;
        // Refused: nothing changed, and the dialog stays for other values.
        case HalfCoupleResult::kTooFewPoints: ShowMessage(msg::kTooFewPointsForHalfCouple); return;
        case HalfCoupleResult::kPointLimit: ShowPointLimitMessage(); return;
        case HalfCoupleResult::kNoSolution: ShowMessage(msg::kNoHalfCouple); return;
    }
    WriteHalfCoupleSettings();
    SetModified(true);
    ShowDrawingOneActive();
    platform::InvalidateClient();
    platform::EndDialog(dialog, 1);
}

// The deformation buttons act on the drawing at once. The chamfer, reinforcement and mode buttons
// only record a choice, which has no effect on the points until a generation uses it.
void Command(DialogHandle dialog, int control) {
    Session& s = State();
    Drawing& d = ActiveDrawing();
    switch (control) {
        case res::kHorizontalProjection:
            Apply(ProjectX(d, platform::GetDlgItemInt(dialog, res::kHorizontalProjectionEdit)));
            break;
        case res::kVerticalProjection:
            Apply(ProjectY(d, platform::GetDlgItemInt(dialog, res::kVerticalProjectionEdit)));
            break;
        case res::kMirror:
            // Gives no result to judge, so the repaint is requested here and not through Apply.
            MirrorHorizontally();
            platform::InvalidateClient();
            break;
        case res::kRecentre: Apply(MoveToOrigin(d)); break;
        case res::kReverse:
            ReverseOrder(d);
            platform::InvalidateClient();
            break;
        case res::kRotation:
            Apply(RotateDrawing(d, platform::GetDlgItemInt(dialog, res::kRotationEdit)));
            break;
        case res::kMirrorDuplicate:
            MirrorDuplicate(platform::GetDlgItemInt(dialog, res::kDuplicateGapEdit));
            platform::InvalidateClient();
            break;
        case res::kNoChamfer: s.chamfer = 0; break;
        case res::kChamfer30: s.chamfer = 1; break;
        case res::kChamfer45: s.chamfer = 2; break;
        case res::kNoReinforcement: s.reinforcement = 0; break;
        case res::kReinforcementMiddle: s.reinforcement = 1; break;
        case res::kReinforcementMaximum: s.reinforcement = 2; break;
        case res::kConstantThickness:
            s.mode = 0;
            ShowMode(dialog, 0);
            break;
        case res::kHomothetic:
            s.mode = 1;
            ShowMode(dialog, 1);
            break;
        case res::kGenerateHalfCouple: GenerateHalfCouples(dialog); break;
        case res::kDeformationsOk:
            WriteHalfCoupleSettings();
            SetModified(true);
            platform::EndDialog(dialog, 1);
            break;
        case res::kDeformationsCancel:
            d = s.backup;
            platform::EndDialog(dialog, 0);
            break;
        default: break;
    }
}

void Procedure(DialogHandle dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(dialog); break;
        case Kind::ScrollStep: Step(event.control, event.code); break;
        case Kind::Command: Command(dialog, event.control); break;
        default: break;  // no close box, and Escape does nothing: one of the buttons ends it
    }
}

}  // namespace

// The 1 or 0 given to EndDialog is dropped here, so a caller cannot tell OK from Cancel.
void DeformationsDialog() { platform::RunModalDialog(res::DeformationsDialog(), Procedure); }

}  // namespace vf
