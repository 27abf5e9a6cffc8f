#include "app/commands/straighten_command.h"

namespace vf {

void StraightenPhotoCommand(Session&) {}

}  // namespace vf
