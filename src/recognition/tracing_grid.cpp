#include "recognition/tracing_grid.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace vf::tracing {
namespace {

// What a grid line's pixel is kept for.
constexpr std::uint8_t kCrossed = 1;  // the outline crosses the band there
constexpr std::uint8_t kTouched = 2;  // the outline runs along in the band: the grid's and its ink

// Marks in `keep` the pixels of a band where the outline crosses it: between a stretch where
// ink that is no grid line touches one side of the band and one where it touches the other
// side, the stroke runs straight across. Cutting the whole band would leave the outline in two
// pieces far apart where it crosses at a shallow angle, which no closing can bridge; the fill
// gives back the outline's own stretch inside the band.
void KeepCrossings(const Ink& ink, const std::vector<std::uint8_t>& grid, const Band& band,
                   bool tangents, double shallowestDegrees, std::vector<std::uint8_t>& keep) {
    struct Run {
        int from = 0, to = 0;
    };
    auto touching = [&](int k) {
        std::vector<Run> runs;
        for (int u = 0; u < band.along; ++u) {
            const int v = band.V(u, k);
            if (!band.Inside(u, v) || !ink.mask[band.Pixel(u, v)] || grid[band.Pixel(u, v)])
                continue;
            if (!runs.empty() && runs.back().to >= u - 1)
                runs.back().to = u;
            else
                runs.push_back({u, u});
        }
        return runs;
    };
    const std::vector<Run> before = touching(band.first - 1), after = touching(band.last + 1);
    // Down to this angle with the band; shallower strokes run along it.
    const double shallowest = shallowestDegrees * kPi / 180;
    const int span = band.last - band.first + 2;  // from one side to the other
    const double reach = span / std::tan(shallowest);
    auto fill = [&](const Run& a, const Run& b, bool across) {
        if (std::abs((a.from + a.to) - (b.from + b.to)) > 2 * reach) return;
        for (int k = band.first; k <= band.last; ++k) {
            // Across, the stroke's stretch goes from one run to the other as it crosses;
            // along, it dips into the band between them: all of the band there is kept.
            const double f = across ? static_cast<double>(k - band.first + 1) / span : 0;
            const int from = static_cast<int>(std::floor(a.from + f * (b.from - a.from)));
            const int to =
                across ? static_cast<int>(std::ceil(a.to + f * (b.to - a.to))) : b.to + 1;
            for (int u = std::max(0, from); u <= std::min(band.along - 1, to); ++u) {
                const int v = band.V(u, k);
                if (band.Inside(u, v) && ink.mask[band.Pixel(u, v)])
                    keep[band.Pixel(u, v)] |= across ? kCrossed : kTouched;
            }
        }
    };
    for (const Run& a : before) {
        for (const Run& b : after) fill(a, b, true);
    }
    if (tangents) {
        // A stroke that touches the band, dipping into it and coming back out on the same
        // side, leaves two stretches next to each other on that side.
        for (const std::vector<Run>* side : {&before, &after}) {
            for (std::size_t i = 0; i + 1 < side->size(); ++i)
                fill((*side)[i], (*side)[i + 1], false);
        }
    }
}

std::vector<Band> FindGridLines(const Ink& ink, const GridParameters& p) {
    const int w = ink.width, h = ink.height;
    // A grid is often printed light: its thin lines are counted down to a fainter darkness
    // than the ink's, where they are whole.
    std::vector<std::uint8_t> faintInk(ink.mask.size());
    const float faint = std::max(p.faintShare * ink.threshold, p.faintNoise * ink.noise);
    for (std::size_t i = 0; i < faintInk.size(); ++i) faintInk[i] = ink.dark[i] > faint;
    std::vector<Band> bands;
    for (int vertical = 0; vertical < 2; ++vertical) {
        // The ink no line found so far explains; the lines across keep theirs, as they cut
        // these lines only where they cross.
        std::vector<std::uint8_t> left = faintInk;
        Band band;
        band.vertical = vertical != 0;
        band.width = w;
        band.along = vertical ? h : w;
        band.across = vertical ? w : h;
        const int along = band.along, across = band.across;
        // The slopes tried, close enough on a long page that a line's thin band keeps its
        // votes together from end to end.
        const double widest = p.slopeSteps * p.slopeStep * kPi / 180;
        const double step = std::min(p.slopeStep * kPi / 180, 2 * p.endDrift / along);
        const int steps = static_cast<int>(std::ceil(widest / step - 1e-9));
        const int angles = 2 * steps + 1;
        std::vector<double> slope(static_cast<std::size_t>(angles));
        for (int a = 0; a < angles; ++a)
            slope[static_cast<std::size_t>(a)] = std::tan((a - steps) * widest / steps);
        const int minimum = std::max(p.fewestVotes, along * p.shortestPercent / 100);
        band.margin = static_cast<int>(along * p.marginShare) + p.marginPixels;
        const int bins = across + 2 * band.margin;
        std::vector<std::uint8_t> rejected(static_cast<std::size_t>(angles) * bins, 0);
        // Each ink pixel votes once for every line through it; a line found takes its votes
        // back, so that the next round finds the next line.
        std::vector<int> count(static_cast<std::size_t>(angles) * bins, 0);
        auto vote = [&](int u, int v, int by) {
            for (int a = 0; a < angles; ++a) {
                const int bin =
                    RoundHalfUp(v - u * slope[static_cast<std::size_t>(a)]) + band.margin;
                if (bin >= 0 && bin < bins) count[static_cast<std::size_t>(a) * bins + bin] += by;
            }
        };
        for (int u = 0; u < along; ++u) {
            for (int v = 0; v < across; ++v) {
                if (left[band.Pixel(u, v)]) vote(u, v, 1);
            }
        }
        const int rounds = p.rounds + across / p.pixelsPerRound;
        for (int round = 0; round < rounds; ++round) {
            Index at = -1;
            for (std::size_t i = 0; i < count.size(); ++i) {
                if (!rejected[i] && (at < 0 || count[i] > count[static_cast<std::size_t>(at)]))
                    at = static_cast<Index>(i);
            }
            if (at < 0 || count[static_cast<std::size_t>(at)] < minimum) break;
            const int angle = static_cast<int>(at / bins), centre = static_cast<int>(at % bins);
            band.slope = slope[static_cast<std::size_t>(angle)];
            // The line's own width: neighbouring offsets that are nearly as full.
            int low = centre, high = centre;
            auto full = [&](int bin) {
                const std::size_t i = static_cast<std::size_t>(angle) * bins + bin;
                return !rejected[i] && count[i] * p.neighbourVotesDivisor >= minimum;
            };
            while (low > 0 && full(low - 1) && centre - low < p.halfWidth) --low;
            while (high < bins - 1 && full(high + 1) && high - centre < p.halfWidth) ++high;
            band.first = low;
            band.last = high;
            int first = along, last = -1;
            band.ForEachPixel([&](int u, int v) {
                if (!left[band.Pixel(u, v)]) return;
                first = std::min(first, u);
                last = u;
            });
            // A grid reaches the edges of the picture; on a page turned straight in a
            // program, the edges of the page, short of the picture's corners by the skew
            // times its width. The skew is then known from lines already found: one
            // across, or two along.
            int alike = 0;
            for (const Band& found : bands) {
                const double same = found.vertical == band.vertical ? found.slope : -found.slope;
                if (std::abs(same - band.slope) < p.sameSkew)
                    alike += found.vertical == band.vertical ? 1 : 2;
            }
            const int reach =
                along * p.edgeGapPercent / 100 + p.edgeGapPixels +
                (alike >= 2 ? static_cast<int>(std::abs(band.slope) * across) + p.skewGapPixels
                            : 0);
            if (first > reach || last < along - 1 - reach) {
                rejected[static_cast<std::size_t>(at)] = 1;
                continue;
            }
            band.first = low - p.fringe;
            band.last = high + p.fringe;
            band.ForEachPixel([&](int u, int v) {
                if (!left[band.Pixel(u, v)]) return;
                left[band.Pixel(u, v)] = 0;
                vote(u, v, -1);
            });
            bands.push_back(band);
        }
    }
    return bands;
}

std::optional<double> LineOverGridLevel(const Ink& ink, const std::vector<std::uint8_t>& grid,
                                        const std::vector<Band>& bands, const GridParameters& p) {
    // The grid's darkness: the darkest pixel across each of its lines, at each position
    // along it; the line lies on the grid over much less than half of its length.
    std::vector<float> gridDark, lineDark;
    for (const Band& band : bands) {
        for (int u = 0; u < band.along; ++u) {
            float darkest = 0;
            for (int k = band.first; k <= band.last; ++k) {
                const int v = band.V(u, k);
                if (band.Inside(u, v)) darkest = std::max(darkest, ink.dark[band.Pixel(u, v)]);
            }
            gridDark.push_back(darkest);
        }
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (ink.mask[i] && !grid[i]) lineDark.push_back(ink.dark[i]);
    }
    if (gridDark.empty() || lineDark.empty()) return std::nullopt;
    // The line's fully covered pixels, past its anti-aliased edges.
    const double gridFull = Percentile(gridDark, p.gridPercentile),
                 lineFull = Percentile(lineDark, p.linePercentile);
    const double apart = lineFull - gridFull;
    // Told apart on the few pixels along the grid line that are averaged, where the grid
    // is the same.
    const double samples = 2 * p.sampleRadius + 1;
    if (apart <= p.apartNoise * ink.noise / std::sqrt(samples) || apart <= p.apartShare * lineFull)
        return std::nullopt;
    return (gridFull + lineFull) / 2;
}

}  // namespace

