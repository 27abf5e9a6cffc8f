// Saving the whole work as a project (.VFM): drawings, offsets and scale.
#pragma once

namespace vf {

struct Session;

void SaveProjectCommand(Session& s);

}  // namespace vf
