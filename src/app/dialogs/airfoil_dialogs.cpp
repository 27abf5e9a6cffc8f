/*
 * Runs the airfoil tools' dialogs: they read and check typed values, turn them into an AirfoilEdit
 * and apply it as one journaled step on the active drawing. Repanel, gap and blend share one
 * data-driven dialog that is given its fields, its texts and a function building the edit, while
 * thickness and camber has its own, because a field left alone there means "keep the current
 * figure". Values are remembered in the settings only after an edit succeeds, and they fill the
 * fields at the next opening. Figures are typed mostly in % of chord, but the edits take
 * fractions, so the conversion happens as each edit is built.
 */
#include "app/dialogs/airfoil_dialogs.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "app/commands/airfoil_commands.h"
#include "app/dialogs/english_texts.h"
#include "app/dialogs/typed_number.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/airfoil_outline.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "resources/airfoil_dialogs.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::DialogEventKind;
using platform::DialogHandle;

// One typed value: its field, its name in a message, its range, and the decimals a figure
// is shown with (0: a whole number).
struct Field {
    // Control to read, to fill, and to focus when its value is refused.
    int control;
    const char* french;
    const char* english;
    // In the unit the user types, before any conversion to chord fractions.
    double minimum, maximum;
    int decimals;
};

constexpr Field kNodesField{res::kRepanelNodesEdit, "Nombre de points", "Number of points",
                            kRepanelMinNodes,       kRepanelMaxNodes,   0};
constexpr Field kBunchingField{res::kRepanelBunchingEdit, "Resserrement", "Bunching", 0, 5, 3};
constexpr Field kRatioField{res::kRepanelRatioEdit,
                            "Densité bord de fuite / bord d'attaque",
                            "TE/LE density ratio",
                            0,
                            5,
                            3};
// This field and the three after it are typed in % of chord, so their values are divided by 100
// before they reach an edit. Camber's range goes below zero, so a negative camber is accepted.
constexpr Field kThicknessField{
    res::kNewThicknessEdit, "Épaisseur maxi", "Max thickness", 0.1, 50, 2};
constexpr Field kThicknessXField{
    res::kNewThicknessXEdit, "Position de l'épaisseur maxi", "Station of max thickness", 1, 99, 1};
constexpr Field kCamberField{res::kNewCamberEdit, "Cambrure maxi", "Max camber", -20, 20, 2};
constexpr Field kCamberXField{
    res::kNewCamberXEdit, "Position de la cambrure maxi", "Station of max camber", 1, 99, 1};
constexpr Field kGapField{
    res::kGapEdit, "Épaisseur de bord de fuite", "Trailing edge gap", 0, 5, 3};
// Unlike the gap above it, this is typed as a plain 0 to 1 value and passed on without division.
constexpr Field kGapBlendField{res::kGapBlendEdit, "Raccord", "Blending distance", 0, 1, 3};
constexpr Field kFractionField{res::kFractionEdit, "Fraction", "Fraction", 0, 1, 3};

// A value the user typed is kept to this many decimals when it is remembered.
constexpr int kStoredDecimals = 6;

// The same test serves typed and remembered values, so a setting outside the field's range is
// never offered as a starting value.
bool Fits(double value, const Field& field) {
    return InRange(value, field.minimum, field.maximum, field.decimals);
}

// The field's value; out of range or not a number, the message that names the field and
// its range, the field given the focus, and none.
std::optional<double> ReadField(const Session& s, DialogHandle dialog, const Field& field) {
    const std::string text = platform::GetDlgItemText(dialog, field.control);
    const std::optional<double> value = TypedNumber(text);
    // Both failures, text that is no number and a number out of range, fall through to the same
    // message.
    if (value && Fits(*value, field)) return value;
    // The message's parts are joined by tabs in a fixed order: field name, text as typed, minimum,
    // maximum. The limits are shown with the field's own decimals.
    ShowMessage(s, msg::kAirfoilValueOutOfRange,
                std::string(Tr(s, field.french, field.english)) + '\t' + Trimmed(text) + '\t' +
                    NumberText(field.minimum, field.decimals) + '\t' +
                    NumberText(field.maximum, field.decimals));
    // The focus is set after the message is dismissed, so the user lands on the field to correct.
    platform::SetDlgItemFocus(dialog, field.control);
    return std::nullopt;
}

