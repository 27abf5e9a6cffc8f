// The grid stage of the tracing: the long straight lines of graph paper found on the ink
// and taken out, so that the outline does not follow them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "recognition/tracing_curve.h"
#include "recognition/tracing_ink.h"
#include "recognition/tracing_parameters.h"

namespace vf::tracing {

// A grid line's band of pixels: offsets first..last across it, v = round(u t) + k - margin
// at each position u along it (u along x for a horizontal line, along y for a vertical one).
struct Band {
    bool vertical = false;
    int first = 0, last = 0;
    double slope = 0;
    int margin = 0, along = 0, across = 0;
    int width = 0;  // the picture's
    int V(int u, int k) const { return RoundHalfUp(u * slope) + k - margin; }
    bool Inside(int u, int v) const { return u >= 0 && v >= 0 && u < along && v < across; }
    std::size_t Pixel(int u, int v) const {
        return vertical ? static_cast<std::size_t>(u) * width + v
                        : static_cast<std::size_t>(v) * width + u;
    }
    template <typename F>
    void ForEachPixel(F f) const {
        for (int u = 0; u < along; ++u) {
            for (int k = first; k <= last; ++k) {
                const int v = V(u, k);
                if (v >= 0 && v < across) f(u, v);
            }
        }
    }
};

// The grid lines found, their pixels, and the darkness that tells the line over them.
struct Grid {
    std::vector<Band> bands;
    std::vector<std::uint8_t> pixels;  // 1 = in a band; empty when there is no grid
    // The darkness above which a grid line's pixel holds the drawn line too, when the grid
    // is plainly lighter than the line; none when they cannot be told apart.
    std::optional<double> lineOver;
};

// The long straight lines near the horizontal or the vertical that run from one side of
// the picture to the other (a grid printed on the page, skewed by the scanner), found one by
// one with a Hough count over slopes of a few degrees.
Grid FindGrid(const Ink& ink, const GridParameters& p);
// The same lines over `ink` measured again (a threshold set without them): the darkness
// that tells the line over them.
void MeasureGridAgain(Grid& grid, const Ink& ink, const GridParameters& p);

// The ink with its grid lines taken out, except where the outline lies over them; what
// else they shared with it is a gap that the closing bridges. A grid printed lighter than
// the drawn line is told apart by darkness: where the line lies over it, its pixels are
// darker than the grid's own, whatever the angle, along the grid too. Else only where the
// line crosses, and with `tangents` where it dips in and out on one side; those pixels are
// then marked unsure.
Ink WithoutGridLines(const Ink& ink, const Grid& grid, bool tangents, const GridParameters& p);

}  // namespace vf::tracing
