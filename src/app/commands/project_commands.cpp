#include "app/commands/project_commands.h"

namespace vf {

void SaveProjectCommand(Session&) {}

}  // namespace vf
