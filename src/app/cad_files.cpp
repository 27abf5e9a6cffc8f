/*
 * Carries DXF, HPGL and WNG files between disk and the active drawing. A reader reports a failed
 * open first, then refuses content it cannot use, and only after that replaces the drawing and
 * reports an early stop of the read. A writer first has the user confirm the name that will really
 * be written, then reports the result of the write.
 */
#include "app/cad_files.h"

#include "app/document.h"
#include "app/editing.h"
#include "app/file_readers.h"
#include "app/frame.h"
#include "app/messages.h"
#include "base/c_locale.h"
#include "formats/dat.h"
#include "formats/dxf.h"
#include "formats/hpgl.h"
#include "formats/wng.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
void ReadDxf(const std::string& path) {
    ReadContext context = CurrentReadContext();
    // Read at every DXF read: the graphics dialog may have changed it.
    context.arcPrecision = ReadSettingInt(settings::kArcPrecision);
    const auto read = ReadDxfFile(path, context);
    if (!ReportOpen(read.status, path)) return;
    if (read.content.points.empty()) {
        // The notice first, when the limit was met before any point could be kept.
        if (!ReportReadStop(read.content.stop)) ShowMessage(msg::kNoDrawing, path);
        return;
    }
    AssignReadPoints(ActiveDrawing(), read.content.points);
    CenterDrawing();
    ReportReadStop(read.content.stop);
}

bool WriteDxf(const std::string& path) {
    const Drawing& drawing = ActiveDrawing();
    if (drawing.count == 0) return true;
    // The name written can differ from the one given: "wing.v2.txt" becomes "wing.DXF", so the
    // question is about that file.
    if (!ConfirmReplacing(path, ReplaceExtensionFromFirstDot(path, ".DXF"))) return false;
    return ReportWrite(WriteDxfFile(path, drawing, ActiveDrawingNumber()));
}

void ReadHpgl(const std::string& path, int clientWidth) {
    const auto read = ReadHpglFile(path, ReadContextFor(clientWidth));
    if (!ReportOpen(read.status, path)) return;
    const HpglContent& content = read.content;
    // Only kScaled goes on to the assignment; the other cases return while the drawing is still
    // untouched.
    switch (content.scaling) {
        case HpglScaling::kScaled: break;
        case HpglScaling::kNoPoints: ShowMessage(msg::kNoDrawing, path); return;
        case HpglScaling::kTooNarrow: ShowMessage(msg::kPlotTooNarrow, path); return;
        case HpglScaling::kOutOfRange: ShowMessage(msg::kPlotOutOfRange, path); return;
    }
    AssignReadPoints(ActiveDrawing(), content.points);
    // A notice about an early stop takes the place of the message about several moves on a line,
    // so one read shows at most one of them.
    if (ReportReadStop(content.stop)) return;
    // A plot written on one line reads as a few stray points: say why.
    if (content.linesWithSeveralMoves > 0) {
        ShowMessage(msg::kSeveralMovesALine, FormatInCLocale("%d", content.linesWithSeveralMoves));
    }
}

bool WriteWng(const std::string& path, int clientWidth) {
    if (!ConfirmReplacing(path, WngPath(path))) return false;
    return ReportWrite(WriteWngFile(path, ActiveDrawing(), ReadContextFor(clientWidth)));
}

void ReadWng(const std::string& path, int clientWidth) {
    const auto read = ReadWngFile(path, ReadContextFor(clientWidth));
    if (!ReportOpen(read.status, path)) return;
    const WngContent& content = read.content;
    if (content.points.empty() && !content.stop.AtPointLimit()) {
        ShowMessage(msg::kNoProfile, path);
        return;
    }
    AssignReadPoints(ActiveDrawing(), content.points);
    // After an early stop the points read so far stay in the active drawing, but no DAT copy is
    // written and the drawing is not centred.
    if (ReportReadStop(content.stop)) return;

    const std::string copy = ReplaceLastChars(WngPath(path), 3, "DAT");
    // The user never chose this name: a link placed there must not send the copy elsewhere.
    const WriteStatus written =
        WriteWholeFile(copy, FormatDatPairs(content.pairs), WriteOptions{.followLinks = false});
    // The drawing has already been replaced when the copy fails; only the centring is left out.
    if (!ReportWrite({written, copy})) return;
    CenterDrawing();
}

}  // namespace vf
