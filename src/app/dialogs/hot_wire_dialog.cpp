/*
 * Runs a modal dialog that turns typed panel and machine values, plus two drawings taken as root
 * and tip outlines, into a planned wire cut that can be previewed or written as G-code.
 * HotWireCutDialog holds the state for the life of the dialog and sends each event through
 * Procedure. Preview and save share one path, Plan, which checks the fields, then the outlines,
 * then asks the planner, and stores the values only once a cut exists. The field table drives
 * reading, storing and showing the numbers, and its row order is also the index order ReadValues
 * relies on. The last cut stays in the dialog state, so a repaint needs no new planning.
 */
#include "app/dialogs/hot_wire_dialog.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "app/dialogs/typed_number.h"
#include "app/session/hot_wire_shown.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "formats/gcode.h"
#include "geometry/hot_wire.h"
#include "model/airfoil_outline.h"
#include "model/drawing_store.h"
#include "model/hot_wire_cut.h"
#include "platform/platform.h"
#include "render/hot_wire_preview.h"
#include "render/surface.h"
#include "resources/hot_wire_dialog.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::DialogHandle;

// A number field: its setting, its name in both languages and the values it takes. Sizes of
// 0 or below are let through: the planner refuses them with its own message.
struct Field {
    int control;
    const Setting* setting;
    const char* french;
    const char* english;
    // Both limits are also quoted in the refusal message, printed with the field's own decimals.
    double minimum, maximum;
    int decimals;             // 0: a whole number
    bool mayBeEmpty = false;  // empty: the planner's default
};

// The outer bound for rows that set no tighter one; a sweep, for instance, may run from -100000 to
// 100000.
constexpr double kAny = 100000;

// The table is built on the first call and shared afterwards. Row positions matter: ReadValues
// copies the numbers by index, 7 being the root gap and 9 the tip kerf, so adding or moving a row
// means renumbering there.
const std::vector<Field>& Fields() {
    using namespace settings;
    static const std::vector<Field> fields = {
        {res::kWireRootChord, &kWireRootChord, "Corde d'emplanture", "Root chord", -kAny, kAny, 3},
        {res::kWireTipChord, &kWireTipChord, "Corde de saumon", "Tip chord", -kAny, kAny, 3},
        {res::kWireSpan, &kWireSpan, "Envergure", "Span", -kAny, kAny, 3},
        {res::kWireSweep, &kWireSweep, "Flèche", "Sweep", -kAny, kAny, 3},
        {res::kWireWashout, &kWireWashout, "Vrillage", "Washout", -45, 45, 3},
        {res::kWirePivot, &kWirePivot, "Pivot", "Pivot", 0, 100, 3},
        {res::kWireTowers, &kWireTowers, "Écart des tours", "Towers", -kAny, kAny, 3},
        {res::kWireRootGap, &kWireRootGap, "Tour - emplanture", "Root gap", 0, kAny, 3, true},
        {res::kWireKerf, &kWireKerf, "Saignée", "Kerf", 0, 100, 3},
        {res::kWireTipKerf, &kWireTipKerf, "Saignée au saumon", "Tip kerf", 0, 100, 3, true},
        {res::kWireFeed, &kWireFeed, "Vitesse", "Feed", 0.001, kAny, 3},
        {res::kWirePreheat, &kWirePreheat, "Préchauffage", "Pre-heat", 0, 3600, 3},
        {res::kWireLeadIn, &kWireLeadIn, "Entrée", "Lead-in", 0, kAny, 3},
        {res::kWirePoints, &kWirePoints, "Points par surface", "Points per surface", 1, kAny, 0},
    };
    return fields;
}

// The labels, in the order of the template's kWireFirstLabel + k.
constexpr const char* kEnglishLabels[] = {
    "Root chord (mm)", "Tip chord (mm)",     "Span (mm)",          "Sweep (mm)",
    "Washout (°)",     "Pivot (% of chord)", "Towers apart (mm)",  "Tower to root (mm)",
    "Kerf (mm)",       "Tip kerf (mm)",      "Feed (mm/min)",      "Wire on / off",
    "Pre-heat (s)",    "Lead-in (mm)",       "Points per surface",
};

// The same test serves typed and stored values, so a setting that would be refused when typed is
// not shown as it stands on opening.
bool Fits(double value, const Field& field) {
    return InRange(value, field.minimum, field.maximum, field.decimals);
}

