// The interface language of the texts: French, or English for every other language value.
#pragma once

#include "app/session/session.h"

namespace vf {

inline bool IsFrench(const Session& s) { return s.prefs.language == Language::kFrench; }
inline const char* Tr(const Session& s, const char* french, const char* english) {
    return IsFrench(s) ? french : english;
}

}  // namespace vf
