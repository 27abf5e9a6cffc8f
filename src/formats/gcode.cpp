#include "formats/gcode.h"

namespace vf {

std::string FormatGCode(const HotWireCut&, const WingPanel&, const HotWireMachine&) { return {}; }

WriteResult WriteGCodeFile(const std::string& path, const HotWireCut& cut, const WingPanel& panel,
                           const HotWireMachine& machine) {
    return {WriteWholeFile(path, FormatGCode(cut, panel, machine)), path};
}

}  // namespace vf
