// Dialog 183: every outline of the shown picture listed, each ticked to be written, under a
// name given once.
#pragma once

namespace vf {

struct Session;

// "Trace all outlines": with no picture shown, message 120; no closed line in it, message
// 80. Else the dialog lists the outlines in reading order (number, kind, size in mm when the
// scale is known, else in picture pixels, holes), all ticked; Space, a double click or the
// button ticks and unticks the selected one. The name starts as DefaultOutlineFiles gives
// it; OK refuses a name that would not do (message 122) and a list with nothing ticked
// (message 121), else writes the ticked ones (WriteOutlines). The numbers are those of the
// list, so that an unticked outline leaves its number unused and a file keeps its number
// whatever else is ticked.
void TraceAllOutlinesCommand(Session& s);

}  // namespace vf
