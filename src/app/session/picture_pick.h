// Points clicked on the picture for a command that needs them (the two ends of a known
// length, the four corners of a rectangle): while a pick is on, each left press in the
// client area adds the picture point under it instead of a drawing point, and the last
// one ends the pick and hands the points to the command. Escape ends it with nothing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/picture.h"

namespace vf {

struct Session;

using PickDone = void (*)(Session& s, std::span<const PicturePoint> points);

struct PicturePick {
    int wanted = 0;  // 0: no pick on
    std::vector<PicturePoint> points;
    PickDone done = nullptr;
    bool releasePending = false;  // the press was the pick's: its release does nothing
};

// The picture point under the centre of window pixel (px, py), where the paint puts the
// picture; none without a picture.
std::optional<PicturePoint> PicturePointAt(const Session& s, int px, int py);
// Starts a pick of `count` points (any pick on is dropped).
void BeginPicturePick(Session& s, int count, PickDone done);
void CancelPicturePick(Session& s);
bool PickingPicture(const Session& s);
// A left press at (px, py): true when the pick took it. The last point calls `done`.
bool TakePickPress(Session& s, int px, int py);
// A left release: true when it ends a press the pick took.
bool TakePickRelease(Session& s);

}  // namespace vf
