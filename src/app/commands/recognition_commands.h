// The two automatic recognitions, as the main window's
// commands start them. Both replace the content of the active drawing without an undo
// snapshot and read the window surface as it is displayed when they begin.
#pragma once

#include "app/session/outcome.h"

namespace vf {

struct Session;

// Command 114: traces the outline from the pure black pixels of the window surface: the
// picture-loaded test (message 12), then AutomaticRecognition; shows its reports, beeps
// once the outline is traced, and asks for a repaint.
void AutomaticRecognitionCommand(Session& s);
// The work of command 114 between its test and its reports, shared with the command line:
// RecognizeOutline with the recognition cursor and the plain view flag raised, then the
// modified flag set.
Outcome AutomaticRecognition(Session& s);
// The scan and the chaining: marks the black pixels found in cyan at once and replaces the
// active drawing with their chain. Done with their number to report (a point count, "Test");
// failed with it and the count over the limit for more than 6000 (nothing traced), or
// without a word when no picture is displayed.
Outcome RecognizeOutline(Session& s);

// Command 40060: while the radial grid is shown, hides it and asks for a plain repaint;
// otherwise runs RecognizeAlongRays, shows the grid again and asks for a repaint.
void RadialRecognitionCommand(Session& s);
// The radial recognition itself: empties the active drawing, appends one point per ray of
// the radial grid that meets the outline, and beeps. The ray count comes from "VALEURGR"
// while the working copy is 0; a count of 0 or less traces no ray, and counts above 6000
// (more rays than a drawing holds points) are traced with 6000 rays.
void RecognizeAlongRays(Session& s);
// Appends the window pixel (x, y), converted to model units, to the active drawing without
// an undo snapshot. A full drawing takes nothing and shows "Nombre de points : 6000";
// returns whether the point was added.
bool AppendWindowPoint(Session& s, int x, int y);

}  // namespace vf
