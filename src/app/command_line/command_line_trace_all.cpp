#include "app/command_line/command_line_files.h"
#include "app/command_line/command_line_picture.h"

namespace vf::cli {

bool TraceAllOutlines(const Options&, const std::string&, const std::string&, const std::string&,
                      std::ostream&, std::ostream&) {
    return false;
}

}  // namespace vf::cli
