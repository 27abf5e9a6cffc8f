// Accuracy and speed of the accurate tracing, on scans rendered from analytic outlines
// (NACA 0012, 2412, 4415, 23012 and a superellipse former) at chords of 400, 900 and 1800
// pixels and lines 1, 2, 3 and 5 pixels wide, clean and as scanned (noise, JPEG at quality
// 75, a skew of up to 2 degrees). Each case is traced three ways in the same run: the
// accurate tracing on the grey levels; the chaining of the black pixels (ScanBand then
// ChainOutline on a window surface showing the black-and-white picture); and potrace on
// the same black-and-white picture, taking the middle of its outer and inner contours.
// Distances are from the true centreline, in pixels: RMS and largest over the traced
// points, and the share of the true outline within 1 pixel of the traced polyline, and the
// steps of the traced loop that run backwards along the outline by more than 1 pixel.
// Then large plans on graph paper as a builder's flatbed gives them (chords of 1200 and 1800
// pixels, a 3 pixel line over blue squares of 8 to 12 pixels with heavier lines every fifth,
// drawn at 4 times the size and reduced with Lanczos or box filtering, colour noise, PNG and
// JPEG at quality 70, the drawing or the whole sheet askew by up to 2 degrees), traced by
// the accurate tracing alone after one click on the line.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/picture.h"
#include "model/view_transform.h"
#include "recognition/accurate_tracing.h"
#include "recognition/outline_recognition.h"
#include "render/surface.h"
#include "run_times.h"
#include "support/outline_pictures.h"

