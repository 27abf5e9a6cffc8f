// Pictures compiled into the program: the program icon, toolbar pictures, pointer shapes.
// Each falls back to something plain when its picture is missing.
#pragma once

#include <QCursor>
#include <QIcon>

namespace platform::qt {

// Makes the compiled-in pictures available; safe to call more than once.
void InitResources();
QIcon ProgramIcon();
// ":/icons/<name>.png" (and its @2x version); a null icon when there is none.
QIcon ToolbarIcon(const char* name);
// Decodes the pictures of res::ToolbarButtons() on the calling thread for ToolbarIcon to take,
// each once, in place of decoding them itself; ToolbarIcon waits for a reading under way. Does
// nothing once ToolbarIcon has been asked without it.
void ReadToolbarPicturesAhead();
// The pointer shape of a cursor resource identifier (platform::CursorId).
QCursor CursorFor(int cursorId);

}  // namespace platform::qt
