// The interface language: French for language 1, English for every other value.
#pragma once

#include "app/session.h"

namespace vf {

inline bool IsFrench(const Session& s) { return s.prefs.language == 1; }
inline const char* Tr(const Session& s, const char* french, const char* english) {
    return IsFrench(s) ? french : english;
}

}  // namespace vf
