// A hot-wire cut of a wing panel as values: the panel, the machine and the planned paths of
// the wire, in mm, each tower's first axis along the chord towards the trailing edge and its
// second upwards, (0, 0) the root's leading edge on its chord line. Plain data, below both
// the planner (geometry/hot_wire.h) and the G-code writer (formats/gcode.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/airfoil_outline.h"

namespace vf {

// The wing panel: also what a set of ribs is made from.
struct WingPanel {
    double rootChordMm = 200;
    double tipChordMm = 150;
    double spanMm = 500;        // root face to tip face, square to both
    double sweepMm = 0;         // the tip's leading edge behind the root's, along the chord
    double washoutDegrees = 0;  // the tip turned nose-down (negative: nose-up)
    double pivotPercent = 25;   // of the tip's chord, the point the washout turns about
    bool rightPanel = false;    // false: a left panel, its root face nearest the left tower
};

enum class WireAxes { kXYUV, kXYZA };
enum class FeedMode { kInverseTime, kPerMinute };

struct TowerLimits {
    double minimumAlong = 0, maximumAlong = 0;  // the first axis, mm
    double minimumUp = 0, maximumUp = 0;        // the second axis, mm
};

struct HotWireMachine {
    double towersMm = 1000;           // between the two towers' planes
    std::optional<double> rootGapMm;  // the root's tower to the root face; none: centred
    double rootKerfMm = 1;
    std::optional<double> tipKerfMm;  // none: the root's
    double feedMmPerMin = 300;
    WireAxes axes = WireAxes::kXYUV;
    FeedMode feedMode = FeedMode::kInverseTime;
    std::string wireOn = "M3";
    std::string wireOff = "M5";
    double preheatSeconds = 2;
    double leadInMm = 10;
    int pointsPerSurface = 400;
    std::optional<TowerLimits> limits;
};

// One move's end: where the wire is on each face and where its ends are on each tower.
struct WireStation {
    PlanePoint root, tip;              // on the faces
    PlanePoint leftTower, rightTower;  // on the towers' planes
};

struct HotWireCut {
    // From the lead-in point to the trailing edge, round the upper surface, back along the
    // lower one, and back to the lead-in point.
    std::vector<WireStation> stations;
    double longestTowerTravelMm = 0;  // the longer of the two towers' path lengths
    double largestSpeedRatio = 1;     // over the moves, the faster face's travel / the slower's
};

}  // namespace vf
