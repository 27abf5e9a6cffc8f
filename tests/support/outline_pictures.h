// Scans with a known truth, for the tests and the benchmark of the accurate tracing:
// analytic airfoils and formers, stroked anti-aliased into a grey picture, with noise; and
// the distances of a traced outline from the true centreline.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "recognition/accurate_tracing.h"
#include "support/ppm_picture.h"

namespace outlines {

using Curve = std::vector<vf::PicturePoint>;

// A NACA four- or five-digit airfoil ("0012", "2412", "4415", "23012") with a closed
// trailing edge, as a closed dense curve in picture pixels: chord along x from left to
// right (placed by FitPicture), upper surface up on screen, the whole turned by `skewDegrees` about
// the middle of the chord. The first point is the trailing edge, the curve is not closed by a
// repeat.
// `perSurface` points on each surface, cosine spaced (a plan's polyline when few), else dense.
Curve Naca(const std::string& digits, double chord, double skewDegrees = 0, int perSurface = 0);
// |x/a|^n + |y/b|^n = 1: a fuselage former, from its rightmost point counter-clockwise.
Curve Superellipse(double a, double b, double exponent, double skewDegrees = 0);

// The smallest picture holding `curve` with `margin` pixels all round, the curve moved in.
struct Frame {
    int width = 0, height = 0;
};
Frame FitPicture(Curve& curve, int margin);

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> grey;  // 0 black
    vf::GreyView View() const { return {width, height, grey}; }
};
// Paper `paper`, a stroke of `lineWidth` pixels along the closed curve in `ink`, each pixel
// covered as much as the stroke covers it (area sampling).
Picture Stroke(const Curve& curve, int width, int height, double lineWidth,
               std::uint8_t paper = 240, std::uint8_t ink = 25, bool closed = true);
// Darkens with another stroke (a grid line, text, a speck) as the scanner would.
void AddStroke(Picture& picture, const Curve& curve, double lineWidth, std::uint8_t ink = 25,
               bool closed = false);
void AddNoise(Picture& picture, double sigma, unsigned seed);

// A plan on graph paper as a builder's flatbed gives it: the grid and a black stroke drawn
// at `factor` times the size, reduced with Lanczos (a = 3) or box filtering, then colour
// noise. The curve is in the reduced picture's pixels.
struct GraphPaper {
    double pitch = 10;  // pixels between lines
    int heavyEvery = 5;
    std::uint32_t light = 0xF0DECD, heavy = 0xE6C8AA;  // 0x00BBGGRR
    double lightWidth = 1, heavyWidth = 2;
    double skewDegrees = 0;  // the grid's own skew
    std::uint32_t paper = 0xFFFFFF;
};
enum class Reduction { kLanczos, kBox };
// The page of a scanned plan: the curve moved so that its chord starts at x = 30 (a little
// off the pixel grid) and it lies halfway down a page 60 pixels wider than the chord and a
// third as high as wide (higher when the curve needs it). Returns the page's width and height.
std::pair<int, int> PlaceOnPage(Curve& curve, double chord);
scripted::RgbImage DrawOnGraphPaper(const Curve& curve, int width, int height, double lineWidth,
                                    const GraphPaper& paper, Reduction reduction, int factor = 4);
void AddColourNoise(scripted::RgbImage& image, double sigma, unsigned seed);
// The whole scan of a plan: the curve placed on its page (PlaceOnPage), drawn 3 pixels wide
// on `paper` at four times the size, reduced, then colour noise of sigma 6 from `seed`.
scripted::RgbImage GraphPaperScanImage(Curve& curve, double chord, const GraphPaper& paper,
                                       Reduction reduction, unsigned seed);
// The grey levels the program reads from a colour file.
Picture GreyOf(const scripted::RgbImage& image);
// Through a JPEG of `quality` and back with ImageMagick; false when it is not installed.
bool JpegThroughConvert(scripted::RgbImage& image, int quality);

// Steps of a traced loop that run backwards along the true closed curve by more than
// `tolerance` pixels, the loop's own direction being the one most of its length goes.
int BackwardSteps(const Curve& truth, const Curve& traced, double tolerance = 1.0);

// Distances of a traced outline from the true closed curve, in pixels.
struct Accuracy {
    double rms = 0;      // over the traced points
    double largest = 0;  // over the traced points
    double covered = 0;  // share of the true curve within 1 pixel of the traced polyline
};
Accuracy Measure(const Curve& truth, const Curve& traced, bool tracedClosed = true);

}  // namespace outlines
