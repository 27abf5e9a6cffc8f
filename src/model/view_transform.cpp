#include "model/view_transform.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/app_state.h"
#include "platform/platform.h"

namespace vf {

ViewTransform& View() {
    static ViewTransform view;
    return view;
}

void ResetView() { View() = ViewTransform{}; }

namespace {

// Offsets read from a hand-edited project file can put a result beyond the int range, where
// a plain conversion is undefined: such values stop at the range's ends.
int SaturatingTrunc(double value) {
    if (value <= INT32_MIN) return INT32_MIN;
    if (value >= INT32_MAX) return INT32_MAX;
    return static_cast<int>(value);  // toward zero
}

}  // namespace

ModelPoint ModelFromWindow(int px, int py) {
    const ViewTransform& v = View();
    const double zoom = v.zoom;
    const double x = (px / zoom - v.offsetX) * 1000.0;
    const double y = (py / zoom - v.offsetY) * -1000.0;
    return {SaturatingTrunc(x), SaturatingTrunc(y)};
}

int RoundHalfAway(double value) {
    return SaturatingTrunc(value > 0 ? value + 0.5 : value - 0.5);
}

WindowPoint WindowFromModel(std::int32_t x, std::int32_t y) {
    const ViewTransform& v = View();
    const double zoom = v.zoom;
    const double u = ((v.offsetX * 1000.0 + x) * zoom) * 0.001;
    const double w = ((v.offsetY * 1000.0 - y) * zoom) * 0.001;
    return {RoundHalfAway(u), RoundHalfAway(w)};
}

void ShowZoomText() {
    char text[32];
    std::snprintf(text, sizeof text, "Zoom %5.0f%%", View().zoom * 100.0);
    platform::SetStatusText(5, text);
}

namespace {

void StepZoom(int direction) {
    float& zoom = View().zoom;
    for (std::size_t i = 0; i < kZoomLadder.size(); ++i) {
        if (zoom == kZoomLadder[i]) {
            const std::size_t next =
                direction > 0 ? std::min(i + 1, kZoomLadder.size() - 1) : (i == 0 ? 0 : i - 1);
            zoom = kZoomLadder[next];
            break;
        }
    }
    ShowZoomText();
    platform::InvalidateClient();
}

}  // namespace

void ZoomIn() { StepZoom(+1); }
void ZoomOut() { StepZoom(-1); }

void UpdateScrollRanges() {
    const MainWindowState& m = Main();
    std::int64_t lowest = 0;
    std::int64_t highest = std::int64_t{m.clientHeight} * 1000;
    std::int64_t smallest = 0;
    std::int64_t largest = std::int64_t{m.clientWidth} * 1000;
    for (int number = 1; number <= 2; ++number) {
        const Drawing& d = DrawingNumber(number);
        for (int k = 0; k < d.count; ++k) {
            const ModelPoint& p = d.points[k];
            if (p.y < lowest) {
                lowest = p.y;
            } else if (p.y > highest) {
                highest = p.y;
            }
            if (p.x < smallest) {
                smallest = p.x;
            } else if (p.x > largest) {
                largest = p.x;
            }
        }
    }
    const auto setBar = [](platform::ScrollBarId bar, std::int64_t low, std::int64_t high,
                           int& remembered) {
        const int minimum = static_cast<int>(low / 1000);
        const int maximum = static_cast<int>(high / 1000);
        platform::SetScrollRange(bar, minimum, maximum, false);
        remembered = minimum + std::abs(maximum - minimum) / 2;
        platform::SetScrollPos(bar, remembered, true);
    };
    setBar(platform::kVerticalBar, lowest, highest, View().verticalPosition);
    setBar(platform::kHorizontalBar, smallest, largest, View().horizontalPosition);
}

void OnScroll(int bar, int code, int thumbPosition) {
    ViewTransform& v = View();
    const auto id = bar == platform::kVerticalBar ? platform::kVerticalBar
                                                  : platform::kHorizontalBar;
    int& remembered = id == platform::kVerticalBar ? v.verticalPosition : v.horizontalPosition;
    int& offset = id == platform::kVerticalBar ? v.offsetY : v.offsetX;
    const auto [minimum, maximum] = platform::GetScrollRange(id);
    const int page = (maximum - minimum) / 10;
    switch (code) {
        case platform::kLineUp: remembered -= 1; offset += 1; break;
        case platform::kLineDown: remembered += 1; offset -= 1; break;
        case platform::kPageUp: remembered -= page; offset += page; break;
        case platform::kPageDown: remembered += page; offset -= page; break;
        case platform::kThumbPosition:
            offset += remembered - thumbPosition;
            remembered = thumbPosition;
            break;
        default: break;
    }
    if (remembered != platform::GetScrollPos(id)) {
        platform::SetScrollPos(id, remembered, true);
        platform::InvalidateClient();
    }
}

}  // namespace vf
