/*
 * Describes the dialog that draws an arc or a segment from typed values, and the English texts for
 * its labels. As in the deformations dialog, the table is matched to the controls by identifier,
 * and both are static data that outlive the call.
 */
#include "resources/drawing_tools_dialog.h"

namespace res {

const platform::DialogTemplate& DrawingToolsDialog() {
    using K = platform::ControlKind;
    using platform::kCentred;
    // Three buttons read "OK", so they can be told apart only by identifier: kDrawArc,
    // kDrawSegment and kToolsOk. The arc's button reaches 164 + 21 = 185, the full width of the
    // dialog.
    static const platform::DialogTemplate dialog{
        kDrawingToolsId,
        "Tracé",
        "MS Sans Serif",
        8,
        185,
        111,
        platform::kNoCloseBox,
        {
            {K::Static, 1053, "Arc", 1, 26, 40, 13},
            {K::CentredStatic, 1054, "amplitude en degré", 39, 4, 48, 16},
            {K::Edit, kArcAmplitudeEdit, "90", 51, 20, 21, 15, kCentred},
            {K::CentredStatic, 1055, "rayon", 91, 2, 21, 16},
            {K::Edit, kArcRadiusEdit, "", 91, 20, 21, 15, kCentred},
            {K::CentredStatic, 1059, "Nb pts", 128, 1, 21, 16},
            {K::Edit, kArcPointsEdit, "", 127, 20, 21, 15, kCentred},
            {K::Button, kDrawArc, "OK", 164, 20, 21, 13},
            {K::Static, 1052, "Segment", 2, 55, 40, 13},
            {K::CentredStatic, 1056, "Longueur", 39, 44, 48, 11},
            {K::Edit, kSegmentLengthEdit, "", 51, 57, 21, 15, kCentred},
            {K::CentredStatic, 1036, "Orientation en °", 79, 44, 63, 12},
            {K::Edit, kSegmentOrientationEdit, "90", 99, 57, 21, 15, kCentred},
            {K::Button, kDrawSegment, "OK", 164, 57, 19, 13},
            {K::Button, kToolsOk, "OK", 44, 89, 47, 21},
            {K::Button, kToolsCancel, "Cancel", 95, 89, 47, 21},
        }};
    return dialog;
}

// Identifiers are local to a dialog: 1036 is the orientation label here but a projection label
// among the deformations, so the two tables cannot be merged or swapped.
std::span<const ControlText> DrawingToolsEnglishTexts() {
    static constexpr ControlText kTexts[] = {
        {1054, "Amplitude (deg)"},
        {1055, "Ray"},
        {1056, "Length"},
        {1036, "Orientation (deg)"},
    };
    return kTexts;
}

}  // namespace res
