// The airfoil tools on the command line: the steps of `voliform airfoil` as the options
// give them, in their order, each applied as the window's menu applies it; and the
// normalising of an airfoil that `voliform trace` writes as a DAT or a DXF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/commands/airfoil_commands.h"

namespace vf {
struct Session;
}  // namespace vf

namespace vf::cli {

struct Options;
struct Step;

// One tool with its values, in chord fractions; `other` is the file of --blend.
struct AirfoilStep {
    AirfoilEdit edit;
    std::string other;
};

struct AirfoilSteps {
    std::vector<AirfoilStep> steps;  // in the order given
    // --bunching and --te-le-ratio, for every --repanel.
    std::optional<double> bunching, teLeRatio;
};

// The options of the airfoil steps and how many values each takes (0, 1 or 2); -1 for any
// other option.
int AirfoilOptionValues(const std::string& option);
// Adds the step of `option` (one that AirfoilOptionValues knows) with its values to `steps`.
// False for a value out of its range, with *error saying which and what is allowed, in the
// interface language of `s`.
bool AddAirfoilOption(const Session& s, const std::string& option,
                      const std::vector<std::string>& values, AirfoilSteps& steps,
                      std::string* error);
// What the steps lack or mix up once every option is read ("" when they can be run).
std::string CheckAirfoilSteps(const Session& s, const AirfoilSteps& steps);

// Applies the steps of options.airfoil to the active drawing of `s`, read from `input`, in
// their order; each --blend first reads its file into the other drawing with that file's
// reader. Refused at the first step that fails (not an airfoil, a tool that cannot give a
// result), naming `input` or the other file: the caller then writes nothing.
Step ApplyAirfoilSteps(Session& s, const std::string& input, const Options& options);

// Whether `trace` normalises what it writes to `output`: an airfoil DAT or DXF, unless
// --no-normalise. A project keeps the picture's frame, so that its points lie on it.
bool TraceNormalises(const std::string& output, const Options& options);
// Normalises the traced drawing when it is an airfoil; a former is left as it was.
Step NormaliseTracedAirfoil(Session& s, const std::string& input);

}  // namespace vf::cli
