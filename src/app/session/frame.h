// The main window's frame as the system sees it: the client size of the last size event
// and the two bars that cover the top and the bottom of the client area.
#pragma once

#include <cstdint>

#include "formats/read_context.h"

namespace vf {

struct Session;

struct WindowFrame {
    std::int16_t clientWidth = 0;  // as the last size event gave them, signed 16-bit
    std::int16_t clientHeight = 0;
    bool toolbarShown = true;
    bool statusBarShown = true;
    bool toolbarCreated = false;
    bool statusBarCreated = false;
};

// Kept as the signed 16-bit halves of the size word, which the geometry relies on.
void SetClientSize(Session& s, int width, int height);
void SetToolbarShown(Session& s, bool shown);
void SetStatusBarShown(Session& s, bool shown);
void SetBarsCreated(Session& s, bool toolbar, bool statusBar);

// Top and bottom margins of the client area covered by the toolbar and the status bar.
int TopMargin(const Session& s);
int BottomMargin(const Session& s);

// The window state that the readers scale and fit to, as it is now.
ReadContext CurrentReadContext(const Session& s);
// The same with the client width a file command passes (the width of the last size event).
ReadContext ReadContextFor(const Session& s, int clientWidth);

}  // namespace vf
