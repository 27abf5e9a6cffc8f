// libFuzzer program of the "koo" target: KOO profiles, comma-separated percent pairs
// (the seeds and the dictionary differ from the "visuaero" target, the reader is the same).
#include <cstddef>
#include <cstdint>

#include "fuzz/entry_points.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::RunOrAbort(fuzz::Percent, data, size);
}
