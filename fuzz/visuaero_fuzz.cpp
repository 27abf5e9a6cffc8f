// libFuzzer program of the "visuaero" target: Visuaero profiles, blank-separated percent
// pairs (the reader is the one of the "koo" target).
#include <cstddef>
#include <cstdint>

#include "fuzz/entry_points.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::RunOrAbort(fuzz::Percent, data, size);
}
