// The airfoil menu: Normalise at once, and the dialogs of the four other tools, each on the
// active drawing as one undoable step. A drawing that is not an airfoil is refused before any
// dialog opens; the values typed are held to their ranges (a message names the field and
// the range, the dialog stays) and remembered in the settings once applied.
#pragma once

namespace vf {

struct Session;

// Command 40071: the leading edge at the model origin, the chord on the x axis.
void NormaliseCommand(Session& s);
// Command 40072: dialog 170, the node count and the two spacing parameters.
void RepanelDialog(Session& s);
// Command 40073: dialog 171, the airfoil's figures, then the new thickness, camber and
// their stations, all applied as one step.
void ThicknessCamberDialog(Session& s);
// Command 40074: dialog 172, the new gap and its blending distance.
void TrailingEdgeGapDialog(Session& s);
// Command 40075: dialog 173, the fraction of the way to the other drawing; the result
// replaces the active one.
void BlendDialog(Session& s);

}  // namespace vf
