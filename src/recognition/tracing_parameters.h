// Every tunable of the accurate tracing, one group for each stage, with its default. The
// defaults were set on scans of airfoils and formers drawn 1 to 8 pixels wide, clean and
// noisy, on plain paper and on graph paper; a caller changes them only to study a scan.
// Units: "pixels" are picture pixels, "noise" is the spread of the paper's darkness.
#pragma once

#include <cstddef>

namespace vf::tracing {

// Telling ink from paper.
struct InkParameters {
    // Pixels, 32: side of the blocks whose median grey is the paper level. Smaller follows
    // shading more closely, but a block that ink fills reads as paper.
    int paperBlock = 32;
    // Pixels, 7: one pixel in this many is sampled for the paper's noise.
    int noiseSampleStep = 7;
    // Times, 4: darkness in a shadow is raised by the paper's light there over the page's,
    // at most this much, so that a black blot or the table round a photo stays what it is.
    float largestGain = 4.0f;
    // Darkness, 24, and noise, 6: darker than both is plainly ink, the pixels that measure
    // the ink's contrast.
    float strongFloor = 24.0f;
    float strongNoise = 6.0f;
    // Pixels, 8: with fewer plainly inked pixels the picture holds no ink at all.
    std::size_t fewestStrongPixels = 8;
    // Share, 0.75: the ink's contrast is this percentile of the plainly inked pixels, the
    // fully covered ones rather than the anti-aliased edges.
    double contrastPercentile = 0.75;
    // Share of the contrast, 0.4, and noise, 4: the ink threshold is the larger of the two.
    // Lower keeps more of a faint line and more of the paper's grain.
    double thresholdShare = 0.4;
    double thresholdNoise = 4.0;
};

// Finding the long straight lines of graph paper and taking them out.
struct GridParameters {
    // Steps each side of level, 15, of degrees, 0.2: the slopes tried, up to 3 degrees of
    // skew either way.
    int slopeSteps = 15;
    double slopeStep = 0.2;
    // Pixels, 1: on a page so long that a line's ends would drift farther than this from
    // the nearest slope tried, the slopes are tried closer together.
    double endDrift = 1.0;
    // Share of the ink threshold, 0.5, and noise, 3: a grid printed light is counted from
    // this darkness, where its thin lines are whole.
    float faintShare = 0.5f;
    float faintNoise = 3.0f;
    // Pixels, 60, and percent of the picture's length, 80: the least votes of a grid line.
    // No stretch of an outline is straight over most of the page.
    int fewestVotes = 60;
    int shortestPercent = 80;
    // Share of the length, 0.06, plus pixels, 2: room past the picture's sides for the
    // offsets of skewed lines.
    double marginShare = 0.06;
    int marginPixels = 2;
    // Lines, 40, plus one for each 8 pixels across: the most lines looked for each way;
    // graph paper holds a hundred and more.
    int rounds = 40;
    int pixelsPerRound = 8;
    // 3: an offset next to a line's best one is part of the line with at least 1/3 of the
    // least votes.
    int neighbourVotesDivisor = 3;
    // Offsets, 4: the most a line grows each side of its best offset.
    int halfWidth = 4;
    // Offsets, 1: added each side for the anti-aliased fringes before the line is cut.
    int fringe = 1;
    // Slope, 0.004: two lines this close in skew are taken to share it.
    double sameSkew = 0.004;
    // Lines, 4: with this many found, those whose skew is not the grid's are dropped.
    std::size_t fewestForSkew = 4;
    // Percent of the length, 2, plus pixels, 2: how far short of the picture's edges a
    // grid line may stop; plus pixels, 2, past the skew's reach on a page turned straight.
    int edgeGapPercent = 2;
    int edgeGapPixels = 2;
    int skewGapPixels = 2;
    // Degrees, 1.5: the shallowest angle at which the outline crosses a grid line; a
    // shallower stroke runs along it.
    double shallowestCrossing = 1.5;
    // Percentiles, 0.5 of the grid's darkest pixels across it and 0.75 of the line's: the
    // darkness of each where it is fully covered.
    double gridPercentile = 0.5;
    double linePercentile = 0.75;
    // Pixels, 1: each side along a grid line, averaged to tell the drawn line over it.
    int sampleRadius = 1;
    // Noise, 6, and share of the line's darkness, 0.1: the line is told from the grid only
    // when it is darker by more than both.
    float apartNoise = 6.0f;
    double apartShare = 0.1;
};

// Closing the gaps and choosing the closed line to trace.
struct LineParameters {
    // Pixels, 2: the closing grows the ink by this much and takes it back, bridging gaps
    // of 3 pixels; more would merge lines drawn close together.
    int bridgeRadius = 2;
    // Pixels, 60: a closed line holds at least this many ink pixels and encloses as many;
    // smaller rings are specks and letters.
    int fewestPixels = 60;
    // Pixels, 1 and 8: the first guess of the line's width (its pixels over its outer
    // boundary's length) is held between these.
    double thinnest = 1.0;
    double widest = 8.0;
};

// Measuring the middle of the ink across the line.
struct CentrelineParameters {
    // Pixels, 1: spacing of the outer edge where the ink is measured.
    double edgeSpacing = 1.0;
    // Pixels, 1, plus 0.15 of the width guess: the blur of the edge's pixel steps.
    double edgeBlur = 1.0;
    double edgeBlurPerWidth = 0.15;
    // Pixels: 1.6 of the width guess plus 4, held between 6 and 18: how far in the ink is
    // looked for.
    double reachPerWidth = 1.6;
    double reachPixels = 4.0;
    double nearestReach = 6.0;
    double farthestReach = 18.0;
    // Pixels, 0.25 and -3: the step between samples across the line and where they start,
    // outside the edge.
    double profileStep = 0.25;
    double profileStart = -3.0;
    // Noise, 2.5, and share of the threshold, 0.15: the darkness where a line's run ends.
    float runEndNoise = 2.5f;
    float runEndShare = 0.15f;
    // Share of the peak, 0.5: the level of the line's edges, where its width is measured.
    float edgeLevel = 0.5f;
    // Pixels, 0.6, and share, 1.15: a run wider than the typical by more than this and
    // holding this much more ink is two strokes merging or a line crossing.
    double wideExtra = 0.6;
    double wideInk = 1.15;
    // Share of the line's own peaks, 0.98: a merged run darker than the line alone nearly
    // ever is holds the ink of both strokes added up (a thin or blurred line is not fully
    // dark), and its edge is measured again at half the line's usual peak.
    double darkerThanAlone = 0.98;
    // 4: the line is measured on at least 1/4 of its edge, else there is no line.
    std::size_t measuredDivisor = 4;
};

// Drawing again where the outline ran along a grid line.
struct AlongGridParameters {
    // Pixels, 2, past half the line's width: a point this close to a doubtful grid pixel is
    // drawn again.
    int reachPixels = 2;
    // Points, 12: measured points on each side that give its direction.
    std::size_t sidePoints = 12;
    // Sides, 4: nothing is drawn again unless this many sides' worth of points are left.
    std::size_t fewestSides = 4;
};

// Cleaning the closed centreline.
struct LoopParameters {
    // Pixels, 1: the smoothing of the measured middle.
    double smoothing = 1.0;
    // Pixels, 0.05: a point this close to the one before is dropped.
    double duplicate = 0.05;
    // Pixels, 1.5: steps this short that turn back are dropped.
    double backStep = 1.5;
    // Pixels, 1: spacing of the loop and of the airfoil's curve before the points are placed.
    double spacing = 1.0;
};

// Where the loop starts, and whether it is an airfoil.
struct StartParameters {
    // Points, 3, or the line's width plus 2: the span over which the turning is measured.
    std::size_t fewestTurnSpan = 3;
    double turnSpanExtra = 2.0;
    // Share of the chord, 0.03, plus pixels, 2: the trailing edge lies this close to the
    // rightmost point.
    double cornerZoneShare = 0.03;
    double cornerZonePixels = 2.0;
    // Share of the chord, 0.45, and radians, 1.5: an airfoil is thinner than this share
    // and turns sharper than this at its trailing edge.
    double thickest = 0.45;
    double sharpestCorner = 1.5;
};

// Rebuilding a sharp trailing edge.
struct CornerParameters {
    // Pixels: 1.5 of the line's width plus 2, from the corner to the start of each
    // surface's fit; the fit goes on for 24 pixels or 0.08 of the chord, the larger.
    double nearPerWidth = 1.5;
    double nearPixels = 2.0;
    double farPixels = 24.0;
    double farShare = 0.08;
    // Fits, 4: the loop is at least this many times the fit's far end long.
    double shortestLoop = 4.0;
    // Points, 6: the fewest points of each surface's fit.
    std::size_t fewestFitPoints = 6;
    // Nears, 2: the surfaces must meet this close to the present corner.
    double meetReach = 2.0;
};

// Placing the points.
struct PlacementParameters {
    // Pixels, 1.5, plus 0.1 of the line's width: the smoothing before the points are placed.
    double smoothing = 1.5;
    double smoothingPerWidth = 0.1;
    // Pixels, 6, over the length: the density's floor, so that straight runs get points.
    double densityFloor = 6.0;
    // Points, 3: each side of a point, where its curvature is measured.
    std::size_t curvatureSpan = 3;
    // Per pixel, 1: a sharper curvature draws no more points.
    double curvatureCap = 1.0;
    // Points, 4: the fewest on each surface of an airfoil.
    int fewestSurfacePoints = 4;
};

}  // namespace vf::tracing
