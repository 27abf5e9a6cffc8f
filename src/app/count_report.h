// The point-count boxes of the recognitions, in French whatever the language.
#pragma once

#include <cstdio>

#include "platform/platform.h"

namespace vf {

constexpr const char* kCountTitle = "Test";
constexpr const char* kOverLimitTitle = "Nombre de points > 6000";

// "Nombre de points : <count>" under `title`, exclamation icon, OK only.
inline void ShowPointCount(const char* title, int count) {
    char text[48];
    std::snprintf(text, sizeof text, "Nombre de points : %d", count);
    platform::MessageBox(text, title, platform::kMbOk | platform::kMbIconExclamation);
}

}  // namespace vf