namespace {

using outlines::Curve;

// One row of the accuracy table. The shape is either "former", which draws a superellipse, or the
// digits of a NACA section. Lengths are in pixels, the skew in degrees.
struct Case {
    std::string shape;
    double chord = 0, lineWidth = 0, skew = 0;
    bool scanned = false;
};

// The true centreline and the picture drawn from it share one pixel frame, so a traced point can
// be measured against the truth without any conversion.
struct Scan {
    Curve truth;
    outlines::Picture picture;
};

// Writes the grey picture to a JPEG in memory and reads it back over itself. Copying goes row by
// row because QImage pads its scan lines to multiples of four bytes, while the picture's rows
// follow one another without gaps.
void JpegRoundTrip(outlines::Picture& p) {
    QImage image(p.width, p.height, QImage::Format_Grayscale8);
    for (int y = 0; y < p.height; ++y)
        std::copy_n(&p.grey[static_cast<std::size_t>(y) * p.width], p.width, image.scanLine(y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 75);
    QImage back;
    back.loadFromData(bytes, "JPG");
    // The decoder chooses its own pixel format. Bringing it back to one byte a pixel is what makes
    // the copy of p.width bytes a row below correct.
    back = back.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < p.height; ++y)
        std::copy_n(back.constScanLine(y), p.width, &p.grey[static_cast<std::size_t>(y) * p.width]);
}

Scan Render(const Case& c) {
    Scan s;
    // A former of chord 400 gets half-axes of 200 and 160, so it is as wide as a section of the
    // same chord is long.
    s.truth = c.shape == "former" ? outlines::Superellipse(c.chord / 2, 0.4 * c.chord, 2.5, c.skew)
                                  : outlines::Naca(c.shape, c.chord, c.skew);
    const outlines::Frame f = outlines::FitPicture(s.truth, 30);
    s.picture = outlines::Stroke(s.truth, f.width, f.height, c.lineWidth);
    if (c.scanned) {
        // The seed comes from the case itself, 900 + 10 * 3 = 930 for a 3 pixel line at chord 900,
        // so repeated runs see the same noise. Noise goes on before the JPEG step, so that the
        // codec has to compress it too.
        outlines::AddNoise(s.picture, 6, static_cast<unsigned>(c.chord + 10 * c.lineWidth));
        JpegRoundTrip(s.picture);
    }
    return s;
}

// The one threshold behind both black-and-white rivals: level 127 is black, 128 is white. Chain
// and PotraceMiddle both use it, so they work from identical pixels.
bool Black(const outlines::Picture& p, std::size_t i) { return p.grey[i] < 128; }

// The chaining of the black pixels, as the window shows the picture at its own size.
struct Chained {
    // In picture pixels with y downwards, like the truth. Stays empty when the scan found more
    // than kMaxPoints, and then only the count is of use.
    Curve points;
    int found = 0;
};
// Paints the thresholded picture on a white surface at its own size, scans that surface for black
// pixels, turns the kept ones into model points and chains them, then brings the result back to
// picture pixels.
Chained Chain(const outlines::Picture& p) {
    vf::MonoBitmap bitmap{p.width, p.height, std::vector<std::uint8_t>(p.grey.size())};
    for (std::size_t i = 0; i < p.grey.size(); ++i) bitmap.black[i] = Black(p, i);
    vf::Surface surface;
    // The picture is placed at column 1 and row kScanMargin, so the surface needs one column more
    // than the picture, a margin above and below it, and one more row.
    const int width = p.width + 1, height = p.height + 2 * vf::kScanMargin + 1;
    vf::Resize(surface, width, height);
    vf::Fill(surface, vf::kWhite);
    vf::StretchAndBlit(surface, bitmap, 1, vf::kScanMargin, p.width, p.height);
    const vf::BandScan scan = vf::ScanBand(surface, width, height);
    Chained chained;
    chained.found = scan.found;
    // Beyond the limit the chaining is not run. The count is already stored, and PrintAccuracy
    // tests it against the same limit to print the case as refused.
    if (scan.found > vf::kMaxPoints) return chained;
    vf::ViewTransform view;
    // These offsets must equal the position given to StretchAndBlit above. Otherwise the chained
    // points would be shifted against the truth and the shift would count as tracing error.
    view.offsetX = 1;
    view.offsetY = vf::kScanMargin;
    std::vector<vf::ModelPoint> buffer;
    for (const vf::WindowPoint& w : scan.kept)
        buffer.push_back(vf::ModelFromWindow(view, w.x, w.y));
    // Model points are in thousandths of a pixel with y upwards, so (12500, -3000) becomes the
    // picture point (12.5, 3.0).
    for (const vf::ModelPoint& m : vf::ChainOutline(buffer))
        chained.points.push_back({m.x / 1000.0, -m.y / 1000.0});
    return chained;
}

// potrace's outer and inner contours of the largest shape, their middle point by point.
Curve PotraceMiddle(const outlines::Picture& p) {
    const std::string pbm = "/tmp/voliform-bench-trace.pbm",
                      json = "/tmp/voliform-bench-trace.json";
    {
        // The stream lives in its own block so that it is flushed and closed before potrace opens
        // the file.
        std::ofstream out(pbm, std::ios::binary);
        out << "P4\n" << p.width << " " << p.height << "\n";
        // Binary PBM packs eight pixels to a byte and pads a row to a whole byte: 1801 pixels take
        // (1801 + 7) / 8 = 226 bytes.
        const int rowBytes = (p.width + 7) / 8;
        std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes));
        for (int y = 0; y < p.height; ++y) {
            // The row buffer is reused and the loop below only sets bits, so without clearing it
            // the black of earlier rows would remain.
            std::fill(row.begin(), row.end(), 0);
            // The leftmost pixel is the highest bit and a set bit is black. Pixel 10 sets 0x80 >>
            // 2 = 0x20 in byte 1.
            for (int x = 0; x < p.width; ++x)
                if (Black(p, static_cast<std::size_t>(y) * p.width + x))
                    row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
            out.write(reinterpret_cast<const char*>(row.data()), rowBytes);
        }
    }
    // The unit of 100 keeps the coordinates to a hundredth of a pixel, finer than the errors being
    // compared. If the command fails the result is empty, which the table shows as "no contour
    // pair".
    if (std::system(("potrace -b geojson -u 100 -o " + json + " " + pbm).c_str()) != 0) return {};
    std::ifstream in(json);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // Each feature is a polygon: its outer ring first, then its holes, each "[[x, y], ...]".
    std::vector<Curve> rings;
    // Runs parallel to rings: true for the first ring of a feature, false for its holes. Holes
    // stand directly after their outer ring, and the search for the pair below depends on that
    // order.
    std::vector<bool> outer;
    // A small scan for this one output layout instead of a JSON parser. The text from one
    // "coordinates" key to the next belongs to one feature, and `end` keeps the ring search from
    // running into the following one.
    for (std::size_t at = s.find("\"coordinates\""); at != std::string::npos;) {
        const std::size_t next = s.find("\"coordinates\"", at + 1);
        const std::size_t end = next == std::string::npos ? s.size() : next;
        bool first = true;
        for (std::size_t r = s.find("[[", at); r != std::string::npos && r < end;
             r = s.find("[[", r)) {
            Curve ring;
            // Steps over the ring's own bracket to the bracket of its first point. The loop then
            // reads points until something other than an opening bracket follows, which is the
            // bracket that closes the ring.
            std::size_t k = r + 1;
            double x = 0, y = 0;
            while (k < end && s[k] == '[' &&
                   std::sscanf(s.c_str() + k, "[%lf, %lf]", &x, &y) == 2) {
                // potrace measures from the bottom left corner with y upwards, whereas here whole
                // numbers are pixel centres and y runs down. In a picture 100 high, the centre of
                // the top left pixel is (0.5, 99.5) there and becomes (0, 0).
                ring.push_back({x - 0.5, p.height - y - 0.5});
                k = s.find(']', k) + 1;
                while (k < end && (s[k] == ',' || s[k] == ' ')) ++k;
            }
            rings.push_back(ring);
            outer.push_back(first);
            first = false;
            r = k;
        }
        at = next;
    }
    // Shoelace formula, with the sign dropped so that the direction of a ring does not matter.
    // Only edges between successive points are summed, which is the whole outline because GeoJSON
    // rings repeat their first point at the end. An empty ring gives 0.
    auto area = [](const Curve& c) {
        double a = 0;
        for (std::size_t i = 0; i + 1 < c.size(); ++i)
            a += c[i].x * c[i + 1].y - c[i + 1].x * c[i].y;
        return std::abs(a / 2);
    };
    // rings.size() stands for "none yet". The largest outer ring is taken as the drawn line, so
    // that specks of noise are passed over.
    std::size_t best = rings.size();
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (outer[i] && (best == rings.size() || area(rings[i]) > area(rings[best]))) best = i;
    // Without a hole there is no inner contour to pair with, as when the line has a gap and its
    // black shape does not enclose the inside.
    if (best == rings.size() || best + 1 >= rings.size() || outer[best + 1]) return {};
    // The largest hole is the inside of the outline; smaller ones can be white pixels within the
    // line itself.
    std::size_t hole = best + 1;
    for (std::size_t i = best + 1; i < rings.size() && !outer[i]; ++i)
        if (area(rings[i]) > area(rings[hole])) hole = i;
    Curve middle;
    const Curve& inner = rings[hole];
    // For each outer point, finds the nearest spot on the inner ring and keeps the point halfway
    // to it. An outer point (10, 0) whose nearest inner spot is (10, 4) gives (10, 2).
    for (const auto& q : rings[best]) {
        double nearest = 1e300;
        vf::PicturePoint m;
        for (std::size_t i = 0; i + 1 < inner.size(); ++i) {
            const auto& a = inner[i];
            const auto& b = inner[i + 1];
            const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            // Position of the foot of the perpendicular along the edge, held between 0 and 1 so
            // that it stays on the edge. An edge of no length uses its start, which avoids
            // dividing by zero.
            const double t =
                len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
            const double ex = a.x + t * dx - q.x, ey = a.y + t * dy - q.y;
            if (ex * ex + ey * ey < nearest) {
                nearest = ex * ex + ey * ey;
                m = {q.x + ex / 2, q.y + ey / 2};
            }
        }
        middle.push_back(m);
    }
    return middle;
}

