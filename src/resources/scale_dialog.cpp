/*
 * Describes the small dialog that asks for a known length, and lists the English texts that
 * replace its French ones, control by control.
 */
#include "resources/scale_dialog.h"

namespace res {
namespace {

using K = platform::ControlKind;

// The template and the English list must both use this identifier, or the label could not be
// matched to its translation.
constexpr int kScaleLengthLabel = 1801;

}  // namespace

const platform::DialogTemplate& ScaleLengthDialog() {
    static const platform::DialogTemplate dialog{
        kScaleLengthId,
        "Échelle",
        "MS Sans Serif",
        8,
        200,
        58,
        platform::kDialogNoFlags,
        {
            {K::Static, kScaleLengthLabel, "Longueur entre les deux points (mm)", 7, 9, 130, 9},
            {K::Edit, kScaleLengthEdit, "", 140, 7, 53, 12, platform::kCentred},
            {K::DefaultButton, kScaleLengthOk, "OK", 45, 36, 50, 14},
            {K::Button, kScaleLengthCancel, "Annuler", 105, 36, 50, 14},
        }};
    return dialog;
}

std::span<const ControlText> ScaleLengthEnglishTexts() {
    // Static because the returned span only points at the array. "OK" reads the same in both
    // languages and has no row.
    static constexpr ControlText kTexts[] = {
        {kScaleLengthLabel, "Length between the two points (mm)"},
        {kScaleLengthCancel, "Cancel"},
    };
    return kTexts;
}

}  // namespace res
