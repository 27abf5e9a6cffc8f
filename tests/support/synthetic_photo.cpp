/*
 * Renders a test picture by inverse mapping and measures a traced result against the curves it was
 * drawn from. TakePhoto draws the sheet flat as a coverage picture, sizes the photo by projecting
 * the seen area forwards, then maps each photo sample back to the sheet and multiplies reflectance
 * by light. Blur, grain and quantisation follow in that order, and the frame corners go through
 * the same camera, so they match the pixels. Measure compares the rib in a chord-based system and
 * the former by its extent alone. Sheet positions are in millimetres with y downwards until a
 * function converts them.
 */
#include "support/synthetic_photo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace photos {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPaper = 0.92, kInk = 0.10;  // reflectances
// The sheet is drawn at this many pixels a millimetre over the frame and this margin round
// it, then seen through the camera from that drawing.
constexpr double kSheetPixelsPerMm = 10;
constexpr double kMarginMm = 20;

// A pinhole camera above the sheet's centre, its axis tilted about the sheet's horizontal
// axis (the bottom edge nearer), then turned about itself. Photo positions here are measured
// from the photo's top-left edge.
struct Camera {
    double focal = 0, distance = 500, tilt = 0, roll = 0, cx = 0, cy = 0;

    // Tilting shortens y by cos(tilt) and brings points with positive y nearer, so z shrinks and
    // they appear larger. The roll is applied after the perspective division, as a plain rotation
    // in the picture. z must stay positive: at 30 degrees and y = 83 mm below the centre it is 500
    // - 41.5 = 458.5.
    vf::PicturePoint ToPhoto(double xMm, double yMm) const {
        const double x = xMm - kFrameWidthMm / 2, y = yMm - kFrameHeightMm / 2;
        const double z = distance - y * std::sin(tilt);
        const double a = focal * x / z, b = focal * y * std::cos(tilt) / z;
        return {cx + a * std::cos(roll) - b * std::sin(roll),
                cy + a * std::sin(roll) + b * std::cos(roll)};
    }
    // Exact inverse of ToPhoto, so the two must change together. The roll is undone first; then b
    // = focal * y * cos(tilt) / (distance - y * sin(tilt)) is solved for y, and that y gives the
    // depth needed to recover x.
    vf::PicturePoint ToSheet(double u, double v) const {
        const double du = u - cx, dv = v - cy;
        const double a = du * std::cos(roll) + dv * std::sin(roll);
        const double b = -du * std::sin(roll) + dv * std::cos(roll);
        const double y = b * distance / (focal * std::cos(tilt) + b * std::sin(tilt));
        const double x = a * (distance - y * std::sin(tilt)) / focal;
        return {x + kFrameWidthMm / 2, y + kFrameHeightMm / 2};
    }
};

// The share of the light reaching a sheet point: falling off along the diagonal from the
// top-left corner, and a soft-edged shadow band (a ruler's, an arm's) across the rib.
double Light(const Shot& shot, double x, double y) {
    // Projection on the frame's diagonal as a share of its length: 0 at (0, 0), 0.5 at the centre,
    // 1 at (200, 150). The clamp holds the light constant beyond both ends, so the margin never
    // gets brighter than the near corner. With lightFalloff 0.5 the centre gets 0.75.
    const double along =
        std::clamp((x * kFrameWidthMm + y * kFrameHeightMm) /
                       (kFrameWidthMm * kFrameWidthMm + kFrameHeightMm * kFrameHeightMm),
                   0.0, 1.0);
    const double falloff = 1 - (1 - shot.lightFalloff) * along;
    // The band's middle line runs through (60, 0) at 65 degrees; 20 mm wide, edges 4 mm soft.
    const double angle = 65 * kPi / 180;
    const double across = (x - 60) * std::sin(angle) - y * std::cos(angle);
    // A logistic step in the distance from the middle line: about 0.99 on the line, 0.5 at 10 mm,
    // 0.27 at 12 mm. A shadowDepth of 0.3 therefore takes 15% of the light at the band's nominal
    // edge.
    const double band = 1 / (1 + std::exp((std::abs(across) - 10) / 2));
    return falloff * (1 - shot.shadowDepth * band);
}

// Reflectance of the sheet, drawn at kSheetPixelsPerMm with area-sampled strokes.
struct SheetPicture {
    outlines::Picture coverage;  // 255 paper, 0 fully inked

