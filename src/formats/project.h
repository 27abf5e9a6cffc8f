// Project files (.VFM): both drawings, the origin offsets, the picture offset pair and,
// when it is known, the real size of the model units as the line
// "Echelle <model units> <micrometres>". Readers that know no such line skip it as any
// unknown keyword, so a project with a scale still opens there, without it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/text_file.h"
#include "model/drawing_scale.h"
#include "model/drawing_store.h"

namespace vf {

// ---- Pure steps ---------------------------------------------------------------------

struct ProjectHeader {
    int offsetX = 0;
    int offsetY = 0;
    int pictureOffsetX = 0;
    int pictureOffsetY = 0;
    DrawingScale scale{};  // written only when known, after the two offset lines
};
// Replaces `text` by the project text (the caller may keep the buffer for the next one).
void FormatProject(const ProjectHeader& header, const Drawing& first, const Drawing& second,
                   std::string& text);

// The project text kept by a caller that writes often, with the lines of each drawing and
// the points they were made from: the lines of a drawing that did not change since the last
// text are not formatted again (after a one-point edit, one drawing of the two is).
struct ProjectText {
    std::string text;
    struct Lines {
        std::vector<ModelPoint> points;
        std::string text;
        std::int64_t smallestX = 0, largestX = 0;  // of the points, when there are some
    } drawings[2];
};
// Replaces kept.text by the project text.
void FormatProject(const ProjectHeader& header, const Drawing& first, const Drawing& second,
                   ProjectText& kept);

struct ProjectContent {
    std::optional<std::pair<int, int>> offsets;        // the last "OffsetZero" line
    std::optional<std::pair<int, int>> pictureOffset;  // the last "OffsetImage" line
    DrawingScale scale{};  // the last "Echelle" line, unknown unless both its counts are above 0
    std::vector<ModelPoint> points[2];  // "ECRAN1", "ECRAN2"
    ParseStop stop;
};
// Lines whose values do not fit 32 bits are ignored like other unreadable lines; the keyword
// lines so ignored, or for a number not finite or beyond kMaxFileMagnitude, are counted in
// stop.nonFiniteLines.
ProjectContent ParseProject(LineReader& lines);

// ---- Files --------------------------------------------------------------------------

// path with its last three characters replaced by "VFM" (any letter case on disk).
FileRead<ProjectContent> ReadProjectFile(const std::string& path);
// The project text as path with its last three characters replaced by "VFM". `kept` holds
// the text and may be kept by the caller for the next write.
WriteResult WriteProjectFile(const std::string& path, const ProjectHeader& header,
                             const Drawing& first, const Drawing& second, ProjectText& kept,
                             WriteOptions options = {});

}  // namespace vf
