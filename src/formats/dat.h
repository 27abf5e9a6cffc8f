// Airfoil coordinate files (.DAT) and the percent-of-chord profiles of WinFoil (.KOO)
// and Visuaero (.DAT).
#pragma once

#include <string>
#include <vector>

#include "model/drawing_store.h"

namespace vf {

class LineReader;

// Saves the active drawing, normalised to a chord of 1, as path with its extension (from
// the first dot of the file name) replaced by ".DAT". Rotates the stored drawing to start
// at its first point of largest x and closes it. Message 2 when the file cannot be created,
// 3 when it cannot be written; an empty drawing writes nothing. False after a failure.
bool WriteDat(const std::string& path);
// Replaces the active drawing and the DAT comment from path with its last three characters
// replaced by "DAT"; a chord of 1 becomes (clientWidth - origin offset X + 1) * 1000 model
// units, truncated. A file that cannot be opened changes nothing, silently.
void ReadDat(const std::string& path, int clientWidth);
// kind: "KOO" or "DAT". Replaces the active drawing from a percent-of-chord file, writes the
// conversion file <name>C.DAT beside it and centres the drawing.
void ReadPercentProfile(const std::string& path, int clientWidth, const std::string& kind);

// ---- The pure steps of the functions above ------------------------------------------

struct NormalisedPair {
    float x = 0;
    float y = 0;
};

struct DatContent {
    std::vector<ModelPoint> points;  // at most kMaxPoints
    std::string comment;             // the first text line
    bool overLimit = false;          // reading stopped at a point beyond kMaxPoints
};
// chordScale: window pixels per chord of 1. Point lines with a value above 2.0, and those
// whose model value is not finite or beyond 32 bits, are skipped.
DatContent ParseDat(LineReader& lines, double chordScale);

struct PercentContent {
    std::vector<ModelPoint> points;
    std::vector<NormalisedPair> pairs;  // the same points divided by 100
    bool overLimit = false;
};
PercentContent ParsePercentProfile(LineReader& lines, double chordScale);

// Rotates `drawing` to start at its first point of largest x and closes it with a copy of
// its first point; returns the outline to write, closed even when the full drawing has no
// room left for the closing point.
std::vector<ModelPoint> PrepareDatOutline(Drawing& drawing);
// The DAT text of an outline: the comment line when `comment` is given, then one line per
// point normalised to the chord. An outline without a chord (every x equal) has no point
// lines.
std::string FormatDat(const std::vector<ModelPoint>& outline, const std::string* comment);
// "%7.5f %7.5f\n", also the line of the conversion files of other readers.
void AppendDatLine(std::string& out, float x, float y);

}  // namespace vf
