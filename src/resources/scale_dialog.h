// Dialog 180: the length between the two points clicked on the picture, in millimetres.
#pragma once

#include <span>

#include "resources/deformations_dialog.h"
#include "resources/dialog_template.h"

namespace res {

constexpr int kScaleLengthId = 180;
constexpr int kScaleLengthEdit = 101;  // millimetres
constexpr int kScaleLengthOk = 1;
constexpr int kScaleLengthCancel = 2;

const platform::DialogTemplate& ScaleLengthDialog();
std::span<const ControlText> ScaleLengthEnglishTexts();

}  // namespace res
