// Dialog 153: the radial grid origin, in dialog units.
#pragma once

#include "resources/dialog_template.h"

namespace res {

constexpr int kRadialOriginId = 153;
constexpr int kRadialOriginXEdit = 101;
constexpr int kRadialOriginYEdit = 102;
constexpr int kRadialOriginOk = 103;
constexpr int kRadialOriginYSteps = 1007;  // vertical scroll bar used as up/down buttons
constexpr int kRadialOriginXSteps = 1008;  // horizontal scroll bar used as left/right buttons

const platform::DialogTemplate& RadialOriginDialog();

}  // namespace res