    double At(double xMm, double yMm) const {
        // Pixel k has its centre at k + 0.5, hence the half subtracted: 0 mm falls at 199.5,
        // midway between pixels 199 and 200. InSheetPixels uses the same mapping for drawing; if
        // only one changed, the lines would shift against the true positions.
        const double x = (xMm + kMarginMm) * kSheetPixelsPerMm - 0.5;
        const double y = (yMm + kMarginMm) * kSheetPixelsPerMm - 0.5;
        const int w = coverage.width, h = coverage.height;
        // Interpolation reads the pixel to the right and the row below, so the last column and row
        // are excluded. Everything outside the drawing counts as blank paper, and the negated test
        // sends NaN there too.
        if (!(x >= 0 && y >= 0 && x < w - 1 && y < h - 1)) return kPaper;
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const double fx = x - x0, fy = y - y0;
        const std::uint8_t* p = &coverage.grey[static_cast<std::size_t>(y0) * w + x0];
        const double top = p[0] + fx * (p[1] - p[0]);
        const double bottom = p[w] + fx * (p[w + 1] - p[w]);
        const double paper = (top + fy * (bottom - top)) / 255;
        // Maps coverage linearly between the two reflectances: 255 gives 0.92, 0 gives 0.10, and a
        // half-covered 127.5 gives 0.51.
        return kInk + (kPaper - kInk) * paper;
    }
};

outlines::Curve InSheetPixels(const outlines::Curve& mm) {
    outlines::Curve c;
    c.reserve(mm.size());
    for (const vf::PicturePoint& p : mm)
        c.push_back({(p.x + kMarginMm) * kSheetPixelsPerMm - 0.5,
                     (p.y + kMarginMm) * kSheetPixelsPerMm - 0.5});
    return c;
}

SheetPicture DrawSheet(const Sheet& sheet, double lineWidthMm) {
    // 200 + 2 * 20 mm at 10 pixels a millimetre makes 2400 x 1900 pixels; the default 0.5 mm line
    // is 5 pixels wide.
    const int w = static_cast<int>((kFrameWidthMm + 2 * kMarginMm) * kSheetPixelsPerMm);
    const int h = static_cast<int>((kFrameHeightMm + 2 * kMarginMm) * kSheetPixelsPerMm);
    const double line = lineWidthMm * kSheetPixelsPerMm;
    const outlines::Curve frame = {
        {0, 0}, {kFrameWidthMm, 0}, {kFrameWidthMm, kFrameHeightMm}, {0, kFrameHeightMm}};
    SheetPicture s{outlines::Stroke(InSheetPixels(frame), w, h, line, 255, 0)};
    outlines::AddStroke(s.coverage, InSheetPixels(sheet.rib), line, 0, true);
    outlines::AddStroke(s.coverage, InSheetPixels(sheet.former), line, 0, true);
    return s;
}

// Separable Gaussian: rows into `pass`, then columns back into `values`, so neither pass reads
// what it has already overwritten. A sigma that is zero, negative or NaN leaves the values alone.
// Clamped indices repeat the border pixels, which keeps the edges from darkening.
void Blur(std::vector<double>& values, int w, int h, double sigma) {
    if (!(sigma > 0)) return;
    // The kernel is cut at three sigmas, rounded up: sigma 0.7 gives r = 3 and seven weights.
    const int r = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> kernel(static_cast<std::size_t>(2 * r + 1));
    double sum = 0;
    for (int k = -r; k <= r; ++k) sum += kernel[k + r] = std::exp(-k * k / (2 * sigma * sigma));
    // Weights summing to 1 keep a flat area at its level despite the cut tails.
    for (double& k : kernel) k /= sum;
    std::vector<double> pass(values.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int k = -r; k <= r; ++k)
                v += kernel[k + r] *
                     values[static_cast<std::size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
            pass[static_cast<std::size_t>(y) * w + x] = v;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int k = -r; k <= r; ++k)
                v += kernel[k + r] *
                     pass[static_cast<std::size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
            values[static_cast<std::size_t>(y) * w + x] = v;
        }
}

// Leading edge at 0, trailing edge at (1000, 0): the trailing edge the first point, the
// leading edge the point farthest from it.
outlines::Curve Normalised(const outlines::Curve& rib, double* chord) {
    const vf::PicturePoint te = rib.front();
    vf::PicturePoint le = te;
    for (const vf::PicturePoint& p : rib)
        if (std::hypot(p.x - te.x, p.y - te.y) > std::hypot(le.x - te.x, le.y - te.y)) le = p;
    *chord = std::hypot(le.x - te.x, le.y - te.y);
    // (c, s) is the unit vector from leading to trailing edge; rotating by its negative angle lays
    // the chord on the x axis, and 1000 / chord removes the size.
    const double c = (te.x - le.x) / *chord, s = (te.y - le.y) / *chord;
    outlines::Curve n;
    for (const vf::PicturePoint& p : rib) {
        const double x = p.x - le.x, y = p.y - le.y;
        n.push_back({(c * x + s * y) * 1000 / *chord, (-s * x + c * y) * 1000 / *chord});
    }
    return n;
}

}  // namespace

