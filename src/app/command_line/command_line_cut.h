// `voliform cut`: a hot-wire cut of a wing panel from a root and a tip outline (two files,
// or the two drawings of one project), written as G-code under the name given.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "geometry/hot_wire.h"

namespace vf {
struct Session;
}  // namespace vf

namespace vf::cli {

// What the user is told for a refused cut, in the interface language of `s`; "" for kNone.
std::string HotWireRefusalText(const Session& s, HotWireRefusal refusal);

// `arguments` as RunCommandLine gets them, "cut" first. Returns an ExitStatus: a usage
// error before anything is read, a failed input or a refused cut with nothing written.
int RunCut(const std::vector<std::string>& arguments, bool french, std::ostream& out,
           std::ostream& err);

}  // namespace vf::cli
