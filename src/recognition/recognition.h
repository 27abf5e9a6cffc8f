// The two automatic recognitions, as the main window's commands start them.
#pragma once

namespace vf {

// Command 114: traces the outline from the black pixels of the window surface.
void AutomaticRecognitionCommand();
// The radial recognition itself (command 40060 runs it when the radial grid is hidden).
void RecognizeAlongRays();
// Dialog 153: the radial grid origin.
void RadialGridOriginDialog();

}  // namespace vf
