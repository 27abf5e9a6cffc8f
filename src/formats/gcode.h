// G-code for a four-axis hot-wire foam cutter: the towers' paths of a planned cut.
#pragma once

#include <string>

#include "formats/text_file.h"
#include "model/hot_wire_cut.h"

namespace vf {

// The whole program: a comment header with the panel's and the machine's values, G21 G90,
// the feed mode, the wire on and the pre-heat dwell, one G1 move with all four axes a
// station, the wire off, M2. Numbers in mm with a decimal point whatever the locale.
std::string FormatGCode(const HotWireCut& cut, const WingPanel& panel,
                        const HotWireMachine& machine);

// Written atomically under the name given, whatever its extension (.ngc, .nc, .gcode, .tap).
WriteResult WriteGCodeFile(const std::string& path, const HotWireCut& cut, const WingPanel& panel,
                           const HotWireMachine& machine);

}  // namespace vf
