#include "app/commands/cad_files.h"

#include "app/commands/editing.h"
#include "app/commands/file_readers.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/session.h"
#include "formats/dat.h"
#include "formats/dxf.h"
#include "formats/file_formats.h"
#include "formats/hpgl.h"
#include "formats/wng.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
Outcome ReadDxf(Session& s, const std::string& path) {
    ReadContext context = CurrentReadContext(s);
    // Read at every DXF read: the graphics dialog may have changed it.
    context.arcPrecision = ReadSettingInt(settings::kArcPrecision);
    const auto read = ReadDxfFile(path, context);
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    if (read.content.points.empty()) {
        // The notice alone, when the limit was met before any point could be kept.
        if (read.content.stop.AtPointLimit()) return Failed(PointLimitNotice());
        return Failed(MessageNotice(FormatById(FormatId::kDxf).noPointsMessage, path));
    }
    AssignReadPoints(ActiveDrawing(s.store), read.content.points);
    CenterDrawing(s);
    // A file of known unit gives the size of what it drew, so that it comes back out in the
    // same unit; a file of none leaves the scale as it was.
    if (IsKnown(read.content.scale)) SetScale(s, read.content.scale);
    return ReadOutcome(read.content.stop);
}

Outcome WriteDxf(Session& s, const std::string& path, const Ask& ask) {
    const Drawing& drawing = ActiveDrawing(s.store);
    if (drawing.count == 0) return {};
    // A file of no line would read back as no drawing at all.
    if (!DxfDrawsALine(drawing.points.data(), drawing.count, s.doc.scale)) {
        return Refused(MessageNotice(msg::kNoLineToWrite));
    }
    if (!ConfirmReplacing(ask, path, FileToWrite(FormatId::kDxf, path))) {
        return {OutcomeStatus::kDeclined, {}};
    }
    return WrittenOutcome(s,
                          WriteDxfFile(path, drawing, ActiveDrawingNumber(s.store), s.doc.scale));
}

Outcome ReadHpgl(Session& s, const std::string& path, int clientWidth) {
    const auto read = ReadHpglFile(path, ReadContextFor(s, clientWidth));
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    const HpglContent& content = read.content;
    switch (content.scaling) {
        case HpglScaling::kScaled: break;
        case HpglScaling::kNoPoints:
            return Failed(MessageNotice(FormatById(FormatId::kHpgl).noPointsMessage, path));
        case HpglScaling::kTooNarrow: return Failed(MessageNotice(msg::kPlotTooNarrow, path));
        case HpglScaling::kOutOfRange: return Failed(MessageNotice(msg::kPlotOutOfRange, path));
    }
    AssignReadPoints(ActiveDrawing(s.store), content.points);
    return ReadOutcome(content.stop);
}

Outcome WriteWng(Session& s, const std::string& path, int clientWidth, const Ask& ask) {
    if (!ConfirmReplacing(ask, path, FileToWrite(FormatId::kWng, path))) {
        return {OutcomeStatus::kDeclined, {}};
    }
    return WrittenOutcome(
        s, WriteWngFile(path, ActiveDrawing(s.store), ReadContextFor(s, clientWidth)));
}

Outcome ReadWng(Session& s, const std::string& path, int clientWidth, const SideCopies& copies) {
    const auto read = ReadWngFile(path, ReadContextFor(s, clientWidth));
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    const WngContent& content = read.content;
    if (content.points.empty() && !content.stop.AtPointLimit()) {
        return Failed(MessageNotice(FormatById(FormatId::kWng).noPointsMessage, path));
    }
    AssignReadPoints(ActiveDrawing(s.store), content.points);
    Outcome outcome = ReadOutcome(content.stop);
    if (content.stop.AtPointLimit()) return outcome;
    const std::string copy = ReplaceLastChars(FileToWrite(FormatId::kWng, path), 3, "DAT");
    WriteSideCopy(s, copy, FormatDatPairs(content.pairs), copies, outcome);
    CenterDrawing(s);
    return outcome;
}

}  // namespace vf
