// The pictures this tool draws, each a function painting in logical units.
#pragma once

#include <span>

#include "paint_kit.h"

namespace icons {

struct Picture {
    const char* name;  // file name without extension
    int units;         // logical size (square)
    void (*draw)(Canvas&);
};

struct Cursor {
    Picture picture;
    int hotX, hotY;  // hot spot in logical pixels
};

std::span<const Picture> ToolbarPictures();  // 20 units each, in toolbar order
std::span<const Cursor> Cursors();           // 32 units each
const Picture& ProgramIcon();                // 32 units, also saved at 64 pixels

}  // namespace icons
