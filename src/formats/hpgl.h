// HPGL plot files (.PLT), read only: one point for each line that starts with a two-letter
// command and a coordinate pair, pen up and pen down alike, scaled to the window's width.
#pragma once

#include <string>
#include <vector>

#include "formats/read_context.h"
#include "formats/text_file.h"
#include "model/drawing_store.h"

namespace vf {

enum class HpglScaling {
    kScaled,
    kNoPoints,    // no point line at all
    kTooNarrow,   // under 1000 plotter units wide: no scale can be taken from it
    kOutOfRange,  // a scaled point beyond 32 bits, or no width to the right of the origin
};

struct HpglContent {
    std::vector<ModelPoint> points;  // scaled when scaling is kScaled, else none
    HpglScaling scaling = HpglScaling::kNoPoints;
    ParseStop stop;
    // Lines holding more pen moves after their first command, as plotter exports that put
    // the whole plot on one line write them: only the first move of a line is read.
    int linesWithSeveralMoves = 0;
};
// Point lines match "%2c%f%1c%f" (command, x, separator, y; the rest ignored) and give
// (trunc(x), trunc(y)); a value that is no number within 32 bits passes the line over. The
// points are then scaled to a width of w = clientWidth - originOffsetX - 150 pixels with
// d = (x_max - x_min) / 1000: ((x - x_min) x w / d, y x w / d), divisions truncated. Worked
// in 64 bits, which gives the 32-bit result wherever that one does not overflow.
HpglContent ParseHpgl(LineReader& lines, const ReadContext& context);

// path with its last three characters replaced by "PLT" (any letter case on disk).
FileRead<HpglContent> ReadHpglFile(const std::string& path, const ReadContext& context);

}  // namespace vf
