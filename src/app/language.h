// The interface language: French for language 1, English for every other value.
#pragma once

#include "app/preferences.h"

namespace vf {

inline bool IsFrench() { return Prefs().language == 1; }
inline const char* Tr(const char* french, const char* english) {
    return IsFrench() ? french : english;
}

}  // namespace vf
