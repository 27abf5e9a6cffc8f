// Dialog scroll bars used as step buttons: only their arrows (line steps) and the clicks
// beside the thumb (page steps) act; their range is fixed and their thumb never moves.
#pragma once

#include <initializer_list>

#include "platform/platform.h"

namespace vf {

// Gives each bar the range 0 ... 100 and puts its thumb in the middle, at 50.
inline void ShowStepBars(platform::DialogHandle dialog, std::initializer_list<int> bars) {
    constexpr int kStepsRange = 100;
    constexpr int kStepsPosition = 50;
    for (int bar : bars) {
        platform::SetDlgScrollRange(dialog, bar, 0, kStepsRange);
        platform::SetDlgScrollPos(dialog, bar, kStepsPosition);
    }
}

}  // namespace vf
