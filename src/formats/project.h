// Project files (.VFM): both drawings, the origin offsets and the picture offset pair.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/drawing_store.h"

namespace vf {

class LineReader;

// Writes both drawings, the origin offsets and the picture offset pair to path with its
// last three characters replaced by "VFM". Nothing when both drawings are empty; message 2
// when the file cannot be created, 3 when it cannot be written.
void WriteProject(const std::string& path);
// Replaces both drawings, and the offsets the file sets, from path with its last three
// characters replaced by "VFM". A file that cannot be opened changes nothing, silently.
void ReadProject(const std::string& path);

// ---- The pure steps of the functions above ------------------------------------------

struct ProjectHeader {
    int offsetX = 0;
    int offsetY = 0;
    int pictureOffsetX = 0;
    int pictureOffsetY = 0;
};
// Replaces `text` by the project text (the caller may keep the buffer for the next one).
void FormatProject(const ProjectHeader& header, const Drawing& first, const Drawing& second,
                   std::string& text);

struct ProjectContent {
    std::optional<std::pair<int, int>> offsets;        // the last "OffsetZero" line
    std::optional<std::pair<int, int>> pictureOffset;  // the last "OffsetImage" line
    std::vector<ModelPoint> points[2];                 // "ECRAN1", "ECRAN2"
    bool overLimit = false;  // reading stopped at a point beyond kMaxPoints
};
// Lines whose values do not fit 32 bits are ignored like other unreadable lines.
ProjectContent ParseProject(LineReader& lines);

}  // namespace vf
