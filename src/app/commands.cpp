// stub: replaced by the command table and the window events.
#include "app/main_window.h"

namespace vf {
void OnCommand(int) {}
void OnSize(int, int) {}
void OnClose() {}
void OnDestroy() {}
std::optional<std::string> OnTooltip(int) { return std::nullopt; }
}  // namespace vf
