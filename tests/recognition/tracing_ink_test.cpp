// The ink stage: the threshold follows the light on the paper.
#include "recognition/tracing_ink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace vf::tracing {
namespace {

// Paper of reflectance 0.94 with a line of 0.1 three pixels wide along row 50, lit by
// `light(x)`: the grey levels a camera records.
std::vector<std::uint8_t> LitLine(int w, int h, double (*light)(double)) {
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double reflectance = std::abs(y - 50) <= 1 ? 0.10 : 0.94;
            grey[static_cast<std::size_t>(y) * w + x] =
                static_cast<std::uint8_t>(std::lround(255 * reflectance * light(x)));
        }
    return grey;
}

TEST(TracingInkTest, ALineStaysInkFromFullLightIntoDeepShade) {
    constexpr int kW = 600, kH = 100;
    struct Case {
        const char* name;
        double (*light)(double);
    } cases[] = {
        {"even", [](double) { return 1.0; }},
        // Down to a fifth of the light at the right: the line there is darker than the paper
        // by less than the threshold a single level for the page would set.
        {"falling off", [](double x) { return 1.0 - 0.8 * x / kW; }},
        {"shadow band",
         [](double x) { return 1.0 - 0.75 / (1 + std::exp((std::abs(x - 300) - 80) / 10)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> grey = LitLine(kW, kH, c.light);
        const Ink ink = FindInk({kW, kH, grey}, InkParameters{});
        ASSERT_EQ(ink.mask.size(), grey.size());
        int lost = 0, stray = 0;
        for (int x = 0; x < kW; ++x) {
            for (int y = 0; y < kH; ++y) {
                const bool inked = ink.mask[static_cast<std::size_t>(y) * kW + x] != 0;
                if (std::abs(y - 50) <= 1 && !inked) ++lost;
                if (std::abs(y - 50) > 2 && inked) ++stray;
            }
        }
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(stray, 0);
    }
}

TEST(TracingInkTest, EvenLightKeepsTheDarknessInGreyLevels) {
    constexpr int kW = 200, kH = 100;
    const std::vector<std::uint8_t> grey = LitLine(kW, kH, [](double) { return 1.0; });
    const Ink ink = FindInk({kW, kH, grey}, InkParameters{});
    EXPECT_FLOAT_EQ(ink.Dark(100, 50), static_cast<float>(grey[20 * kW] - grey[50 * kW]));
    EXPECT_FLOAT_EQ(ink.Dark(100, 20), 0.0f);
}

}  // namespace
}  // namespace vf::tracing