Grid FindGrid(const Ink& ink, const GridParameters& p) {
    Grid grid;
    grid.bands = FindGridLines(ink, p);
    if (grid.bands.size() >= p.fewestForSkew) {
        // A grid's lines share one skew: a band far off it is a stretch of the outline lined
        // up with pieces of several faint lines, and cutting it would take the outline's
        // edge along there.
        auto skew = [](const Band& b) { return b.vertical ? -b.slope : b.slope; };
        std::vector<float> skews;
        for (const Band& b : grid.bands) skews.push_back(static_cast<float>(skew(b)));
        const double common = Percentile(skews, 0.5);
        std::erase_if(grid.bands,
                      [&](const Band& b) { return std::abs(skew(b) - common) > p.sameSkew; });
    }
    if (grid.bands.empty()) return grid;
    grid.pixels.assign(ink.mask.size(), 0);
    for (const Band& band : grid.bands)
        band.ForEachPixel([&](int u, int v) { grid.pixels[band.Pixel(u, v)] = 1; });
    grid.lineOver = LineOverGridLevel(ink, grid.pixels, grid.bands, p);
    return grid;
}

void MeasureGridAgain(Grid& grid, const Ink& ink, const GridParameters& p) {
    if (grid.bands.empty()) return;
    grid.lineOver = LineOverGridLevel(ink, grid.pixels, grid.bands, p);
}

