/*
 * Two switches turn a FormatId into a call of that format's own reader or writer and hand its
 * Outcome back unchanged, so what is told or asked comes from the function called.
 */
#include "app/commands/format_io.h"

#include "app/commands/cad_files.h"
#include "app/commands/file_readers.h"

namespace vf {

Outcome ReadFormat(Session& s, FormatId format, const std::string& path, int clientWidth,
                   const SideCopies& copies) {
    switch (format) {
        case FormatId::kDat: return ReadDat(s, path, clientWidth);
        case FormatId::kVisuaero:
        // Both percent-of-chord formats share one reader, which needs `format` passed on to tell
        // them apart.
        case FormatId::kKoo: return ReadPercentProfile(s, path, clientWidth, format, copies);
        case FormatId::kProject: return ReadProject(s, path);
        case FormatId::kDxf: return ReadDxf(s, path);
        case FormatId::kHpgl: return ReadHpgl(s, path, clientWidth);
        case FormatId::kWng: return ReadWng(s, path, clientWidth, copies);
        case FormatId::kVrml: break;
    }
    // With no default label above, a compiler's switch warning can point out a format added later
    // but not handled here.
    return Failed();
}

Outcome WriteFormat(Session& s, FormatId format, const std::string& path, int clientWidth,
                    const Ask& ask) {
    switch (format) {
        case FormatId::kDat: return WriteDat(s, path, ask);
        case FormatId::kProject: return WriteProject(s, path, ask);
        case FormatId::kDxf: return WriteDxf(s, path, ask);
        case FormatId::kWng: return WriteWng(s, path, clientWidth, ask);
        // The first three are read above but have no writer, so they end in Failed() like kVrml.
        case FormatId::kVisuaero:
        case FormatId::kKoo:
        case FormatId::kHpgl:
        case FormatId::kVrml: break;
    }
    return Failed();
}

}  // namespace vf
