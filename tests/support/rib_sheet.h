// A builder's sheet of parts with a known truth: eight ribs (NACA sections of different
// chords, some with lightening holes) and two formers of different sizes, stroked into one
// grey picture, for the tests of tracing every outline of a sheet.
#pragma once

#include <string>
#include <vector>

#include "support/outline_pictures.h"

namespace outlines {

struct SheetPart {
    Curve truth;  // the true centreline, picture pixels
    bool airfoil = false;
    double size = 0;  // pixels: an airfoil's chord, a former's width
    std::vector<Curve> holes;
};

struct Sheet {
    std::vector<SheetPart> parts;  // in reading order
    Picture picture;
};

// The sheet, its lines `lineWidth` pixels wide, with noise of `noise` (none when 0). The
// parts lie in three columns: two of four ribs whose rows start at slightly different
// heights, and one of a former with a lightening hole above a smaller one that reaches down
// beside the last row of ribs.
Sheet RibSheet(double lineWidth = 3, double noise = 0);
// The same picture with only part `index` (and its holes) drawn on it.
Picture PartAlone(const Sheet& sheet, std::size_t index, double lineWidth = 3, double noise = 0);

// The grey picture as the bytes of a P6 file, for the scripted platform's decoder.
std::string PpmOf(const Picture& picture);

}  // namespace outlines