// A colour JPEG of `quality` and back, through Qt's codec as the program reads it.
void JpegRoundTrip(scripted::RgbImage& image, int quality) {
    // The scripted image holds red in the lowest byte, then green, then blue, while QRgb has blue
    // lowest. The channels are therefore repacked on the way in and again on the way out.
    QImage q(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            row[x] = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                          static_cast<int>((c >> 16) & 0xFF));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    q.save(&buffer, "JPG", quality);
    QImage back;
    back.loadFromData(bytes, "JPG");
    back = back.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(back.constScanLine(y));
        for (int x = 0; x < image.width; ++x) {
            image.pixels[static_cast<std::size_t>(y) * image.width + x] =
                static_cast<std::uint32_t>(qRed(row[x])) |
                static_cast<std::uint32_t>(qGreen(row[x])) << 8 |
                static_cast<std::uint32_t>(qBlue(row[x])) << 16;
        }
    }
}

// One sheet of graph paper. The drawing and the printed grid have separate skews, so that a
// drawing laid askew on straight paper can be told from a whole sheet turned on the scanner.
struct GraphCase {
    std::string shape;
    double chord = 0, skew = 0, gridSkew = 0, pitch = 10;
    outlines::Reduction reduction = outlines::Reduction::kLanczos;
    bool jpeg = false;
};

