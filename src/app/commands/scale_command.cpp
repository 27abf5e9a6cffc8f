#include "app/commands/scale_command.h"

namespace vf {

void SetScaleCommand(Session&) {}

}  // namespace vf
