// The accurate tracing command: the centreline of a drawn outline from the picture's grey
// levels, in place of the active drawing, journaled so that it can be undone.
#pragma once

namespace vf {

struct Session;

// Traces the closed line nearest to the last click on the picture (the largest one without
// a click) and replaces the active drawing with it, at most "TRACE_NBPTS" points; one
// snapshot, the modified flag, a repaint. No picture shown: message 12; no closed line in
// it: message 80; the drawings are left as they were in both cases.
void AccurateTracingCommand(Session& s);

// The tracing itself, shared with the command line: the active drawing replaced and the
// modified flag set, without snapshot, message or repaint. False when no picture is shown or
// it holds no closed line; the drawings are then left as they were.
bool TraceShownPictureAccurately(Session& s);

}  // namespace vf
