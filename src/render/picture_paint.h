// The picture step of the paint: the displayed picture behind the grids and drawings.
#pragma once

namespace vf {

struct Surface;

// With a picture displayed: pins the model origin to (1, top margin), then ANDs the picture
// onto the surface with its top-left corner there, at its own size, or in "Zoom BMP" mode
// fitted to the free area keeping its proportion (sizes truncated). Nothing without one.
void PaintPicture(Surface& surface);

}  // namespace vf
