// The planned hot-wire cut that the main window shows over the drawings after the cut dialog
// planned it: kept with the two drawings it was planned from, so that it goes away by itself
// as soon as either drawing changes, and by Escape.
#pragma once

#include <optional>

#include "model/drawing_store.h"
#include "model/hot_wire_cut.h"
#include "render/hot_wire_preview.h"

namespace vf {

struct Session;

struct HotWireShown {
    HotWireCut cut;
    Drawing root, tip;  // Drawing #1 and Drawing #2 as they were when the cut was planned
};

// Shows `cut`, planned from the drawings as they are now, until they change or it is closed.
void ShowHotWirePreview(Session& s, const HotWireCut& cut);
// Closes the preview (nothing when none is shown); true when one was shown.
bool CloseHotWirePreview(Session& s);
// The cut shown, or null when none is or the drawings changed since it was planned.
const HotWireCut* ShownHotWireCut(const Session& s);
// Where the main window shows it: the lower right quarter of the client area.
PreviewRect HotWirePreviewRect(int clientWidth, int clientHeight);

}  // namespace vf
