// The window's way with an outcome, for the tests that call a reader or a writer directly:
// its boxes shown on the scripted platform, the writers' questions asked there too.
#pragma once

#include "app/session/messages.h"
#include "app/session/outcome.h"

namespace vf {

// Shows the outcome as the window does; whether it was done.
inline bool Shown(const Session& s, const Outcome& outcome) { return ShowOutcome(s, outcome); }

}  // namespace vf
