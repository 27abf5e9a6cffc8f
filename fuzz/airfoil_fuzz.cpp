// libFuzzer program of the "airfoil" target: see fuzz/entry_points.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/entry_points.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::RunOrAbort(fuzz::Airfoil, data, size);
}
