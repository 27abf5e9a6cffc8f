// Phone photos of a plan with a known truth, for the tests of straightening and tracing: a
// NACA rib and a former drawn at known size inside a 200 x 150 mm frame, seen through a
// pinhole camera tilted off square, lit unevenly with a soft shadow across the sheet, then
// blurred, grained and JPEG-compressed as a phone would.
#pragma once

#include <string>

#include "geometry/homography.h"
#include "support/outline_pictures.h"
#include "support/ppm_picture.h"

namespace photos {

// The frame's line runs along the sheet's 0 ... 200 x 0 ... 150 mm; y grows downwards.
inline constexpr double kFrameWidthMm = 200;
inline constexpr double kFrameHeightMm = 150;

// How the photo is taken and spoilt.
struct Shot {
    double tiltDegrees = 30;  // the camera's axis off the sheet's normal
    double rollDegrees = 4;   // the camera turned about its axis
    double pixelsPerMm = 4;   // at the sheet's centre
    double lineWidthMm = 0.5;
    double lightFalloff = 0.5;  // light at the far corner over light at the near one
    double shadowDepth = 0.3;   // share of the light the shadow band takes at its middle
    double blurSigma = 0.7;     // photo pixels
    double grainSigma = 1.5;    // grey levels
    int jpegQuality = 80;       // 0: not compressed
    unsigned seed = 1;
};

// What is drawn, in sheet millimetres.
struct Sheet {
    outlines::Curve rib;  // NACA 2412, closed trailing edge, first point the trailing edge
    double chordMm = 0;
    outlines::Curve former;  // a rounded box, axis-aligned
    double formerWidthMm = 0, formerHeightMm = 0;
};

struct Photo {
    outlines::Picture picture;
    Sheet sheet;
    // Picture positions of the frame's corners: top-left, top-right, bottom-right, bottom-left.
    vf::PictureCorners frame;
};

// The sheet of every photo.
Sheet TheSheet();
// The photo of TheSheet() taken as `shot` says. Deterministic for a seed.
Photo TakePhoto(const Shot& shot);

// The figures of the aims, from a traced rib and a traced former in sheet millimetres (y
// down), each a closed loop, the rib's first point its trailing edge.
struct Figures {
    double chordMm = 0;        // trailing edge to the point farthest from it
    double ribRms = 0;         // in chords, both ribs normalised: leading edge at 0, chord 1
    double formerWidthMm = 0;  // the traced points' extent
    double formerHeightMm = 0;
};
Figures Measure(const Sheet& sheet, const outlines::Curve& ribMm, const outlines::Curve& formerMm);

// Grey to RGB, for writing a picture file.
scripted::RgbImage ImageOf(const outlines::Picture& picture);
// A binary PGM (P5) of the grey levels.
std::string PgmBytes(const outlines::Picture& picture);

// The grey levels through an 8 x 8 DCT quantised with the JPEG luminance table scaled to
// `quality` (1 ... 100, as the IJG library scales it), then back: JPEG's loss, without a file.
void CompressAsJpeg(outlines::Picture& picture, int quality);

}  // namespace photos
