// The zoom steps and the scroll bars of the main window.
#pragma once

namespace vf {

struct Session;

// One step along the ladder; updates status bar part 5 and repaints.
void ZoomIn(Session& s);
void ZoomOut(Session& s);
void ShowZoomText(Session& s);
// One step along the ladder (direction > 0: up) about window pixel (px, py): the model point
// there stays there, to within half a pixel at zoom 1 (the offsets are whole pixels at zoom 1),
// and the scroll positions follow the offsets. At an end of the ladder nothing changes.
void ZoomAt(Session& s, int direction, int px, int py);
// Moves the model origin by (dx, dy) pixels at zoom 1, the scroll positions with it, as a
// scroll would.
void PanBy(Session& s, int dx, int dy);

// Scroll ranges and positions from the client size and both drawings.
void UpdateScrollRanges(Session& s);
// A scroll event of the main window's bar (platform::ScrollCode, thumb position).
void OnScroll(Session& s, int bar, int code, int thumbPosition);

}  // namespace vf