Figures Measure(const Sheet& sheet, const outlines::Curve& ribMm, const outlines::Curve& formerMm) {
    Figures f;
    double trueChord = 0;
    const outlines::Curve truth = Normalised(sheet.rib, &trueChord);
    const outlines::Curve traced = Normalised(ribMm, &f.chordMm);
    // Each rib is scaled by its own chord, so this figure sees shape only: shift, rotation and
    // size errors drop out, and size shows in chordMm instead. Dividing by 1000 turns the
    // normalised units into chords.
    f.ribRms = outlines::Measure(truth, traced).rms / 1000;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const vf::PicturePoint& p : formerMm) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    f.formerWidthMm = maxX - minX;
    f.formerHeightMm = maxY - minY;
    return f;
}

Sheet TheSheet() {
    Sheet sheet;
    sheet.chordMm = 160;
    sheet.rib = outlines::Naca("2412", sheet.chordMm);
    // Adding 100 - 160 / 2 = 20 centres a chord that starts at x = 0 in the 200 mm frame.
    for (vf::PicturePoint& p : sheet.rib) p = {p.x + 100 - sheet.chordMm / 2, p.y + 45};
    sheet.formerWidthMm = 50;
    sheet.formerHeightMm = 64;
    sheet.former = outlines::Superellipse(sheet.formerWidthMm / 2, sheet.formerHeightMm / 2, 3.5);
    for (vf::PicturePoint& p : sheet.former) p = {p.x + 100, p.y + 103};
    return sheet;
}

