// Fresh memory about to be written whole, such as a window-sized surface.
#pragma once

#include <cstddef>

namespace vf {

// Has the kernel give the pages under [data, data + bytes) in one call, where the first
// write would otherwise fault on each 4 KB page in turn: a third less time for a surface
// of 1920 x 1000 fresh from the kernel. Contents are unchanged; pages already there stay.
// Does nothing where the kernel cannot.
void MapPagesForWriting(void* data, std::size_t bytes);

}  // namespace vf