// The value last applied, when the store holds one that is still within the field's range.
std::optional<double> StoredValue(const Setting& setting, const Field& field) {
    // A setting marked suppliedDefault is read through the overload that takes a default from the
    // caller, the others through the plain one. Text that is not a number counts as nothing
    // stored.
    const std::optional<double> value =
        TypedNumber(setting.suppliedDefault ? ReadSetting(setting, "") : ReadSetting(setting));
    if (!value || !Fits(*value, field)) return std::nullopt;
    return value;
}

// Rounds to kStoredDecimals, finer than any field's own decimals, so a value typed with extra
// digits survives to the next opening.
void Remember(const Setting& setting, double value) {
    WriteSetting(setting, NumberText(value, kStoredDecimals));
}

void ShowValue(DialogHandle dialog, int control, double value, int decimals) {
    platform::SetDlgItemText(dialog, control, NumberText(value, decimals));
}

// Drawing `number` as the tools see it; not an airfoil, message 90 names it.
bool AcceptsAirfoilTools(const Session& s, int number) {
    // Only the first `count` points are tested, since that is the drawing's length whatever the
    // size of its `points`.
    const Drawing& d = DrawingNumber(s.store, number);
    if (IsAirfoil(
            std::span<const ModelPoint>(d.points.data(), static_cast<std::size_t>(d.count)))) {
        return true;
    }
    ShowMessage(s, msg::kNotAnAirfoil, std::to_string(number));
    return false;
}

// One journaled step on the active drawing, its notices shown; true when it was done.
bool Apply(Session& s, const AirfoilEdit& edit) {
    return ShowOutcome(s, ApplyAirfoilEdit(s, edit));
}

// The layouts carry the French texts, so English is laid over them when the dialog opens and
// French needs no work.
void ShowEnglish(const Session& s, DialogHandle dialog, const char* title,
                 std::span<const res::ControlText> texts) {
    if (!IsFrench(s)) ShowEnglishTexts(dialog, title, texts);
}

// ---- The dialogs of plain values: repanel, gap, blend ----------------------------------------

struct ValueField {
    Field field;
    // Must not be null: Command dereferences it for every field once the edit is done.
    const Setting* setting;
    double shown;  // at opening: the value remembered, or the default
};

// What RunValuesDialog needs to know about one dialog. `fields` must hold at least one entry, as
// the first one gets the focus at opening.
struct ValuesDialog {
    const platform::DialogTemplate& layout;
    const char* englishTitle;
    std::span<const res::ControlText> englishTexts;
    std::vector<ValueField> fields;
    // May be empty, as it is for the repanel dialog; it is tested before being called.
    std::function<void(DialogHandle)> describe;  // the texts that name the drawings
    // Receives the values in the order of `fields`, so its indices must change whenever that list
    // does.
    std::function<AirfoilEdit(const std::vector<double>&)> edit;
};

// The fallback is used as given, without a range check; only the stored value is tested.
double StoredOr(const Setting& setting, const Field& field, double fallback) {
    return StoredValue(setting, field).value_or(fallback);
}

