#include "base/memory_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace vf {
namespace {

// Mapping the pages ahead must never change what they hold, wherever the range starts and
// ends: in a page, across several, or inside one.
TEST(MemoryPagesTest, KeepsWhatTheBytesHold) {
    std::vector<std::uint8_t> block(3 << 20);
    std::iota(block.begin(), block.end(), std::uint8_t{7});
    const std::vector<std::uint8_t> before = block;
    struct Range {
        std::size_t offset, bytes;
    };
    for (const Range r : {Range{0, block.size()}, Range{1, block.size() - 2}, Range{4095, 2},
                          Range{100, 0}, Range{12345, 1 << 20}}) {
        MapPagesForWriting(block.data() + r.offset, r.bytes);
        ASSERT_EQ(block, before) << r.offset << " + " << r.bytes;
    }
}

}  // namespace
}  // namespace vf