Photo TakePhoto(const Shot& shot) {
    Photo photo;
    photo.sheet = TheSheet();
    Camera camera;
    camera.tilt = shot.tiltDegrees * kPi / 180;
    camera.roll = shot.rollDegrees * kPi / 180;
    // At the sheet's centre the depth equals `distance`, so this focal length gives exactly
    // pixelsPerMm there; nearer parts come out larger, farther ones smaller.
    camera.focal = shot.pixelsPerMm * camera.distance;
    // The photo holds the frame and a little of the sheet round it.
    constexpr double kSeenMm = 8;
    // cx and cy are still 0 here, so the extent is relative to the axis. Four corners suffice
    // because perspective keeps straight edges straight while the sheet is in front of the camera.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (double x : {-kSeenMm, kFrameWidthMm + kSeenMm})
        for (double y : {-kSeenMm, kFrameHeightMm + kSeenMm}) {
            const vf::PicturePoint p = camera.ToPhoto(x, y);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    // Whole-pixel shift that puts the smallest x between 0 and 1; the extra pixel in w and h makes
    // room for that fraction. It must be set before any ToSheet call and before the frame corners
    // are projected.
    camera.cx = -std::floor(minX);
    camera.cy = -std::floor(minY);
    const int w = static_cast<int>(std::ceil(maxX - minX)) + 1;
    const int h = static_cast<int>(std::ceil(maxY - minY)) + 1;

    const SheetPicture sheet = DrawSheet(photo.sheet, shot.lineWidthMm);
    // Each photo pixel gathers the light of 3 x 3 points of the sheet it sees.
    constexpr int kSub = 3;
    std::vector<double> light(static_cast<std::size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            double sum = 0;
            for (int sj = 0; sj < kSub; ++sj)
                for (int si = 0; si < kSub; ++si) {
                    // Samples sit at 1/6, 1/2 and 5/6 of the pixel, whose area runs from i to i +
                    // 1 in camera positions.
                    const vf::PicturePoint q =
                        camera.ToSheet(i + (si + 0.5) / kSub, j + (sj + 0.5) / kSub);
                    sum += sheet.At(q.x, q.y) * Light(shot, q.x, q.y);
                }
            light[static_cast<std::size_t>(j) * w + i] = 255 * sum / (kSub * kSub);
        }
    // Blurring works on unrounded light and comes before the grain, so the grain stays independent
    // from pixel to pixel.
    Blur(light, w, h, shot.blurSigma);
    std::mt19937 rng(shot.seed);
    std::normal_distribution<double> grain(0, shot.grainSigma);
    photo.picture = {w, h, std::vector<std::uint8_t>(light.size())};
    // One draw for each pixel in row order, so changing the loop order changes the picture for a
    // given seed.
    for (std::size_t k = 0; k < light.size(); ++k)
        photo.picture.grey[k] =
            static_cast<std::uint8_t>(std::clamp(std::lround(light[k] + grain(rng)), 0L, 255L));
    if (shot.jpegQuality > 0) CompressAsJpeg(photo.picture, shot.jpegQuality);

    const double corners[4][2] = {
        {0, 0}, {kFrameWidthMm, 0}, {kFrameWidthMm, kFrameHeightMm}, {0, kFrameHeightMm}};
    for (int k = 0; k < 4; ++k) {
        const vf::PicturePoint p = camera.ToPhoto(corners[k][0], corners[k][1]);
        photo.frame[static_cast<std::size_t>(k)] = {p.x - 0.5, p.y - 0.5};  // pixel centres
    }
    return photo;
}

scripted::RgbImage ImageOf(const outlines::Picture& picture) {
    scripted::RgbImage image{picture.width, picture.height, {}};
    image.pixels.reserve(picture.grey.size());
    // Copies the grey level into three bytes: 0x80 becomes 0x808080.
    for (std::uint8_t g : picture.grey) image.pixels.push_back(g * 0x010101u);
    return image;
}

std::string PgmBytes(const outlines::Picture& picture) {
    std::string bytes =
        "P5\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    // Raw bytes follow the header's single newline, row by row. They may include zeros, so callers
    // must go by the string's size, not a terminator.
    bytes.append(picture.grey.begin(), picture.grey.end());
    return bytes;
}

void CompressAsJpeg(outlines::Picture& picture, int quality) {
    // The luminance table of the JPEG standard (Annex K), in row order.
    static constexpr std::array<int, 64> kLuminance = {
        16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
        14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
        18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    // Keeps 0 and negative values out of the division below.
    quality = std::clamp(quality, 1, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<double, 64> step{};
    // At quality 80 the scale is 40, so the first entry becomes (16 * 40 + 50) / 100 = 6. Quality
    // 50 leaves the table as it is; at 100 the scale is 0 and the lower bound makes each step 1,
    // so the division by the step stays defined.
    for (int k = 0; k < 64; ++k) step[k] = std::clamp((kLuminance[k] * scale + 50) / 100, 1, 255);
    std::array<std::array<double, 8>, 8> basis{};  // basis[u][x]
    for (int u = 0; u < 8; ++u)
        for (int x = 0; x < 8; ++x)
            basis[u][x] = (u == 0 ? std::sqrt(0.125) : 0.5) * std::cos((2 * x + 1) * u * kPi / 16);
    const int w = picture.width, h = picture.height;
    auto at = [&](int x, int y) -> std::uint8_t& {
        return picture.grey[static_cast<std::size_t>(y) * w + x];
    };
    for (int by = 0; by < h; by += 8)
        for (int bx = 0; bx < w; bx += 8) {
            // Edge blocks repeat their last row and column, as encoders pad them.
            double block[8][8], rows[8][8], coefficients[8][8];
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    block[y][x] = at(std::min(bx + x, w - 1), std::min(by + y, h - 1)) - 128.0;
            for (int y = 0; y < 8; ++y)
                for (int u = 0; u < 8; ++u) {
                    double v = 0;
                    for (int x = 0; x < 8; ++x) v += basis[u][x] * block[y][x];
                    rows[y][u] = v;
                }
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u) {
                    double c = 0;
                    for (int y = 0; y < 8; ++y) c += basis[v][y] * rows[y][u];
                    const double q = step[static_cast<std::size_t>(v * 8 + u)];
                    // The loss happens here: with step 6, a coefficient of 584 becomes 97 * 6 =
                    // 582, and one below 3 in size vanishes.
                    coefficients[v][u] = std::round(c / q) * q;
                }
            for (int y = 0; y < 8; ++y)
                for (int u = 0; u < 8; ++u) {
                    double r = 0;
                    for (int v = 0; v < 8; ++v) r += basis[v][y] * coefficients[v][u];
                    rows[y][u] = r;
                }
            // Only pixels inside the picture are written back; the padded ones are dropped.
            for (int y = 0; y < 8 && by + y < h; ++y)
                for (int x = 0; x < 8 && bx + x < w; ++x) {
                    double g = 128;
                    for (int u = 0; u < 8; ++u) g += basis[u][x] * rows[y][u];
                    at(bx + x, by + y) =
                        static_cast<std::uint8_t>(std::clamp(std::lround(g), 0L, 255L));
                }
        }
}

}  // namespace photos
