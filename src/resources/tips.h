// The tips of the day, French and English.
#pragma once

#include <span>

namespace res {

struct Tip {
    const char* french;
    const char* english;
};
std::span<const Tip> Tips();

}  // namespace res
