// Tracing every closed outline of a picture into files of their own.
#pragma once

namespace vf {

struct Session;

void TraceAllOutlinesCommand(Session& s);

}  // namespace vf
