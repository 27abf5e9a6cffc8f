// The main window's frame as the system sees it: the client size of the last size event
// and the two bars that cover the top and the bottom of the client area.
#pragma once

#include <cstdint>

#include "formats/read_context.h"

namespace vf {

struct WindowFrame {
    std::int16_t clientWidth = 0;  // as the last size event gave them, signed 16-bit
    std::int16_t clientHeight = 0;
    bool toolbarShown = true;
    bool statusBarShown = true;
    bool toolbarCreated = false;
    bool statusBarCreated = false;
};

const WindowFrame& Frame();
void ResetFrame();

// Kept as the signed 16-bit halves of the size word, which the geometry relies on.
void SetClientSize(int width, int height);
void SetToolbarShown(bool shown);
void SetStatusBarShown(bool shown);
void SetBarsCreated(bool toolbar, bool statusBar);

// Top and bottom margins of the client area covered by the toolbar and the status bar.
int TopMargin();
int BottomMargin();

// The window state that the readers scale and fit to, as it is now.
ReadContext CurrentReadContext();
// The same with the client width a file command passes (the width of the last size event).
ReadContext ReadContextFor(int clientWidth);

}  // namespace vf
