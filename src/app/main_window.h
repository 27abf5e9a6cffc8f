// The main window procedure: every event of the main window enters the system here.
// The platform calls these; each handler does what its event asks and returns.
#pragma once

#include <optional>
#include <string>

namespace vf {

struct Surface;

// Start-up before the window exists: language, labels.
void StartUp();
// Creation event; the window, its menu bar and scroll bars exist.
void OnCreate();
void OnActivate();
void OnSize(int width, int height);
// The surface has the client size and has been erased to white.
void OnPaint(Surface& surface);
void OnCommand(int command);
void OnScrollEvent(int bar, int code, int thumbPosition);
void OnClose();
void OnDestroy();

// Pointer and keys, client pixels.
void OnPointerMove(int x, int y);
void OnLeftDown(int x, int y, bool shift, bool ctrl);
void OnLeftUp(int x, int y, bool shift, bool ctrl);
void OnRightUp(int x, int y, bool shift, bool ctrl);
enum class Key { Up, Down, Left, Right, Escape, Delete, Space, F2, Insert, Other };
// Returns whether the key was handled.
bool OnKeyDown(Key key);
void OnKeyUp(Key key);
// Pointer shape asked: the cursor resource to show.
int CursorForClient();

// Tooltip of a toolbar button; none when the button has no text.
std::optional<std::string> OnTooltip(int command);

// The window surface, W x H client pixels, owned by the system.
Surface& WindowSurface();

}  // namespace vf