// OK reads every field (the first one out of range stops it), applies the edit, and only
// once it is done remembers the values and closes; a refused edit leaves the dialog open for
// other values. Cancel, Escape and the close box change nothing.
void Command(Session& s, const ValuesDialog& dialog, DialogHandle handle, int control) {
    if (control == res::kAirfoilCancel) {
        platform::EndDialog(handle, 0);
        return;
    }
    // Events from other controls arrive here too, and they must neither read the fields nor close
    // the dialog.
    if (control != res::kAirfoilOk) return;
    std::vector<double> values;
    for (const ValueField& f : dialog.fields) {
        const std::optional<double> value = ReadField(s, handle, f.field);
        // ReadField has already shown the message and moved the focus. Nothing has been applied
        // yet, so the dialog simply stays open.
        if (!value) return;
        values.push_back(*value);
    }
    if (!Apply(s, dialog.edit(values))) return;
    // Each field pushed exactly one value above, so the two lists have the same length and order.
    for (std::size_t i = 0; i < values.size(); ++i) Remember(*dialog.fields[i].setting, values[i]);
    platform::EndDialog(handle, 1);
}

// The handler captures `s` and `dialog` by reference. That holds because the call is modal: a
// description passed as a temporary lives until this function returns.
void RunValuesDialog(Session& s, const ValuesDialog& dialog) {
    platform::RunModalDialog(
        dialog.layout, [&](DialogHandle handle, const platform::DialogEvent& event) {
            switch (event.kind) {
                case DialogEventKind::Open:
                    ShowEnglish(s, handle, dialog.englishTitle, dialog.englishTexts);
                    for (const ValueField& f : dialog.fields) {
                        // Shown with the stored precision, not the field's, so that opening the
                        // dialog and pressing OK does not round a remembered value.
                        ShowValue(handle, f.field.control, f.shown, kStoredDecimals);
                    }
                    // Comes after the English texts, which could otherwise overwrite what it sets.
                    if (dialog.describe) dialog.describe(handle);
                    platform::SetDlgItemFocus(handle, dialog.fields.front().field.control);
                    break;
                case DialogEventKind::Command: Command(s, dialog, handle, event.control); break;
                case DialogEventKind::Close: platform::EndDialog(handle, 0); break;
                default: break;
            }
        });
}

// ---- Thickness and camber ----------------------------------------------------------------------

// The figures as GDES prints them, in % of chord.
void ShowProperties(const Session& s, DialogHandle dialog, int number, const AirfoilProperties& p) {
    const ThicknessAndCamber& f = p.figures;
    // Picks the format by language and fills it with one set of values, so the French and English
    // strings must hold the same conversions in the same order.
    const auto line = [&](int control, const char* french, const char* english, auto... values) {
        platform::SetDlgItemText(dialog, control,
                                 FormatInCLocale(Tr(s, french, english), values...));
    };
    line(res::kCurrentGroup, "Profil actuel (dessin n°%d)", "Current airfoil (drawing #%d)",
         number);
    line(res::kCurrentThickness, "Épaisseur maxi : %.2f %% à %.1f %% de la corde",
         "Max thickness: %.2f%% at %.1f%% of chord", f.thickness * 100, f.thicknessX * 100);
    line(res::kCurrentCamber, "Cambrure maxi : %.2f %% à %.1f %% de la corde",
         "Max camber: %.2f%% at %.1f%% of chord", f.camber * 100, f.camberX * 100);
    // Lengths arrive as chord fractions and are multiplied by 100 for display. The trailing edge
    // angle and the area below are printed as they come.
    line(res::kCurrentLeadingEdge, "Rayon du bord d'attaque : %.2f %% de la corde",
         "Leading edge radius: %.2f%% of chord", p.leadingEdgeRadius * 100);
    line(res::kCurrentTrailingEdge, "Bord de fuite : épaisseur %.2f %% de la corde, angle %.1f°",
         "Trailing edge: gap %.2f%% of chord, angle %.1f°", p.trailingEdgeGap * 100,
         p.trailingEdgeAngle);
    line(res::kCurrentArea, "Aire : %.4f corde²", "Area: %.4f chord²", p.area);
}

struct ThicknessCamberState {
    ThicknessAndCamber current;  // chord fractions
};

