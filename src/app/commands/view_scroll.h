// The zoom steps and the scroll bars of the main window.
#pragma once

namespace vf {

struct Session;

// One step along the ladder; updates status bar part 5 and repaints.
void ZoomIn(Session& s);
void ZoomOut(Session& s);
void ShowZoomText(Session& s);

// Scroll ranges and positions from the client size and both drawings.
void UpdateScrollRanges(Session& s);
// A scroll event of the main window's bar (platform::ScrollCode, thumb position).
void OnScroll(Session& s, int bar, int code, int thumbPosition);

}  // namespace vf
