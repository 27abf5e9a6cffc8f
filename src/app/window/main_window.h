// The main window procedure: every event of the main window enters the system here.
// The platform calls these; each handler does what its event asks and returns.
#pragma once

#include <optional>
#include <string>

namespace vf {

struct Session;

struct Surface;

// Start-up before the window exists: language, labels.
void StartUp(Session& s);
// Creation event; the window, its menu bar and scroll bars exist.
void OnCreate(Session& s);
void OnActivate(Session& s);
void OnSize(Session& s, int width, int height);
// The paint event: the display's rules when they are due (app/paint.h), then the surface,
// which has the client size, erased to white and painted.
void OnPaint(Session& s, Surface& surface);
void OnCommand(Session& s, int command);
void OnScrollEvent(Session& s, int bar, int code, int thumbPosition);
void OnClose(Session& s);

// Pointer and keys, client pixels.
void OnPointerMove(Session& s, int x, int y);
void OnLeftDown(Session& s, int x, int y, bool shift, bool ctrl);
void OnLeftUp(Session& s, int x, int y, bool shift, bool ctrl);
void OnRightUp(Session& s, int x, int y, bool shift, bool ctrl);
// The middle button: a drag between press and release pans the view.
void OnMiddleDown(Session& s, int x, int y);
void OnMiddleUp(Session& s, int x, int y);
// The wheel turned by `notches` (away from the user: positive, zooming in) over (x, y): one
// step of the zoom ladder each, about the pointer.
void OnWheel(Session& s, int x, int y, int notches);
// Plus and Minus step the zoom about the pointer, or the client's centre when it is outside.
enum class Key { Up, Down, Left, Right, Escape, Delete, Space, F2, Insert, Plus, Minus, Other };
// Returns whether the key was handled.
bool OnKeyDown(Session& s, Key key);
void OnKeyUp(Session& s, Key key);
// Pointer shape asked: the cursor resource to show.
int CursorForClient(const Session& s);

// Tooltip of a toolbar button, or of a menu entry that shows one, also written in status bar
// part 0; none when the command has no text.
std::optional<std::string> OnTooltip(const Session& s, int command);
// The same text without the status bar, for a tooltip set ahead.
std::optional<std::string> TooltipText(const Session& s, int command);

}  // namespace vf
