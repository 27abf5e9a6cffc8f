// Dialog 182: the width and height of the rectangle whose corners were clicked on the photo.
#pragma once

#include <span>

#include "resources/deformations_dialog.h"
#include "resources/dialog_template.h"

namespace res {

constexpr int kStraightenDialogId = 182;
constexpr int kStraightenWidthEdit = 101;
constexpr int kStraightenHeightEdit = 102;
constexpr int kStraightenWidthLabel = 103;
constexpr int kStraightenHeightLabel = 104;
constexpr int kStraightenHint = 105;
constexpr int kStraightenOk = 1;
constexpr int kStraightenCancel = 2;

const platform::DialogTemplate& StraightenDialog();
std::span<const ControlText> StraightenEnglishTexts();

}  // namespace res
