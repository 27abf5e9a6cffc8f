// Dialog 190: the hot-wire cut of a wing panel, Drawing #1 the root and Drawing #2 the tip.
// "Preview" plans the cut and shows it; "Save G-code..." plans it and writes it under the
// name chosen. Both drawings must be airfoils; a refusal is told and nothing is written.
// Every value is remembered in the settings once a cut is planned from it.
#pragma once

namespace vf {

struct Session;

// Command 40080.
void HotWireCutDialog(Session& s);

}  // namespace vf