Ink WithoutGridLines(const Ink& ink, const Grid& grid, bool tangents, const GridParameters& p) {
    Ink out = ink;
    if (grid.bands.empty()) return out;
    std::vector<std::uint8_t> keep(ink.mask.size(), 0);
    if (grid.lineOver) {
        for (const Band& band : grid.bands) {
            for (int u = 0; u < band.along; ++u) {
                for (int k = band.first; k <= band.last; ++k) {
                    const int v = band.V(u, k);
                    if (!band.Inside(u, v) || !ink.mask[band.Pixel(u, v)]) continue;
                    double sum = 0;
                    int count = 0;
                    for (int du = -p.sampleRadius; du <= p.sampleRadius; ++du) {
                        const int uu = u + du, vv = band.V(uu, k);
                        if (!band.Inside(uu, vv)) continue;
                        sum += ink.dark[band.Pixel(uu, vv)];
                        ++count;
                    }
                    if (sum > *grid.lineOver * count) keep[band.Pixel(u, v)] = kCrossed;
                }
            }
        }
    }
    for (const Band& band : grid.bands)
        KeepCrossings(ink, grid.pixels, band, tangents && !grid.lineOver, p.shallowestCrossing,
                      keep);
    for (std::size_t i = 0; i < grid.pixels.size(); ++i) {
        if (grid.pixels[i] && !keep[i]) {
            out.mask[i] = 0;
            out.dark[i] = 0;
        }
    }
    if (tangents && !grid.lineOver) {
        out.unsure.resize(keep.size());
        for (std::size_t i = 0; i < keep.size(); ++i) out.unsure[i] = (keep[i] & kTouched) != 0;
    }
    return out;
}

}  // namespace vf::tracing
