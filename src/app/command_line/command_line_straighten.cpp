#include "app/command_line/command_line_files.h"
#include "app/command_line/command_line_picture.h"

namespace vf::cli {

Step StraightenTracedPicture(Session&, const std::string&, const PictureOptions&) { return {}; }

}  // namespace vf::cli
