// XFOIL 6.99 (the installed xfoil) driven by the airfoil tests: one run in a temporary folder
// with a command script, its dialogue and the files it saved, and the geometry commands the
// airfoil tools are held to (PANE, GDES TSET, HIGH and TGAP, INTE) wrapped as functions.
// GDES and PPAR only work with XFOIL's graphics on: those runs go to a private Xvfb, one per
// test binary, started on first use and stopped at exit. Every run has a timeout.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/airfoil_outline.h"

namespace vf::test {

using AirfoilPoints = std::vector<PlanePoint>;

bool XfoilInstalled();
bool XvfbInstalled();

struct XfoilInput {
    std::string name;  // a file name in the run's folder
    std::string text;
};

struct XfoilRun {
    std::string dialogue;                      // stdout and stderr, the echoed prompts
    int exit = -1;                             // 124 when the timeout struck
    std::map<std::string, std::string> saved;  // the files xfoil wrote, by name
    bool Crashed() const;                      // a bad exit or a floating-point exception
};

// Runs `script` (the lines typed at xfoil's prompts) in a fresh folder holding `inputs`.
// Without graphics the script is prefixed with PLOP G and xfoil gets no display; with
// graphics it plots on the private Xvfb (exit -1 and a note in the dialogue when none starts).
XfoilRun RunXfoil(const std::string& script, const std::vector<XfoilInput>& inputs,
                  bool graphics = false, int timeoutSeconds = 20);

// The "x y" lines of a coordinate file, a labelled one's name line skipped.
AirfoilPoints ReadCoordinates(const std::string& text);
// The blocks of a kept reference file (tests/fixtures/xfoil), by the name on the "# name"
// line that opens each: the lines up to the next name.
std::map<std::string, std::string> ReadReferenceBlocks(const std::string& path);

// A geometry result: the points XFOIL saved (empty when it failed) and the dialogue, for
// the failure message.
struct XfoilOutline {
    AirfoilPoints points;
    XfoilRun run;
};

// XFOIL's paneling parameters (PPAR N, P and T), its defaults.
struct Paneling {
    int nodes = 160;
    double bunching = 1.0;
    double teLeRatio = 0.15;
    bool IsDefault() const { return bunching == 1.0 && teLeRatio == 0.15; }
};
// LOAD, PANE (through PPAR when the bunching or the ratio differ from the defaults, under
// Xvfb) and PSAV: the paneled outline.
XfoilOutline Pane(const std::string& dat, const Paneling& paneling = {});

// GDES TSET: thickness and camber as fractions of chord; nullopt keeps one.
XfoilOutline SetThicknessCamber(const std::string& dat, std::optional<double> thickness,
                                std::optional<double> camber);
// GDES HIGH: the chord stations of maximum thickness and maximum camber.
XfoilOutline MoveHighPoints(const std::string& dat, double thicknessX, double camberX);
// GDES TGAP: the trailing-edge gap (fraction of chord) blended over `blend` of the chord.
XfoilOutline SetTrailingEdgeGap(const std::string& dat, double gap, double blend);
// INTE: the airfoil `fraction` of the way from `dat0` (0) to `dat1` (1), copied with PCOP.
XfoilOutline Interpolate(const std::string& dat0, const std::string& dat1, double fraction);

// Maximum thickness and camber and their chord stations, in chord units.
struct ThicknessCamber {
    double thickness = 0, thicknessX = 0, camber = 0, camberX = 0;
};
// The figures XFOIL prints after a "Max thickness = ... at x = ..." line, the first such
// pair in `dialogue` after `after`; nullopt when there is none.
std::optional<ThicknessCamber> ReportedFigures(const std::string& dialogue,
                                               const std::string& after = "");
// As LOAD reports them (6 decimals; the same measure as TSET's and HIGH's reports), and as
// GDES reports them on entry (4 decimals, its own measure: the two differ on cambered
// sections by up to 1e-3 chord).
struct XfoilFigures {
    std::optional<ThicknessCamber> load, gdes;
    XfoilRun run;
};
XfoilFigures ReportThicknessCamber(const std::string& dat);

}  // namespace vf::test
