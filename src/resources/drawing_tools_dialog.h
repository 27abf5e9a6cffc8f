// Dialog 162: the drawing tools (a segment or a tangent arc after the current point), in
// dialog units.
#pragma once

#include <span>

#include "resources/deformations_dialog.h"
#include "resources/dialog_template.h"

namespace res {

constexpr int kDrawingToolsId = 162;
constexpr int kSegmentLengthEdit = 109;
constexpr int kArcRadiusEdit = 111;
constexpr int kSegmentOrientationEdit = 112;
constexpr int kArcPointsEdit = 113;
constexpr int kArcAmplitudeEdit = 1051;
constexpr int kDrawArc = 1050;
constexpr int kDrawSegment = 1049;
constexpr int kToolsOk = 1057;
constexpr int kToolsCancel = 1058;

const platform::DialogTemplate& DrawingToolsDialog();
// The English texts set at opening when the interface is not French.
std::span<const ControlText> DrawingToolsEnglishTexts();

}  // namespace res
