#include "app/commands/trace_all_command.h"

namespace vf {

void TraceAllOutlinesCommand(Session&) {}

}  // namespace vf