// A field's new value in %, or none when it is empty or shows the current figure as the
// dialog rounds it: that value is kept. False when the field is out of range.
bool NewValue(const Session& s, DialogHandle dialog, const Field& field, double current,
              std::optional<double>& value) {
    // Cleared first, so that returning true with no value always means "keep the current one".
    value.reset();
    if (Trimmed(platform::GetDlgItemText(dialog, field.control)).empty()) return true;
    const std::optional<double> typed = ReadField(s, dialog, field);
    if (!typed) return false;
    // Compared as text at the field's precision. A current thickness of 12.3456 shows as 12.35;
    // leaving that in place gives equal texts, so the exact figure is kept instead of being
    // replaced by its rounded form.
    if (NumberText(*typed, field.decimals) != NumberText(current, field.decimals)) value = typed;
    return true;
}

// Reads all four fields before building anything, so a bad value in the last one leaves the
// drawing untouched. A part of the edit is set only when its figure really changes.
void ApplyThicknessCamber(Session& s, const ThicknessCamberState& state, DialogHandle dialog) {
    const ThicknessAndCamber& now = state.current;
    std::optional<double> thickness, thicknessX, camber, camberX;
    // The chain stops at the first field refused, so the user gets one message at a time.
    if (!NewValue(s, dialog, kThicknessField, now.thickness * 100, thickness) ||
        !NewValue(s, dialog, kThicknessXField, now.thicknessX * 100, thicknessX) ||
        !NewValue(s, dialog, kCamberField, now.camber * 100, camber) ||
        !NewValue(s, dialog, kCamberXField, now.camberX * 100, camberX)) {
        return;
    }
    AirfoilEdit edit;
    edit.tool = AirfoilTool::kThicknessCamber;
    // From % to a chord fraction: 12 becomes 0.12.
    if (thickness) edit.thickness = *thickness / 100;
    if (camber) edit.camber = *camber / 100;
    if (thicknessX || camberX) {
        // A station kept is the current one; a section without camber has none, and any
        // station inside the chord leaves its mean line as it is.
        const bool camberInside = now.camberX > 0 && now.camberX < 1;
        // HighPoints needs both stations even when only one was typed. Typing 30 for the thickness
        // with the camber at 0.4 gives {0.3, 0.4}; with a camber station of 0 it gives {0.3, 0.5}.
        edit.high =
            HighPoints{thicknessX ? *thicknessX / 100 : now.thicknessX, camberX ? *camberX / 100
                                                                        : camberInside ? now.camberX
                                                                                       : 0.5};
    }
    // When every field is empty or unchanged, no step is journaled and nothing is remembered, yet
    // the dialog still closes as accepted.
    if (edit.thickness || edit.camber || edit.high) {
        if (!Apply(s, edit)) return;
        // The stations are left out on purpose of symmetry with the opening, which shows them from
        // the airfoil and never from a setting.
        if (thickness) Remember(settings::kAirfoilThickness, *thickness);
        if (camber) Remember(settings::kAirfoilCamber, *camber);
    }
    platform::EndDialog(dialog, 1);
}

// Fills the dialog: English texts if needed, the current figures, then the four fields. Each field
// is shown so that NewValue can later tell an untouched figure from a changed one.
void OpenThicknessCamber(const Session& s, const ThicknessCamberState& state, DialogHandle dialog,
                         int number, const AirfoilProperties& properties) {
    ShowEnglish(s, dialog, "Thickness and camber", res::ThicknessCamberEnglishTexts());
    ShowProperties(s, dialog, number, properties);
    const ThicknessAndCamber& now = state.current;
    // The thickness and camber last set, else the airfoil's own; its stations as they are.
    const auto show = [&](const Field& field, const Setting* setting, double current) {
        // A null setting marks a field that is never remembered. The airfoil's own figure is shown
        // with the field's decimals, the same rounding NewValue compares with.
        const std::optional<double> stored = setting ? StoredValue(*setting, field) : std::nullopt;
        ShowValue(dialog, field.control, stored.value_or(current),
                  stored ? kStoredDecimals : field.decimals);
    };
    // A remembered value counts as new if it differs from the airfoil's: with 10 stored and a
    // current thickness of 12.35, pressing OK alone asks for 10.
    show(kThicknessField, &settings::kAirfoilThickness, now.thickness * 100);
    show(kThicknessXField, nullptr, now.thicknessX * 100);
    show(kCamberField, &settings::kAirfoilCamber, now.camber * 100);
    show(kCamberXField, nullptr, now.camberX * 100);
    platform::SetDlgItemFocus(dialog, res::kNewThicknessEdit);
}

}  // namespace

