// The two parameters dialogs of the Parameters menu.
#pragma once

namespace vf {

struct Session;

// Dialog 104, command 301: mark and line colours, radial grid colour, cross size, zoom and
// displacement values, ray count and arc precision. Every change is stored at once; the
// one button closes it. The caller repaints when it ends.
void GraphicsParametersDialog(Session& s);

// Dialog 108, command 40007: default folder, point sound and interface language, stored by
// OK; CANCEL stores nothing. The caller repaints when it ends.
void OtherParametersDialog(Session& s);

// Dialog 153, command 40039: the radial grid origin, stepped or typed, the grid following at
// once; "OK" stores it. The caller repaints when the dialog ends.
void RadialGridOriginDialog(Session& s);

}  // namespace vf
