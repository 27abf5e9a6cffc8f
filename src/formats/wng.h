// Wing station tables (.WNG): for each x the y of the upper and of the lower surface, in
// percent of the chord scale, wrapped as a MIME attachment; read back with a DAT copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/dat.h"
#include "formats/read_context.h"
#include "formats/text_file.h"
#include "model/drawing_store.h"

namespace vf {

struct WngStation {
    float x = 0;
    std::optional<float> upper;  // none: the surface is missing at this x
    std::optional<float> lower;
};

// One station a point, in model units: the first point and a point left of the one before
// it are on the upper surface, a point right of it on the lower one, and a point straight
// above or below it on that point's surface.
std::vector<WngStation> StationsOf(const ModelPoint* points, int count);
// Sorts by x as the table always was: for each i, the first entry of smallest x among i ...
// the last is swapped with entry i. Not stable; the order of equal x decides the merging.
void SortStations(std::vector<WngStation>& stations);
// The same order as SortStations, in n log n steps rather than n squared.
void SortStationsFast(std::vector<WngStation>& stations);

// The whole file for the points; q is the model units per percent (ChordScale x 10) and
// fileName the name shown in the header.
std::string FormatWng(const ModelPoint* points, int count, double q, std::string_view fileName);

struct WngContent {
    std::vector<ModelPoint> points;     // upper surface, then the lower one back
    std::vector<NormalisedPair> pairs;  // the same points in chords, for the DAT copy
    ParseStop stop;  // at the limit: points holds the upper surface read so far, no pairs
};
// Commas count as blanks; station lines are "x yu yl", "x yu c" and "x c yl" (c any other
// character, "*" as written), tried in that order; every other line is passed over, as are
// stations whose model value would not fit in 32 bits (counted in stop.nonFiniteLines).
WngContent ParseWng(LineReader& lines, double q);

// ---- Files --------------------------------------------------------------------------

// The model units per percent of the chord scale of `context`.
double PercentScale(const ReadContext& context);
// path with its last three characters replaced by "WNG" (any letter case on disk).
FileRead<WngContent> ReadWngFile(const std::string& path, const ReadContext& context);
// As path with its last three characters replaced by "WNG" (formats/file_formats.h).
WriteResult WriteWngFile(const std::string& path, const Drawing& drawing,
                         const ReadContext& context);

}  // namespace vf
