// The accurate tracing command: the centreline of a drawn outline from the picture's grey
// levels, in place of the active drawing, journaled so that it can be undone.
#pragma once

#include "app/session/outcome.h"

namespace vf {

struct Session;

// Traces the closed line nearest to the last click on the picture (the largest one without
// a click) and replaces the active drawing with it, at most "TRACE_NBPTS" points; the
// display's rules on it, one snapshot of the result, the modified flag, a repaint. No picture
// shown: message 12; no closed line in it: message 80; the drawings are left as they were in both
// cases.
void AccurateTracingCommand(Session& s);

// The tracing itself, shared with the command line: the active drawing replaced and the
// modified flag set, without snapshot, message, repaint or the display's rules on the result
// (the caller settles them). Failed when no picture is shown (message 12) or it holds no
// closed line (message 80); the drawings are then left as they were.
Outcome TraceShownPictureAccurately(Session& s);

}  // namespace vf
