// The display commands of the main window: toggles, grids, switching drawings and reset.
#pragma once

namespace vf {

struct Session;

// A display toggle (40006, 40019, 40032, 40033, 40034, 40040, 40067, 40069). A toggle with a
// menu item takes its previous state from the item's check mark, the others from their flag.
void ToggleCommand(Session& s, int command);
// Square grid 105 (none), 111, 112 or 110: the chosen one checked and its button held down.
void GridCommand(Session& s, int command);
// 40041 and 40042 alike: the other drawing becomes active.
void SwitchDrawingCommand(Session& s);
// 102: empties the active drawing, gives it its start label, deletes the snapshots.
void ResetCoordinatesCommand(Session& s);

}  // namespace vf