// Like Scan, with the place of the user's click on the line added, in the same picture pixels.
struct GraphScan {
    Curve truth;
    outlines::Picture picture;
    vf::PicturePoint click;
};

GraphScan RenderOnGraphPaper(const GraphCase& c) {
    GraphScan s;
    // Quarter of the chord as half-width: 1200 gives half-axes of 300 and 180, a former 600 pixels
    // wide.
    s.truth = c.shape == "former" ? outlines::Superellipse(c.chord / 4, 0.15 * c.chord, 2.5, c.skew)
                                  : outlines::Naca(c.shape, c.chord, c.skew, 200);
    outlines::GraphPaper paper;
    paper.pitch = c.pitch;
    paper.skewDegrees = c.gridSkew;
    scripted::RgbImage image = outlines::GraphPaperScanImage(
        s.truth, c.chord, paper, c.reduction, static_cast<unsigned>(c.chord + 10 * c.pitch));
    // Done on the colours, before the reduction to grey, so that the codec's losses in the blue
    // grid reach the grey picture as well.
    if (c.jpeg) JpegRoundTrip(image, 70);
    s.picture = outlines::GreyOf(image);
    // A point of the true centreline, a sixth of the way through its list, so the click lies on
    // the line itself and not on the grid.
    s.click = s.truth[s.truth.size() / 6];
    return s;
}

std::vector<GraphCase> GraphCases() {
    std::vector<GraphCase> cases;
    const double pitches[] = {8, 9, 10, 11, 12};
    const double skews[] = {1.5, -2.0, 0.7, 2.0, -1.3, 0.0, -0.4};
    // Counts through all the loops, and the skews, pitches and filters repeat after 7, 5 and 3
    // cases. Their mixtures vary that way without trying every combination: case 7 has skew 1.5
    // again, but pitch 10 where case 0 had 8. The file kind alternates in step with k, so the odd
    // cases, with the grid turned, are the JPEG ones. Reordering the loops changes which settings
    // meet.
    int k = 0;
    for (const char* shape : {"0012", "2412", "4415", "23012", "former"}) {
        for (double chord : {1200.0, 1800.0}) {
            for (bool jpeg : {false, true}) {
                GraphCase c;
                c.shape = shape;
                c.chord = chord;  // the former as wide as half of it: 600 and 900 pixels
                c.skew = skews[k % 7];
                // Every other sheet turned whole on the scanner, its grid with the drawing.
                c.gridSkew = k % 2 ? c.skew : 0;
                c.pitch = pitches[k % 5];
                c.reduction =
                    k % 3 == 2 ? outlines::Reduction::kBox : outlines::Reduction::kLanczos;
                c.jpeg = jpeg;
                cases.push_back(c);
                ++k;
            }
        }
    }
    return cases;
}

