#include "formats/gcode.h"

#include <algorithm>
#include <cmath>

#include "base/c_locale.h"

namespace vf {
namespace {

constexpr int kDecimals = 3;

// A value in mm as the controllers read it: a point, three decimals, never "-0.000".
void AppendMm(std::string& out, double value) {
    std::string digits;
    AppendFixed(digits, value, 0, kDecimals);
    if (digits.find_first_not_of("-0.") == std::string::npos && digits[0] == '-') {
        digits.erase(0, 1);
    }
    out += digits;
}

// A comment line that LinuxCNC and GRBL both skip: parentheses, printable ASCII only, no
// parenthesis inside (neither nests them), and no leading word that LinuxCNC acts on
// (MSG, DEBUG, PRINT, LOG...): every comment starts with a lower-case label of our own.
void AppendComment(std::string& out, const std::string& text) {
    out += '(';
    for (const char c : text) {
        if (c == '(') {
            out += '[';
        } else if (c == ')') {
            out += ']';
        } else if (c < ' ' || c > '~') {
            out += '?';
        } else {
            out += c;
        }
    }
    out += ")\n";
}

void AppendValue(std::string& out, const char* label, double value, const char* unit) {
    std::string text = label;
    text += ' ';
    AppendMm(text, value);
    if (*unit) {
        text += ' ';
        text += unit;
    }
    AppendComment(out, text);
}

void AppendHeader(std::string& out, const HotWireCut& cut, const WingPanel& panel,
                  const HotWireMachine& machine) {
    const bool xyza = machine.axes == WireAxes::kXYZA;
    AppendComment(out, "voliform hot-wire cut");
    AppendComment(out, panel.rightPanel ? "panel right" : "panel left");
    AppendValue(out, "root chord", panel.rootChordMm, "mm");
    AppendValue(out, "tip chord", panel.tipChordMm, "mm");
    AppendValue(out, "span", panel.spanMm, "mm");
    AppendValue(out, "sweep", panel.sweepMm, "mm");
    AppendValue(out, "washout", panel.washoutDegrees, "deg");
    AppendValue(out, "washout pivot", panel.pivotPercent, "% of tip chord");
    AppendValue(out, "towers", machine.towersMm, "mm");
    AppendValue(out, "root gap", machine.rootGapMm.value_or((machine.towersMm - panel.spanMm) / 2),
                "mm");
    AppendValue(out, "root kerf", machine.rootKerfMm, "mm");
    AppendValue(out, "tip kerf", machine.tipKerfMm.value_or(machine.rootKerfMm), "mm");
    AppendValue(out, "feed", machine.feedMmPerMin, "mm/min");
    AppendComment(out, machine.feedMode == FeedMode::kInverseTime ? "feed mode inverse time G93"
                                                                  : "feed mode per minute G94");
    AppendComment(out, xyza ? "axes XYZA: X Y left tower, Z A right tower"
                            : "axes XYUV: X Y left tower, U V right tower");
    AppendComment(out, "wire on " + (machine.wireOn.empty() ? "none" : machine.wireOn));
    AppendComment(out, "wire off " + (machine.wireOff.empty() ? "none" : machine.wireOff));
    AppendValue(out, "preheat", machine.preheatSeconds, "s");
    AppendValue(out, "lead-in", machine.leadInMm, "mm");
    AppendComment(out, FormatInCLocale("points per surface %d", machine.pointsPerSurface));
    if (machine.limits) {
        AppendValue(out, "limit along min", machine.limits->minimumAlong, "mm");
        AppendValue(out, "limit along max", machine.limits->maximumAlong, "mm");
        AppendValue(out, "limit up min", machine.limits->minimumUp, "mm");
        AppendValue(out, "limit up max", machine.limits->maximumUp, "mm");
    }
    AppendValue(out, "longest tower travel", cut.longestTowerTravelMm, "mm");
    AppendValue(out, "largest face speed ratio", cut.largestSpeedRatio, "");
    // Short lines: some senders for GRBL keep to its 80-character line buffer.
    AppendComment(out, "origin root leading edge on its chord line");
    AppendComment(out, "first axis to the trailing edge, second up");
}

double Distance(PlanePoint a, PlanePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The four axes of a station, the left tower's pair first.
void AppendAxes(std::string& out, const WireStation& station, const char* letters) {
    const double values[4] = {station.leftTower.x, station.leftTower.y, station.rightTower.x,
                              station.rightTower.y};
    for (int axis = 0; axis < 4; ++axis) {
        out += ' ';
        out += letters[axis];
        AppendMm(out, values[axis]);
    }
}

void AppendLine(std::string& out, const std::string& line) {
    if (line.empty()) return;
    out += line;
    out += '\n';
}

}  // namespace

std::string FormatGCode(const HotWireCut& cut, const WingPanel& panel,
                        const HotWireMachine& machine) {
    const char* letters = machine.axes == WireAxes::kXYZA ? "XYZA" : "XYUV";
    const bool inverseTime = machine.feedMode == FeedMode::kInverseTime;
    std::string out;
    out.reserve(256 + cut.stations.size() * 64);
    AppendHeader(out, cut, panel, machine);
    out += "G21 G90\n";
    out += inverseTime ? "G93\n" : "G94\n";
    if (cut.stations.empty()) {
        out += "M2\n";
        return out;
    }
    // To the lead-in point, outside the block, before the wire heats.
    out += "G0";
    AppendAxes(out, cut.stations.front(), letters);
    out += '\n';
    AppendLine(out, machine.wireOn);
    out += "G4 P";
    AppendMm(out, machine.preheatSeconds);
    out += '\n';
    const WireStation* from = &cut.stations.front();
    for (std::size_t k = 1; k < cut.stations.size(); ++k) {
        const WireStation& to = cut.stations[k];
        // The face that moves farther sets the pace: the other one then never outruns the
        // feed the foam was set for.
        const double travel = std::max(Distance(from->root, to.root), Distance(from->tip, to.tip));
        if (!(travel > 1e-9)) continue;  // a repeated station would ask for no time at all
        out += "G1";
        AppendAxes(out, to, letters);
        out += " F";
        AppendMm(out, inverseTime ? machine.feedMmPerMin / travel : machine.feedMmPerMin);
        out += '\n';
        from = &to;
    }
    AppendLine(out, machine.wireOff);
    out += "M2\n";
    return out;
}

WriteResult WriteGCodeFile(const std::string& path, const HotWireCut& cut, const WingPanel& panel,
                           const HotWireMachine& machine) {
    return {WriteWholeFile(path, FormatGCode(cut, panel, machine)), path};
}

}  // namespace vf
