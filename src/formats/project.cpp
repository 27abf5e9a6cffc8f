// stub: replaced by the project file reader and writer.
#include "formats/project.h"

namespace vf {
void WriteProject(const std::string&) {}
void ReadProject(const std::string&) {}
}  // namespace vf