void PrintGraphPaperAccuracy() {
    std::printf(
        "tracing large graph-paper scans: rms / largest / covered within 1 px, backward "
        "steps\n");
    std::printf("%-7s %5s %5s %5s %4s %-7s %-4s | %-24s | %s\n", "outline", "chord", "skew", "grid",
                "sq", "filter", "file", "accurate tracing", "back");
    // Coverage is a share from 0 to 1 whose worst is the smallest, so it starts at 1 while the
    // distances start at 0.
    double rmsWorst = 0, largestWorst = 0, coveredWorst = 1;
    int backward = 0, untraced = 0, n = 0;
    for (const GraphCase& c : GraphCases()) {
        const GraphScan s = RenderOnGraphPaper(c);
        vf::TraceOptions options;
        options.click = s.click;
        const vf::TracedOutline t = vf::TraceCentreline(s.picture.View(), options);
        const Curve points{t.points.begin(), t.points.end()};
        const outlines::Accuracy a = outlines::Measure(s.truth, points);
        const int back = outlines::BackwardSteps(s.truth, points);
        const bool traced = t.status == vf::TraceStatus::kTraced;
        std::printf("%-7s %5.0f %5.1f %5.1f %4.0f %-7s %-4s | %6.3f %6.2f %6.2f%% | %d%s\n",
                    c.shape.c_str(), c.chord, c.skew, c.gridSkew, c.pitch,
                    c.reduction == outlines::Reduction::kBox ? "box" : "lanczos",
                    c.jpeg ? "jpeg" : "png", a.rms, a.largest, 100 * a.covered, back,
                    traced ? "" : " (no line)");
        // A case without a traced line is counted as untraced, and its measures still enter the
        // worst values below.
        ++n;
        if (!traced) ++untraced;
        rmsWorst = std::max(rmsWorst, a.rms);
        largestWorst = std::max(largestWorst, a.largest);
        coveredWorst = std::min(coveredWorst, a.covered);
        backward += back;
    }
    std::printf(
        "tracing graph paper worst rms %.3f (aim 0.25), worst largest distance %.3f px "
        "(aim under 1), worst coverage %.2f%% (aim 100%%), %d of %d untraced\n",
        rmsWorst, largestWorst, 100 * coveredWorst, untraced, n);
    std::printf("tracing graph paper backward steps %d (aim 0, over %d cases)\n", backward, n);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    const double skews[] = {0.7, -1.3, 2.0, -0.4};
    // Moves on for scanned cases only. There are four widths and four skews, so a width keeps its
    // skew throughout: 1 pixel gets 0.7, 2 gets -1.3, 3 gets 2.0 and 5 gets -0.4.
    int k = 0;
    for (const char* shape : {"0012", "2412", "4415", "23012", "former"})
        for (double chord : {400.0, 900.0, 1800.0})
            for (double width : {1.0, 2.0, 3.0, 5.0})
                for (bool scanned : {false, true})
                    cases.push_back({shape, chord, width, scanned ? skews[k++ % 4] : 0.0, scanned});
    return cases;
}

void PrintAccuracy() {
    std::printf(
        "tracing accuracy, pixels from the true centreline: rms / largest / covered within 1 px\n");
    std::printf("%-7s %5s %2s %-5s | %-24s | %-24s | %-24s\n", "outline", "chord", "w", "scan",
                "accurate tracing", "black-pixel chaining", "potrace middle");
    // The rivals do not give a result for every case. The two "Where" sums add up our error over
    // just the cases a rival managed, so that each ratio compares the same pictures.
    double ours = 0, chained = 0, oursWhereChained = 0, potrace = 0, oursWherePotrace = 0;
    double oursCleanWorst = 0, oursScanWorst = 0, largestWorst = 0, coveredWorst = 1;
    int n = 0, nChained = 0, nPotrace = 0, backward = 0;
    auto cell = [](const outlines::Accuracy& a) {
        char text[64];
        std::snprintf(text, sizeof text, "%6.3f %6.2f %6.2f%%", a.rms, a.largest, 100 * a.covered);
        return std::string(text);
    };
    for (const Case& c : AllCases()) {
        const Scan s = Render(c);
        const vf::TracedOutline t = vf::TraceCentreline(s.picture.View(), {});
        const outlines::Accuracy a = outlines::Measure(s.truth, {t.points.begin(), t.points.end()});
        backward += outlines::BackwardSteps(s.truth, {t.points.begin(), t.points.end()});
        const Chained chain = Chain(s.picture);
        const Curve middle = PotraceMiddle(s.picture);
        // The 6000 is written out in the text while the test below uses kMaxPoints; the two have
        // to be kept in step.
        std::string chainCell = "refused (" + std::to_string(chain.found) + " px > 6000)";
        if (chain.found <= vf::kMaxPoints) {
            const outlines::Accuracy b = outlines::Measure(s.truth, chain.points, false);
            chainCell = cell(b);
            chained += b.rms;
            oursWhereChained += a.rms;
            ++nChained;
        }
        std::string potraceCell = "no contour pair";
        if (!middle.empty()) {
            const outlines::Accuracy m = outlines::Measure(s.truth, middle);
            potraceCell = cell(m);
            potrace += m.rms;
            oursWherePotrace += a.rms;
            ++nPotrace;
        }
        std::printf("%-7s %5.0f %2.0f %-5s | %-24s | %-24s | %-24s\n", c.shape.c_str(), c.chord,
                    c.lineWidth, c.scanned ? "scan" : "clean",
                    t.status == vf::TraceStatus::kTraced ? cell(a).c_str() : "no line",
                    chainCell.c_str(), potraceCell.c_str());
        ours += a.rms;
        ++n;
        if (c.lineWidth >= 2)
            (c.scanned ? oursScanWorst : oursCleanWorst) =
                std::max(c.scanned ? oursScanWorst : oursCleanWorst, a.rms);
        largestWorst = std::max(largestWorst, a.largest);
        coveredWorst = std::min(coveredWorst, a.covered);
    }
    std::printf("tracing worst rms clean 2-5 px %.3f (aim 0.1), scanned 2-5 px %.3f (aim 0.25)\n",
                oursCleanWorst, oursScanWorst);
    std::printf(
        "tracing worst largest distance %.3f px (aim under 1), worst coverage %.2f%% (aim 100%%)\n",
        largestWorst, 100 * coveredWorst);
    std::printf("tracing mean rms %.4f over %d cases\n", ours / n, n);
    std::printf("tracing backward steps %d (aim 0, over %d cases)\n", backward, n);
    // Above 1 means the accurate tracing lies closer to the truth. The tiny floor keeps the
    // division defined when the rival traced nothing.
    std::printf("tracing rms ratio %.2f (chaining rms over ours, %d cases it traced)\n",
                chained / std::max(oursWhereChained, 1e-9), nChained);
    std::printf("tracing potrace-rms ratio %.2f (potrace middle rms over ours, %d cases)\n",
                potrace / std::max(oursWherePotrace, 1e-9), nPotrace);
}

