// Project files (.VFM): both drawings, the origin offsets and the picture offset pair.
#pragma once

#include <string>

namespace vf {

void WriteProject(const std::string& path);
void ReadProject(const std::string& path);

}  // namespace vf
