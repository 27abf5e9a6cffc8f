/*
 * Describes the dialog that asks for the size of the clicked rectangle, and lists the English
 * texts that replace its French ones, control by control.
 */
#include "resources/straighten_dialog.h"

namespace res {

using platform::ControlKind;

const platform::DialogTemplate& StraightenDialog() {
    using K = ControlKind;
    // The hint is multi-line and 18 units high, against 10 for the other labels, so that its
    // sentence can wrap within 156 units.
    static const platform::DialogTemplate dialog{
        kStraightenDialogId,
        "Redresser la photo",
        "MS Sans Serif",
        8,
        170,
        84,
        platform::kDialogNoFlags,
        {
            {K::Static, kStraightenHint, "Taille du rectangle dont les coins ont été cliqués :", 7,
             6, 156, 18, platform::kMultiLine},
            {K::Static, kStraightenWidthLabel, "Largeur (mm)", 7, 29, 70, 10},
            {K::Edit, kStraightenWidthEdit, "", 85, 27, 60, 12},
            {K::Static, kStraightenHeightLabel, "Hauteur (mm)", 7, 45, 70, 10},
            {K::Edit, kStraightenHeightEdit, "", 85, 43, 60, 12},
            {K::DefaultButton, kStraightenOk, "OK", 30, 64, 50, 14},
            {K::Button, kStraightenCancel, "Annuler", 90, 64, 50, 14},
        }};
    return dialog;
}

std::span<const ControlText> StraightenEnglishTexts() {
    // Must outlive the call, since the span holds only a pointer and a length. Rows name controls,
    // so the dialog's caption is not among them.
    static constexpr ControlText kTexts[] = {
        {kStraightenHint, "Size of the rectangle whose corners were clicked:"},
        {kStraightenWidthLabel, "Width (mm)"},
        {kStraightenHeightLabel, "Height (mm)"},
        {kStraightenCancel, "Cancel"},
    };
    return kTexts;
}

}  // namespace res
