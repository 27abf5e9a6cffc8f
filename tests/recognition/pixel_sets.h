// Pixel sets for the chaining tests and benchmark: outlines as a scanner gives them
// (airfoils and ellipses, 1 to 3 pixels wide, with gaps and specks) and random clouds.
// Deterministic: a small generator of our own, so every standard library gives the same sets.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/drawing_store.h"
#include "model/view_transform.h"

namespace pixelsets {

using Pixels = std::vector<vf::WindowPoint>;

struct Rng {
    std::uint64_t state;
    std::uint32_t Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    }
    int Below(int n) {
        return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n));
    }
    bool OneIn(int n) { return Below(n) == 0; }
};

// Row by row from the top, each row from the left, each pixel once: the order of a scan.
inline void ToScanOrder(Pixels& pixels) {
    auto key = [](const vf::WindowPoint& p) { return std::pair(p.y, p.x); };
    std::sort(pixels.begin(), pixels.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
}

// A square pen of `width` pixels at (x, y).
inline void Stamp(Pixels& pixels, int x, int y, int width) {
    const int low = -(width - 1) / 2;
    for (int dy = low; dy < low + width; ++dy) {
        for (int dx = low; dx < low + width; ++dx) pixels.push_back({x + dx, y + dy});
    }
}

struct Pen {
    int width = 1;     // 1 to 3
    int gapEvery = 0;  // leave out one stretch of samples in this many (0: no gaps)
    int gapLength = 0;
    int jitterOneIn = 0;  // shift a sample by one pixel once in this many (0: never)
    int specks = 0;       // isolated dirt pixels around the outline
};

// Draws the closed curve `at(s)` for s = 0 ... 1 with dense samples.
template <typename Curve>
void DrawCurve(Pixels& pixels, Curve at, double length, const Pen& pen, Rng& rng) {
    const int samples = std::max(8, static_cast<int>(length * 3));
    int gapLeft = 0;
    for (int i = 0; i < samples; ++i) {
        if (gapLeft > 0) {
            --gapLeft;
            continue;
        }
        if (pen.gapEvery > 0 && rng.OneIn(pen.gapEvery)) gapLeft = pen.gapLength * 3;
        auto [x, y] = at(static_cast<double>(i) / samples);
        int px = static_cast<int>(std::lround(x));
        int py = static_cast<int>(std::lround(y));
        if (pen.jitterOneIn > 0 && rng.OneIn(pen.jitterOneIn)) {
            px += rng.Below(3) - 1;
            py += rng.Below(3) - 1;
        }
        Stamp(pixels, px, py, pen.width);
    }
}

inline void AddSpecks(Pixels& pixels, int count, int left, int top, int width, int height,
                      Rng& rng) {
    for (int i = 0; i < count; ++i)
        pixels.push_back({left + rng.Below(width), top + rng.Below(height)});
}

// A cambered 12 % airfoil (NACA 2412) of `chord` pixels, leading edge at (left, middle).
inline void Airfoil(Pixels& pixels, int chord, int left, int middle, const Pen& pen, Rng& rng) {
    auto at = [&](double s) {
        // s runs over the upper surface from the trailing edge, then back along the lower one.
        const double u = s < 0.5 ? 1.0 - 2.0 * s : 2.0 * s - 1.0;
        const double x = (1.0 - std::cos(u * 3.14159265358979)) / 2.0;
        const double t = 0.12, m = 0.02, p = 0.4;
        const double half = 5 * t *
                            (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                             0.2843 * x * x * x - 0.1015 * x * x * x * x);
        const double camber = x < p ? m / (p * p) * (2 * p * x - x * x)
                                    : m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
        const double y = s < 0.5 ? camber + half : camber - half;
        return std::pair(left + x * chord, middle - y * chord);
    };
    DrawCurve(pixels, at, 2.1 * chord, pen, rng);
    AddSpecks(pixels, pen.specks, left - 20, middle - chord / 5, chord + 40, chord / 3, rng);
}

inline void Ellipse(Pixels& pixels, int cx, int cy, int rx, int ry, const Pen& pen, Rng& rng) {
    auto at = [&](double s) {
        const double a = s * 6.28318530718;
        return std::pair(cx + rx * std::cos(a), cy + ry * std::sin(a));
    };
    DrawCurve(pixels, at, 6.3 * std::max(rx, ry), pen, rng);
    AddSpecks(pixels, pen.specks, cx - rx - 10, cy - ry - 10, 2 * rx + 20, 2 * ry + 20, rng);
}

inline Pixels RandomCloud(int count, int width, int height, Rng& rng) {
    Pixels pixels;
    for (int i = 0; i < count; ++i) pixels.push_back({rng.Below(width), rng.Below(height)});
    return pixels;
}

// An airfoil outline of exactly `count` pixels in scan order: the largest chord whose
// outline stays below the count, made up with burrs touching the line.
inline Pixels AirfoilOfExactly(int count, int width, std::uint64_t seed) {
    Pen pen;
    pen.width = width;
    pen.jitterOneIn = 7;
    auto draw = [&](int chord) {
        Rng rng{seed};
        Pixels pixels;
        Airfoil(pixels, chord, 40, 300, pen, rng);
        ToScanOrder(pixels);
        return pixels;
    };
    int low = 50, high = 5000;
    while (high - low > 1) {
        const int chord = (low + high) / 2;
        (draw(chord).size() <= static_cast<std::size_t>(count) ? low : high) = chord;
    }
    Pixels pixels = draw(low);
    Rng rng{seed ^ 0x5eed};
    while (static_cast<int>(pixels.size()) < count) {
        const vf::WindowPoint on = pixels[rng.Below(static_cast<int>(pixels.size()))];
        pixels.push_back({on.x + rng.Below(3) - 1, on.y + rng.Below(3) - 1});
        ToScanOrder(pixels);
    }
    return pixels;
}

// Model points of pixels `spacing` model units apart (y upwards), around `origin`.
inline std::vector<vf::ModelPoint> ToModel(const Pixels& pixels, int spacing,
                                           vf::ModelPoint origin = {}) {
    std::vector<vf::ModelPoint> points;
    points.reserve(pixels.size());
    for (const auto& p : pixels) {
        points.push_back({origin.x + p.x * spacing, origin.y - p.y * spacing});
    }
    return points;
}

}  // namespace pixelsets
