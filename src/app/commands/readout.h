// The coordinate readout of the status bar and the F2 cross-hair.
#pragma once

#include "app/session/preferences.h"
#include "model/drawing_store.h"

namespace vf {

struct Session;

// Status bar parts 0 to 4 for the pointer at model point `pointer` with `index` the point of
// the active drawing under it (-1: none): length and angle from the last point, the pointer
// in pixels (model / 1000, truncated) and the count, the pointer relative to the chord (x and
// y divided by the chord end, both model units: 1 is the chord end), the point number, the
// insert mode. With a known scale the length and the pointer are in millimetres, two
// decimals. While points are picked on the picture, part 0 tells which one to click.
// Plays the sound choice while over a point. Computes the length in single precision.
void ShowReadout(Session& s, ModelPoint pointer, int index);
// Status bar part 0 during a picture pick: which point to click, of how many, and Escape.
void ShowPickHint(const Session& s);

// The sound through the platform's beeps.
void PlayPointSound(PointSound sound);

// F2: draws two client-wide lines through the pointer on the window surface and shows them,
// or, when they are on, asks for a repaint that removes them.
void ToggleCrossHair(Session& s);

}  // namespace vf
