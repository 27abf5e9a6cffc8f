// The tracing's first stage: how dark each pixel is against the paper around it, and the
// level above which it is ink.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "recognition/accurate_tracing.h"
#include "recognition/tracing_curve.h"
#include "recognition/tracing_parameters.h"

namespace vf::tracing {

struct Ink {
    int width = 0, height = 0;
    std::vector<float> dark;         // (paper level - grey) x light / paper level, never below 0
    std::vector<std::uint8_t> mask;  // 1 = ink; empty when the picture holds no ink
    float threshold = 0;             // darkness of ink
    float noise = 0;                 // spread of the paper's darkness
    // Ink kept from grid lines that the outline runs along, where the grid's ink and the
    // outline's cannot be told apart; empty when there is none.
    std::vector<std::uint8_t> unsure;
    float Dark(Index x, Index y) const { return dark[static_cast<std::size_t>(y * width + x)]; }
    // Bilinear, 0 off the picture.
    float Sample(double x, double y) const {
        if (!(x >= 0 && y >= 0 && x <= width - 1 && y <= height - 1)) return 0;
        const Index x0 = std::min<Index>(static_cast<Index>(x), width - 2 < 0 ? 0 : width - 2);
        const Index y0 = std::min<Index>(static_cast<Index>(y), height - 2 < 0 ? 0 : height - 2);
        const double fx = x - static_cast<double>(x0), fy = y - static_cast<double>(y0);
        const Index x1 = std::min<Index>(x0 + 1, width - 1),
                    y1 = std::min<Index>(y0 + 1, height - 1);
        const double top = Dark(x0, y0) * (1 - fx) + Dark(x1, y0) * fx;
        const double bottom = Dark(x0, y1) * (1 - fx) + Dark(x1, y1) * fx;
        return static_cast<float>(top * (1 - fy) + bottom * fy);
    }
};

// The darkness of every pixel against the paper level (the median of blocks, interpolated
// between their centres, so that a shaded scan or a yellowed page keeps a fair threshold),
// as a share of that level brought to the page's middle light (so that a line in a shadow,
// darker with its paper, keeps the contrast it has in full light; raised at most
// InkParameters::largestGain times), the paper's noise, and the ink mask. No mask when the picture
// holds no ink. The pixels of `leaveOut` (a grid's lines, when it has the picture's size) count
// neither for the noise nor for the ink's contrast: fine graph paper covers more of a page than the
// drawing does.
Ink FindInk(const GreyView& picture, const InkParameters& p,
            const std::vector<std::uint8_t>& leaveOut = {});

// The value below which `share` of the values lie (0.5: the median); 0 when there are none.
double Percentile(std::vector<float> values, double share);

}  // namespace vf::tracing
