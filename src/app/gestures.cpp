// stub: replaced by pointer and keyboard editing.
#include "app/main_window.h"
#include "platform/platform.h"

namespace vf {
void OnPointerMove(int, int) {}
void OnLeftDown(int, int, bool, bool) {}
void OnLeftUp(int, int, bool, bool) {}
void OnRightUp(int, int, bool, bool) {}
bool OnKeyDown(Key) { return false; }
void OnKeyUp(Key) {}
int CursorForClient() { return platform::kCursorCrossHair; }
}  // namespace vf