// A controller command of one line, as every controller's parser reads it.
bool IsCommandText(const std::string& text) {
    for (const char c : text) {
        // Only the characters from space to tilde pass, which keeps out tabs, line breaks and
        // accented letters. Bytes above 127 fail whether char is signed (they are negative, below
        // the space) or unsigned (above the tilde). Empty text passes, so a wire command may be
        // left blank.
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

// What the dialog holds while it is open.
struct HotWireDialogState {
    // Empty until a first plan succeeds. A refused preview empties it again, while a refused save
    // leaves the earlier cut in place.
    std::optional<HotWireCut> cut;  // the last cut planned, shown in the preview
};

// The values typed, none with the message naming the first field that will not do (the
// field then has the focus).
struct Typed {
    WingPanel panel;
    HotWireMachine machine;
    // Kept beside the two structures so that Remember can store the numbers row by row; an entry
    // is empty only for a field that may be blank.
    std::vector<std::optional<double>> values;  // the fields' values, in the table's order
};

// A refused value is not kept: the dialog opens next time on the last cut planned.
void Remember(const Typed& t) {
    const std::vector<std::optional<double>>& values = t.values;
    // The two lists run in parallel: ReadValues adds one entry for each row before it succeeds, so
    // k is valid in both.
    for (std::size_t k = 0; k < Fields().size(); ++k) {
        const Field& field = Fields()[k];
        // A blank field is written as empty text rather than skipped, otherwise the number from an
        // earlier cut would stay in the setting.
        WriteSetting(*field.setting, values[k] ? NumberText(*values[k], 6) : std::string());
    }
    // The choices are stored as 1 for the second radio of a pair and 0 for the first, the form
    // ShowStored reads back.
    WriteSettingInt(settings::kWireRightPanel, t.panel.rightPanel ? 1 : 0);
    WriteSettingInt(settings::kWireAxesXYZA, t.machine.axes == WireAxes::kXYZA ? 1 : 0);
    WriteSettingInt(settings::kWirePerMinute, t.machine.feedMode == FeedMode::kPerMinute ? 1 : 0);
    WriteSetting(settings::kWireOn, t.machine.wireOn);
    WriteSetting(settings::kWireOff, t.machine.wireOff);
}

// Checks the numbers in table order, then the two commands, and stops at the first failure, so at
// most one message is shown. The result is filled in only after all the text has passed.
std::optional<Typed> ReadValues(const Session& s, DialogHandle dialog) {
    std::vector<std::optional<double>> values;
    for (const Field& field : Fields()) {
        const std::string text = Trimmed(platform::GetDlgItemText(dialog, field.control));
        // This comes before the parsing, so a blank is accepted here only for the optional fields;
        // elsewhere it goes on to the number test.
        if (field.mayBeEmpty && text.empty()) {
            values.push_back(std::nullopt);
            continue;
        }
        const std::optional<double> value = TypedNumber(text);
        if (!value || !Fits(*value, field)) {
            // The message takes its parts separated by tabs: name, text as typed, minimum,
            // maximum. A washout of 60 is thus refused with its name, 60, -45 and 45.
            ShowMessage(s, msg::kAirfoilValueOutOfRange,
                        std::string(Tr(s, field.french, field.english)) + '\t' + text + '\t' +
                            NumberText(field.minimum, field.decimals) + '\t' +
                            NumberText(field.maximum, field.decimals));
            platform::SetDlgItemFocus(dialog, field.control);
            return std::nullopt;
        }
        values.push_back(value);
    }
    const std::string wireOn = Trimmed(platform::GetDlgItemText(dialog, res::kWireOn));
    const std::string wireOff = Trimmed(platform::GetDlgItemText(dialog, res::kWireOff));
    // Each text travels with its control so that the focus goes to the command that was refused;
    // the message itself is the same for both.
    for (const auto& [control, text] :
         {std::pair{res::kWireOn, wireOn}, {res::kWireOff, wireOff}}) {
        if (IsCommandText(text)) continue;
        ShowMessage(s, msg::kWireBadCommand,
                    std::string(Tr(s, "Commande du fil", "Wire command")) + '\t' + text);
        platform::SetDlgItemFocus(dialog, control);
        return std::nullopt;
    }

    Typed t;
    // Dereferences without a check, so it may be used only for rows that cannot be empty. Rows 7
    // and 9 are copied below as optionals instead, leaving the planner to see that they are blank.
    const auto at = [&](std::size_t k) { return *values[k]; };
    t.panel.rootChordMm = at(0);
    t.panel.tipChordMm = at(1);
    t.panel.spanMm = at(2);
    t.panel.sweepMm = at(3);
    t.panel.washoutDegrees = at(4);
    t.panel.pivotPercent = at(5);
    t.panel.rightPanel = platform::IsDlgButtonChecked(dialog, res::kWireRightPanel);
    t.machine.towersMm = at(6);
    t.machine.rootGapMm = values[7];
    t.machine.rootKerfMm = at(8);
    t.machine.tipKerfMm = values[9];
    t.machine.feedMmPerMin = at(10);
    t.machine.preheatSeconds = at(11);
    t.machine.leadInMm = at(12);
    // The row has 0 decimals and a maximum of 100000, so the value fits an int.
    t.machine.pointsPerSurface = static_cast<int>(at(13));
    t.machine.axes = platform::IsDlgButtonChecked(dialog, res::kWireAxesXYZA) ? WireAxes::kXYZA
                                                                              : WireAxes::kXYUV;
    t.machine.feedMode = platform::IsDlgButtonChecked(dialog, res::kWirePerMinute)
                             ? FeedMode::kPerMinute
                             : FeedMode::kInverseTime;
    t.machine.wireOn = wireOn;
    t.machine.wireOff = wireOff;

    // Must stay after the last use of at(), which reads this vector by reference.
    t.values = std::move(values);
    return t;
}

// Takes the first count points of the drawing's storage and converts them to plane points; number
// is 1 for the root and 2 for the tip.
std::vector<PlanePoint> Outline(const Session& s, int number) {
    const Drawing& d = DrawingNumber(s.store, number);
    return PlanePointsOf(
        std::span<const ModelPoint>(d.points.data(), static_cast<std::size_t>(d.count)));
}

int RefusalMessage(HotWireRefusal refusal) {
    switch (refusal) {
        case HotWireRefusal::kOpenOutline: return msg::kWireOpenOutline;
        case HotWireRefusal::kBadSize: return msg::kWireBadSize;
        case HotWireRefusal::kBlockDoesNotFit: return msg::kWireBlockDoesNotFit;
        case HotWireRefusal::kKerfCrossesItself: return msg::kWireKerfCrossesItself;
        case HotWireRefusal::kTooFewPoints: return msg::kWireTooFewPoints;
        case HotWireRefusal::kBeyondLimits: return msg::kWireBeyondLimits;
        // The root and tip refusals do not come through here: Plan handles them itself because
        // their message needs the drawing's number.
        default: return msg::kNotAnAirfoil;
    }
}

// The cut from the values typed and the two drawings; none once a message has said why.
std::optional<HotWireCut> Plan(Session& s, DialogHandle dialog, Typed& typed) {
    // The values are handed to the caller as soon as the fields pass, even if the outlines or the
    // planner then refuse, so typed is meaningful to a caller only with a returned cut.
    const std::optional<Typed> read = ReadValues(s, dialog);
    if (!read) return std::nullopt;
    typed = *read;
    const std::vector<PlanePoint> root = Outline(s, 1);
    const std::vector<PlanePoint> tip = Outline(s, 2);
    // The airfoil tools' test and message, naming the drawing.
    for (const auto& [number, outline] : {std::pair{1, &root}, {2, &tip}}) {
        if (IsAirfoil(std::span<const PlanePoint>(*outline))) continue;
        ShowMessage(s, msg::kNotAnAirfoil, std::to_string(number));
        return std::nullopt;
    }
    HotWirePlan plan = PlanHotWireCut(root, tip, typed.panel, typed.machine);
    if (plan.cut) {
        Remember(typed);
        // The main window shows it too, until the drawings change.
        ShowHotWirePreview(s, *plan.cut);
        // The move is spelled out because a member of a local is not moved on return by itself. It
        // must come after the preview above, which still reads the cut.
        return std::move(plan.cut);
    }
    // The planner can refuse an outline that passed the test above, so the same numbered message
    // is given here too.
    if (plan.refusal == HotWireRefusal::kRootNotAirfoil ||
        plan.refusal == HotWireRefusal::kTipNotAirfoil) {
        ShowMessage(s, msg::kNotAnAirfoil,
                    plan.refusal == HotWireRefusal::kRootNotAirfoil ? "1" : "2");
    } else {
        ShowMessage(s, RefusalMessage(plan.refusal));
    }
    return std::nullopt;
}

std::string Summary(const Session& s, const HotWireCut& cut) {
    return HotWirePreviewSummary(cut, IsFrench(s));
}

void Preview(Session& s, HotWireDialogState& state, DialogHandle dialog) {
    Typed typed;
    // A refusal replaces the earlier cut with nothing: the summary is cleared and the repaint
    // draws only the frame.
    state.cut = Plan(s, dialog, typed);
    platform::SetDlgItemText(dialog, res::kWireSummary,
                             state.cut ? Summary(s, *state.cut) : std::string());
    platform::InvalidateDialog(dialog);
}

void SaveGCode(Session& s, HotWireDialogState& state, DialogHandle dialog) {
    Typed typed;
    // Planned afresh instead of reusing the previewed cut, so the file matches the fields as they
    // stand now, even if Preview was never pressed or values changed since.
    std::optional<HotWireCut> cut = Plan(s, dialog, typed);
    if (!cut) return;
    // Copied, not moved, because the cut is still needed below for the summary and the file.
    state.cut = cut;
    platform::SetDlgItemText(dialog, res::kWireSummary, Summary(s, *cut));
    platform::InvalidateDialog(dialog);

    // A reference to the session's own request, not a copy, so what is set here outlives this
    // call.
    platform::FileDialogRequest& request = s.fileDialog;
    request.title = Tr(s, "Enregistrer le G-code", "Save G-code");
    request.filters = {{"G-code (*.ngc *.nc *.gcode *.tap)", "*.ngc;*.nc;*.gcode;*.tap"}};
    request.fileName = "*.ngc";
    // The name is kept as typed, whatever its extension; the other save dialogs keep theirs.
    const std::string extension = request.defaultExtension;
    request.defaultExtension.clear();
    const bool chosen = platform::GetSaveFileName(request);
    // Put back before the test for a cancelled choice, so both ways out restore it.
    request.defaultExtension = extension;
    // Cancelling stops only the writing; by now the preview is updated and the values are
    // remembered.
    if (!chosen) return;
    const WriteResult written = WriteGCodeFile(request.fileName, *cut, typed.panel, typed.machine);
    if (written.status == WriteStatus::Written) {
        ShowMessage(s, msg::kWireWritten, written.path, platform::kMbIconAsterisk);
    } else {
        ShowMessage(s, msg::kWireNotWritten, written.path);
    }
}

void PaintPreview(const HotWireDialogState& state, DialogHandle dialog) {
    Surface& surface = platform::DialogSurface(dialog);
    // The preview's rectangle, scaled from the template to the dialog as it is shown.
    const platform::DialogTemplate& t = res::HotWireDialog();
    // Multiplying before dividing keeps the integer scaling accurate: for a surface 600 wide, a
    // template 400 wide and a position of 10, 600 * 10 / 400 gives 15, while 600 / 400 first would
    // give 1 and then 10.
    const int left = surface.width * res::kWirePreviewX / t.width;
    const int top = surface.height * res::kWirePreviewY / t.height;
    // The far edge is scaled from the summed position, not from a separately scaled width, so only
    // one rounding affects it.
    const int right = surface.width * (res::kWirePreviewX + res::kWirePreviewWidth) / t.width;
    const int bottom = surface.height * (res::kWirePreviewY + res::kWirePreviewHeight) / t.height;
    SelectPen(surface, Pen{});
    MoveTo(surface, left, top);
    LineTo(surface, right, top);
    LineTo(surface, right, bottom);
    LineTo(surface, left, bottom);
    LineTo(surface, left, top);
    // The frame is already drawn at this point, so an empty preview still shows its border.
    if (!state.cut) return;
    // The area starts one pixel inside the frame and is sized to miss the far edges: with left 10
    // and right 110 it begins at 11 and is 99 wide, ending at 109.
    PaintHotWirePreview(surface, {left + 1, top + 1, right - left - 1, bottom - top - 1},
                        *state.cut);
}

// Fills the controls from the settings, replacing unusable numbers. A stored pivot of 150 exceeds
// its limit of 100, so the default text appears; a stored tip kerf of 150 leaves its field blank,
// since that field may be empty.
void ShowStored(DialogHandle dialog) {
    for (const Field& field : Fields()) {
        // Settings marked as having a supplied default are read with an explicit empty fallback,
        // and the default is then filled in below where the field needs one.
        const std::string stored = field.setting->suppliedDefault ? ReadSetting(*field.setting, "")
                                                                  : ReadSetting(*field.setting);
        const std::optional<double> value = TypedNumber(stored);
        std::string text;
        if (value && Fits(*value, field)) {
            text = NumberText(*value, 6);
        } else if (!field.mayBeEmpty) {
            text = std::string(field.setting->defaultText);
        }
        platform::SetDlgItemText(dialog, field.control, text);
    }
    // Only a stored 1 selects the second button; any other number selects the first, so one of the
    // pair is always checked.
    const auto radio = [&](int first, int second, const Setting& setting) {
        platform::CheckRadioButton(dialog, first, second,
                                   ReadSettingInt(setting) == 1 ? second : first);
    };
    radio(res::kWireLeftPanel, res::kWireRightPanel, settings::kWireRightPanel);
    radio(res::kWireAxesXYUV, res::kWireAxesXYZA, settings::kWireAxesXYZA);
    radio(res::kWireInverseTime, res::kWirePerMinute, settings::kWirePerMinute);
    platform::SetDlgItemText(dialog, res::kWireOn, ReadSetting(settings::kWireOn));
    platform::SetDlgItemText(dialog, res::kWireOff, ReadSetting(settings::kWireOff));
}

void Open(const Session& s, DialogHandle dialog) {
    // The French texts come with the template, so only the other language needs its texts set
    // here.
    if (!IsFrench(s)) {
        platform::SetDialogTitle(dialog, "Hot-wire cut");
        platform::SetDlgItemText(dialog, res::kWirePanelGroup,
                                 "Panel (Drawing #1 the root, #2 the tip)");
        platform::SetDlgItemText(dialog, res::kWireMachineGroup, "Machine");
        int k = 0;
        // Label controls are numbered in sequence, so the array order must match the template. It
        // is not the field table's order throughout: the wire commands take label 11 but have no
        // row, so the pre-heat is label 12 and row 11.
        for (const char* label : kEnglishLabels) {
            platform::SetDlgItemText(dialog, res::kWireFirstLabel + k++, label);
        }
        platform::SetDlgItemText(dialog, res::kWireLeftPanel, "Left panel");
        platform::SetDlgItemText(dialog, res::kWireRightPanel, "Right panel");
        platform::SetDlgItemText(dialog, res::kWireInverseTime, "Inverse time (G93)");
        platform::SetDlgItemText(dialog, res::kWirePerMinute, "Per minute (G94)");
        platform::SetDlgItemText(dialog, res::kWirePreview, "Preview");
        platform::SetDlgItemText(dialog, res::kWireSave, "Save G-code...");
        platform::SetDlgItemText(dialog, res::kWireClose, "Close");
    }
    // Done in either language, after the captions.
    ShowStored(dialog);
}

void Procedure(Session& s, HotWireDialogState& state, DialogHandle dialog,
               const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    // Preview and save leave the dialog open whatever their outcome; only the close button and the
    // close event end it, both with result 0.
    switch (event.kind) {
        case Kind::Open: Open(s, dialog); break;
        case Kind::Command:
            if (event.control == res::kWirePreview) Preview(s, state, dialog);
            if (event.control == res::kWireSave) SaveGCode(s, state, dialog);
            if (event.control == res::kWireClose) platform::EndDialog(dialog, 0);
            break;
        case Kind::Paint: PaintPreview(state, dialog); break;
        case Kind::Close: platform::EndDialog(dialog, 0); break;
        default: break;
    }
}

}  // namespace

void HotWireCutDialog(Session& s) {
    // Lives on the stack and is captured by reference, which works because the modal call returns
    // only once the dialog has ended. The cut held here goes with it; the settings and the main
    // window's preview remain.
    HotWireDialogState state;
    platform::RunModalDialog(res::HotWireDialog(),
                             [&s, &state](DialogHandle dialog, const platform::DialogEvent& event) {
                                 Procedure(s, state, dialog, event);
                             });
}

}  // namespace vf