// Speed: an 1800-pixel chord scan, 1 pixel lines (the chaining refuses wider ones there).
const Scan& SpeedScan() {
    // Rendered once and shared by AccurateTracing and BlackPixelChaining, so the speed ratio
    // compares the two on the same picture.
    static const Scan s = Render({"2412", 1800, 1, 1.3, true});
    return s;
}

void AccurateTracing(benchmark::State& state) {
    for (auto _ : state) {
        auto t = vf::TraceCentreline(SpeedScan().picture.View(), {});
        benchmark::DoNotOptimize(t.points.data());
    }
}
// Times the whole of Chain, including the thresholding and the painting of the window surface, not
// the scan and chaining alone.
void BlackPixelChaining(benchmark::State& state) {
    for (auto _ : state) {
        auto c = Chain(SpeedScan().picture);
        benchmark::DoNotOptimize(c.points.data());
    }
}
void AccurateTracingWide(benchmark::State& state) {
    // The library may call this function several times while it settles the number of iterations.
    // Being static, the scan is rendered once, and before the timed loop.
    static const Scan s = Render({"2412", 1800, 5, 1.3, true});
    for (auto _ : state) {
        auto t = vf::TraceCentreline(s.picture.View(), {});
        benchmark::DoNotOptimize(t.points.data());
    }
}
// main looks the times up by these function names and prints them as milliseconds, so a change of
// name or unit here has to be made there too.
BENCHMARK(AccurateTracing)->Unit(benchmark::kMillisecond);
BENCHMARK(AccurateTracingWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BlackPixelChaining)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The timings run before the accuracy tables, and the summary lines come last.
    const auto times = bench::RunAndCollectTimes(argc, argv);
    PrintAccuracy();
    PrintGraphPaperAccuracy();
    // at() throws when a name is absent, so a command-line filter has to leave these benchmarks in
    // for the summary to be printed.
    const double ours = times.at("AccurateTracing"), theirs = times.at("BlackPixelChaining");
    std::printf(
        "tracing 1800 px chord scan: %.1f ms (1 px line), %.1f ms (5 px line); aim under 100 ms\n",
        ours, times.at("AccurateTracingWide"));
    // Below 1 the accurate tracing is the faster: 30 ms against 60 ms prints 0.50.
    std::printf(
        "tracing speed ratio %.2f (accurate tracing time over the chaining's, same picture)\n",
        ours / theirs);
    return 0;
}