// Needs no values, so there is no dialog; whatever the edit's outcome is, Apply shows it.
void NormaliseCommand(Session& s) {
    AirfoilEdit edit;
    edit.tool = AirfoilTool::kNormalise;
    Apply(s, edit);
}

void RepanelDialog(Session& s) {
    // Tested before the dialog opens, so the user is not asked for values that could not be used.
    if (!AcceptsAirfoilTools(s, ActiveDrawingNumber(s.store))) return;
    // A default-constructed RepanelOptions supplies the starting values for settings not yet
    // stored or out of range.
    const RepanelOptions defaults;
    RunValuesDialog(s, {res::RepanelDialog(),
                        "Repanel",
                        res::RepanelEnglishTexts(),
                        {{kNodesField, &settings::kRepanelNodes,
                          StoredOr(settings::kRepanelNodes, kNodesField, defaults.n)},
                         {kBunchingField, &settings::kRepanelBunching,
                          StoredOr(settings::kRepanelBunching, kBunchingField, defaults.bunching)},
                         {kRatioField, &settings::kRepanelRatio,
                          StoredOr(settings::kRepanelRatio, kRatioField, defaults.teLeRatio)}},
                        nullptr,
                        [](const std::vector<double>& v) {
                            AirfoilEdit edit;
                            edit.tool = AirfoilTool::kRepanel;
                            // Same order as the fields above: nodes, bunching, ratio. Values
                            // travel as doubles, so the node count is cast back to int.
                            edit.repanel = {static_cast<int>(v[0]), v[1], v[2]};
                            return edit;
                        }});
}

void ThicknessCamberDialog(Session& s) {
    const int number = ActiveDrawingNumber(s.store);
    if (!AcceptsAirfoilTools(s, number)) return;
    // A drawing can pass the airfoil test and still yield no properties. This dialog cannot work
    // without them, since it compares each field with the current figures.
    const std::optional<AirfoilProperties> properties = DrawingAirfoilProperties(s, number);
    if (!properties) {
        ShowMessage(s, msg::kAirfoilToolFailed);
        return;
    }
    // Taken once at opening. The same figures fill the fields and serve for comparison on OK, and
    // the modal call keeps them alive for the handler.
    const ThicknessCamberState state{properties->figures};
    platform::RunModalDialog(res::ThicknessCamberDialog(),
                             [&](DialogHandle dialog, const platform::DialogEvent& event) {
                                 switch (event.kind) {
                                     case DialogEventKind::Open:
                                         OpenThicknessCamber(s, state, dialog, number, *properties);
                                         break;
                                     case DialogEventKind::Command:
                                         // May leave the dialog open, when a field or the edit
                                         // itself is refused; it closes the dialog itself on
                                         // success.
                                         if (event.control == res::kAirfoilOk)
                                             ApplyThicknessCamber(s, state, dialog);
                                         if (event.control == res::kAirfoilCancel)
                                             platform::EndDialog(dialog, 0);
                                         break;
                                     case DialogEventKind::Close:
                                         platform::EndDialog(dialog, 0);
                                         break;
                                     default: break;
                                 }
                             });
}

