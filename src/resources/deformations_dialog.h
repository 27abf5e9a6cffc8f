// Dialog 105: the deformations and the half couples, in dialog units.
#pragma once

#include <span>

#include "resources/dialog_template.h"

namespace res {

constexpr int kDeformationsId = 105;

// Step bars (range 0 ... 100, thumb at 50; only line and page steps act).
constexpr int kVerticalStretch = 101;
constexpr int kHorizontalStretch = 102;
constexpr int kZoomSteps = 103;
constexpr int kVerticalMove = 109;
constexpr int kHorizontalMove = 110;

constexpr int kMirror = 104;
constexpr int kVerticalProjectionEdit = 105;
constexpr int kVerticalProjection = 106;
constexpr int kHorizontalProjectionEdit = 107;
constexpr int kHorizontalProjection = 108;
constexpr int kRecentre = 111;
constexpr int kReverse = 112;
constexpr int kRotationEdit = 113;
constexpr int kRotation = 114;
constexpr int kMirrorDuplicate = 115;
constexpr int kDuplicateGapEdit = 116;
constexpr int kThicknessEdit = 117;
constexpr int kDeformationsOk = 119;
constexpr int kDeformationsCancel = 120;

constexpr int kThicknessUnit = 1042;
constexpr int kNoChamfer = 1065;
constexpr int kChamfer45 = 1066;
constexpr int kChamfer30 = 1067;
constexpr int kNoReinforcement = 1069;
constexpr int kReinforcementMiddle = 1070;
constexpr int kReinforcementMaximum = 1071;
constexpr int kConstantThickness = 1075;
constexpr int kHomothetic = 1076;
constexpr int kGenerateHalfCouple = 1077;
constexpr int kChamferGroup =
    1079;  // the chamfer group's frame, named so that it can be relabelled

const platform::DialogTemplate& DeformationsDialog();

// The English texts set at opening when the interface is not French: control, text.
struct ControlText {
    int control;
    const char* english;
};
std::span<const ControlText> DeformationsEnglishTexts();

}  // namespace res
