// HPGL plot files (.PLT), read only: one point for each line that starts with a two-letter
// command and a coordinate pair, pen up and pen down alike, and in lines of several
// commands (a whole plot on one line, as some exports write it) one for each pen move,
// scaled to the window's width.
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
};
// Each read of a line of one command matches "%2c%f%1c%f" (command, x, separator, y; the
// rest ignored; the numbers in double precision) and gives (trunc(x), trunc(y)); a value that
// is no number within 32 bits passes the read over, counted in stop.nonFiniteLines as is a
// command of a line of several that passes a pair over. A line of several ";"-separated commands
// (its reads of 127 characters joined) is read command by command, each ended by its ";" even lines
// later, or by a line whose first non-blank character is a letter: every pair of PU, PD and PA
// gives a point, every pair of PR one relative to the last point, and after PR the pairs of PU and
// PD are relative too, until PA or IN; other commands give none, a pair beyond 32 bits is
// passed over, a number that is none ends the command's list. The points are then scaled to a width
// of w = clientWidth - originOffsetX - 150 pixels with d = (x_max - x_min) / 1000: ((x - x_min) x w
// / d, y x w / d), divisions truncated. Worked in 64 bits, which gives the 32-bit result wherever
// that one does not overflow.
HpglContent ParseHpgl(LineReader& lines, const ReadContext& context);

// path with its last three characters replaced by "PLT" (any letter case on disk).
FileRead<HpglContent> ReadHpglFile(const std::string& path, const ReadContext& context);

}  // namespace vf
