// What the readers that place their content in the window are given: the window state
// they scale or fit to, passed in rather than fetched.
#pragma once

namespace vf {

struct ReadContext {
    int clientWidth = 0;  // window pixels, as the last size event gave them
    int clientHeight = 0;
    int originOffsetX = 10;  // the view's origin offset X, window pixels at zoom 1
    int topMargin = 33;      // rows under the toolbar and above the status bar
    int bottomMargin = 33;
    int arcPrecision = 5;  // "VALEURPTS"
};

// Window pixels per chord of 1: from the model origin to the window's right edge.
inline double ChordScale(const ReadContext& context) {
    return double(context.clientWidth) - context.originOffsetX + 1;
}

}  // namespace vf
