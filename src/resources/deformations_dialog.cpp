/*
 * Holds the layout of the deformations dialog, with its French texts, and a separate table of
 * English replacements. The two are joined by control identifier alone: an entry takes effect on
 * the control that bears its number, so a renumbered control must be changed in both places.
 * Layout and table are static, and callers receive views of them rather than copies.
 */
#include "resources/deformations_dialog.h"

namespace res {

using platform::ControlKind;
using platform::kCentred;
using platform::kGroup;

// Built once, on the first call, and shared by later ones. The bottom buttons end at 213 + 21 =
// 234, exactly the dialog's height, so a further row below them needs a taller template.
const platform::DialogTemplate& DeformationsDialog() {
    using K = ControlKind;
    // The order of the radio buttons matters, since kGroup marks the first of each group and those
    // after it belong to the same choice. Without the flag on kNoReinforcement, the reinforcement
    // buttons would join the chamfer ones, and picking one would clear the other. The chamfer
    // buttons stand as none, 30°, 45° while their identifiers run 1065, 1067, 1066, so an offset
    // from kNoChamfer does not give the row on screen. Labels and frames with bare numbers such as
    // 1073 have an identifier, not -1, so that the English table can reach them.
    static const platform::DialogTemplate dialog{
        kDeformationsId,
        "Déformations",
        "MS Sans Serif",
        8,
        338,
        234,
        platform::kNoCloseBox,
        {
            {K::GroupBox, 1073, "Déformation horizontale", 4, 7, 101, 69},
            {K::HorizontalScrollBar, kHorizontalStretch, "", 13, 39, 46, 12},
            {K::CentredStatic, 1036, "Projection en degrés", 51, 17, 48, 16},
            {K::Edit, kHorizontalProjectionEdit, "", 66, 38, 21, 15, kCentred},
            {K::Button, kHorizontalProjection, "Valider", 53, 58, 47, 13},
            {K::GroupBox, 1072, "Déformation verticale", 112, 6, 80, 70},
            {K::VerticalScrollBar, kVerticalStretch, "", 116, 23, 12, 46},
            {K::CentredStatic, 1033, "Projection en degrés", 135, 17, 48, 16},
            {K::Edit, kVerticalProjectionEdit, "", 147, 38, 21, 15, kCentred},
            {K::Button, kVerticalProjection, "Valider", 134, 58, 47, 13},
            {K::GroupBox, 1034, "Déplacement", 197, 6, 74, 71},
            {K::HorizontalScrollBar, kHorizontalMove, "", 204, 57, 46, 12},
            {K::VerticalScrollBar, kVerticalMove, "", 255, 23, 12, 46},
            {K::GroupBox, 1032, "Zoom", 275, 6, 56, 71},
            {K::HorizontalScrollBar, kZoomSteps, "", 279, 57, 46, 12},
            {K::Button, kMirror, "Miroir horizontal", 3, 81, 77, 10},
            {K::Button, kRecentre, "Recentrage dessin", 87, 81, 77, 10},
            {K::Button, kReverse, "Inversion de sens", 169, 81, 77, 10},
            {K::Button, kMirrorDuplicate, "Duplication Miroir", 3, 103, 77, 10},
            {K::Edit, kDuplicateGapEdit, "5", 97, 103, 21, 12, kCentred},
            {K::Static, 1041, "Intervalle entre les deux profils en pourcentage de l'épaisseur",
             119, 103, 212, 10},
            {K::Button, kRotation, "Rotation", 3, 119, 77, 10},
            {K::Edit, kRotationEdit, "", 97, 119, 21, 12, kCentred},
            {K::GroupBox, 1074, "Demi-couples", 3, 132, 328, 75},
            {K::RadioButton, kConstantThickness, "Epaisseur constante", 8, 146, 83, 18, kGroup},
            {K::RadioButton, kHomothetic, "Homothétie", 8, 167, 83, 18},
            {K::Edit, kThicknessEdit, "", 91, 158, 21, 12, kCentred},
            {K::Static, kThicknessUnit, "% Epaisseur", 115, 158, 48, 12},
            {K::GroupBox, kChamferGroup, "Chanfrein", 164, 144, 77, 43},
            {K::RadioButton, kNoChamfer, "Pas de chanfrein", 167, 155, 72, 9, kGroup},
            {K::RadioButton, kChamfer30, "Chanfrein à 30°", 167, 165, 72, 9},
            {K::RadioButton, kChamfer45, "Chanfrein à 45°", 167, 175, 72, 9},
            {K::GroupBox, 1068, "Renfort", 242, 144, 81, 43},
            {K::RadioButton, kNoReinforcement, "Pas de renfort", 245, 155, 73, 9, kGroup},
            {K::RadioButton, kReinforcementMiddle, "Milieu", 245, 165, 73, 9},
            {K::RadioButton, kReinforcementMaximum, "Epaisseur maximum", 245, 175, 73, 9},
            {K::Button, kGenerateHalfCouple, "Valider", 118, 190, 100, 12},
            {K::Button, kDeformationsOk, "OK", 118, 213, 47, 21},
            {K::Button, kDeformationsCancel, "Abandon", 174, 213, 47, 21},
        }};
    return dialog;
}

// The span points into an array with static storage, so it stays valid after the return; a plain
// local array would leave it dangling. Its length follows from the initializer, and entries can be
// added without updating a count.
std::span<const ControlText> DeformationsEnglishTexts() {
    // Controls without an entry, such as the "Zoom" frame 1032 and the OK button, keep the
    // template's text. The order of entries carries no meaning, as each names its control.
    static constexpr ControlText kTexts[] = {
        {1073, "Horizontal stretching"},
        {1036, "Projection in degrees"},
        {kHorizontalProjection, "Validate"},
        {1072, "Vertical stretching"},
        {1033, "Projection in degrees"},
        {kVerticalProjection, "Validate"},
        {1034, "Move"},
        {kMirror, "Horizontal mirroring"},
        {kRecentre, "Center the drawing"},
        {kReverse, "Invert cuting"},
        {kMirrorDuplicate, "Mirrored Duplic."},
        {1041, "Interval.(% thickness)"},
        {kRotation, "Rotate"},
        {1074, "Half couples"},
        {kConstantThickness, "Constant thickness"},
        {kHomothetic, "Homothetic"},
        {kChamferGroup, "chamfer"},
        {kNoChamfer, "no chamfer"},
        {kChamfer30, "30° chamfer"},
        {kChamfer45, "45° chamfer"},
        {1068, "Reinforcement"},
        {kNoReinforcement, "No reinforcement"},
        {kReinforcementMiddle, "Middle"},
        {kReinforcementMaximum, "Max thickness"},
        {kGenerateHalfCouple, "Validate"},
        {kDeformationsCancel, "Cancel"},
    };
    return kTexts;
}

}  // namespace res