// Works like the repanel dialog, with an added line showing the current gap. The gap is typed in %
// of chord, the blending distance is not.
void TrailingEdgeGapDialog(Session& s) {
    const int number = ActiveDrawingNumber(s.store);
    if (!AcceptsAirfoilTools(s, number)) return;
    const std::optional<AirfoilProperties> properties = DrawingAirfoilProperties(s, number);
    // Missing properties do not stop this dialog: the line for the current gap stays blank and the
    // gap field falls back to 0 if nothing is stored.
    const std::optional<double> gap =
        properties ? std::optional<double>(properties->trailingEdgeGap * 100) : std::nullopt;
    const std::string current =
        gap ? FormatInCLocale(Tr(s, "Épaisseur actuelle du bord de fuite : %.3f %% de la corde",
                                 "Current trailing edge gap: %.3f%% of chord"),
                              *gap)
            : std::string();
    // The fallback gap is printed and read back to round it to the field's decimals, so 0.25678 is
    // offered as 0.257.
    RunValuesDialog(
        s,
        {res::TrailingEdgeGapDialog(),
         "Trailing edge gap",
         res::TrailingEdgeGapEnglishTexts(),
         {{kGapField, &settings::kTrailingEdgeGap,
           // Never set: the gap as it is, so that OK alone changes nothing but the blend.
           StoredOr(settings::kTrailingEdgeGap, kGapField,
                    gap ? TypedNumber(NumberText(*gap, kGapField.decimals)).value_or(0) : 0)},
          {kGapBlendField, &settings::kTrailingEdgeBlend,
           StoredOr(settings::kTrailingEdgeBlend, kGapBlendField, kDefaultGapBlend)}},
         [&](DialogHandle dialog) { platform::SetDlgItemText(dialog, res::kCurrentGap, current); },
         [](const std::vector<double>& v) {
             AirfoilEdit edit;
             edit.tool = AirfoilTool::kTrailingEdgeGap;
             // Only the gap is converted: 0.5 % becomes 0.005, while the blending distance goes
             // through as typed.
             edit.gap = v[0] / 100;
             edit.blend = v[1];
             return edit;
         }});
}

void BlendDialog(Session& s) {
    const int number = ActiveDrawingNumber(s.store);
    // The drawings are numbered 1 and 2, so this gives 2 for 1 and 1 for 2.
    const int other = 3 - number;
    // Both drawings must be airfoils. The test stops at the first that is not, so only one message
    // appears, and it names that drawing.
    if (!AcceptsAirfoilTools(s, number) || !AcceptsAirfoilTools(s, other)) return;
    // Built before the dialog opens and captured by reference; they stay valid because
    // RunValuesDialog returns only once the dialog has closed.
    const std::string ends =
        FormatInCLocale(Tr(s, "0 : le dessin n°%d tel qu'il est ; 1 : le dessin n°%d",
                           "0: drawing #%d as it is; 1: drawing #%d"),
                        number, other);
    const std::string result = FormatInCLocale(
        Tr(s, "Le résultat remplace le dessin n°%d", "The result replaces drawing #%d"), number);
    // Starts halfway between the two airfoils unless a usable fraction was remembered.
    RunValuesDialog(s, {res::BlendDialog(),
                        "Blend with the other drawing",
                        res::BlendEnglishTexts(),
                        {{kFractionField, &settings::kBlendFraction,
                          StoredOr(settings::kBlendFraction, kFractionField, 0.5)}},
                        [&](DialogHandle dialog) {
                            platform::SetDlgItemText(dialog, res::kBlendEnds, ends);
                            platform::SetDlgItemText(dialog, res::kBlendResult, result);
                        },
                        [](const std::vector<double>& v) {
                            AirfoilEdit edit;
                            edit.tool = AirfoilTool::kBlend;
                            // Passed on as typed, from 0 for the active drawing as it is to 1 for
                            // the other one.
                            edit.fraction = v[0];
                            return edit;
                        }});
}

}  // namespace vf
