// The options of `trace` that give the picture its real size or straighten it before the
// tracing, and the one that traces every outline of it into files of their own.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/homography.h"

namespace vf {
struct Session;
}  // namespace vf

namespace vf::cli {

struct Options;
struct Step;

struct PictureOptions {
    std::optional<double> pixelsPerMm;      // --scale: picture pixels a millimetre
    std::optional<double> dpi;              // --dpi N
    bool dpiFromFile = false;               // --dpi file: the resolution the file records
    std::optional<PictureCorners> corners;  // --corners: picture pixels, in the order given
    double widthMm = 0;                     // --size WxH
    double heightMm = 0;
    bool all = false;  // --all: every outline, each into a file of its own
};

// Whether `argument` is one of these options (without its value).
bool IsPictureOption(const std::string& argument);
// Whether the option takes a value.
bool PictureOptionTakesValue(const std::string& argument);
// Adds one option; false with *error set (in the session's language) for a bad value.
bool AddPictureOption(const Session& s, const std::string& argument, const std::string& value,
                      PictureOptions& options, std::string* error);
// The usage error of options that do not go together, or empty.
std::string CheckPictureOptions(const Session& s, const std::string& command,
                                const PictureOptions& options);

// On the picture just opened for tracing: straightens it (--corners), then sets the scale
// (--scale, --dpi). A step refused changes nothing and is the input's failure.
Step SizeTracedPicture(Session& s, const std::string& path, const PictureOptions& options);
// --corners --size: the shown picture straightened and the scale set from it.
Step StraightenTracedPicture(Session& s, const std::string& path, const PictureOptions& options);
// --scale, --dpi: the scale of the shown picture.
Step ScaleTracedPicture(Session& s, const std::string& path, const PictureOptions& options);

// `trace --all PICTURE NAME`: every outline of the picture into NAME01.DAT, NAME02.DXF, ...
// (or every one as `to` when given). True when every outline was written.
bool TraceAllOutlines(const Options& options, const std::string& picture, const std::string& name,
                      const std::string& to, std::ostream& out, std::ostream& err);

}  // namespace vf::cli
