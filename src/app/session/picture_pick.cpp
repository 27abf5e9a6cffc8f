#include "app/session/picture_pick.h"

#include <utility>

#include "app/session/paint.h"
#include "app/session/session.h"
#include "recognition/accurate_tracing.h"
#include "render/picture_paint.h"

namespace vf {

std::optional<PicturePoint> PicturePointAt(const Session& s, int px, int py) {
    const std::optional<PictureArea> area = PictureAreaOf(s);
    if (!area) return std::nullopt;
    return PictureFromWindow(PlacePicture(*s.doc.picture, *area), px, py);
}

void BeginPicturePick(Session& s, int count, PickDone done) {
    s.gesture.pick = PicturePick{count, {}, done, false};
    RequestRepaint(s);
}

void CancelPicturePick(Session& s) {
    if (!PickingPicture(s)) return;
    s.gesture.pick = PicturePick{};
    RequestRepaint(s);
}

bool PickingPicture(const Session& s) { return s.gesture.pick.wanted > 0; }

bool TakePickPress(Session& s, int px, int py) {
    PicturePick& pick = s.gesture.pick;
    if (!PickingPicture(s)) return false;
    pick.releasePending = true;
    const std::optional<PicturePoint> point = PicturePointAt(s, px, py);
    if (!point) {  // the picture went away under the pick
        CancelPicturePick(s);
        s.gesture.pick.releasePending = true;
        return true;
    }
    pick.points.push_back(*point);
    RequestRepaint(s);
    if (static_cast<int>(pick.points.size()) < pick.wanted) return true;
    // The pick ends before the command runs, which may start another one. Its points stay
    // marked while the command asks what it needs (a length, a size), then go.
    const std::vector<PicturePoint> points = pick.points;
    const PickDone done = pick.done;
    pick.wanted = 0;
    pick.done = nullptr;
    if (done) done(s, points);
    if (!PickingPicture(s)) {
        s.gesture.pick.points.clear();
        RequestRepaint(s);
    }
    return true;
}

bool TakePickRelease(Session& s) { return std::exchange(s.gesture.pick.releasePending, false); }

}  // namespace vf
