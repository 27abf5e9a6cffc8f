// The zoom steps and the scroll bars of the main window.
#pragma once

namespace vf {

// One step along the ladder; updates status bar part 5 and repaints.
void ZoomIn();
void ZoomOut();
void ShowZoomText();

// Scroll ranges and positions from the client size and both drawings.
void UpdateScrollRanges();
// A scroll event of the main window's bar (platform::ScrollCode, thumb position).
void OnScroll(int bar, int code, int thumbPosition);

}  // namespace vf
