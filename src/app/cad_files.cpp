/*
 * Each read fills a local result first and replaces the active drawing only after the open status
 * and the content have been accepted, so a refused file leaves the drawing as it was.
 * ReportReadStop returns true when it has told the user of a read cut short, and the readers use
 * that to avoid a second message. The writers ask before replacing a file and return false on a
 * refusal or a failed write.
 */
#include "app/cad_files.h"

#include "app/document.h"
#include "app/editing.h"
#include "app/file_readers.h"
#include "app/frame.h"
#include "app/messages.h"
#include "app/session.h"
#include "base/c_locale.h"
#include "formats/dat.h"
#include "formats/dxf.h"
#include "formats/hpgl.h"
#include "formats/wng.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
void ReadDxf(Session& s, const std::string& path) {
    ReadContext context = CurrentReadContext(s);
    // Read at every DXF read: the graphics dialog may have changed it.
    context.arcPrecision = ReadSettingInt(settings::kArcPrecision);
    const auto read = ReadDxfFile(path, context);
    if (!ReportOpen(s, read.status, path)) return;
    if (read.content.points.empty()) {
        // The notice first, when the limit was met before any point could be kept.
        if (!ReportReadStop(s, read.content.stop)) ShowMessage(s, msg::kNoDrawing, path);
        return;
    }
    AssignReadPoints(ActiveDrawing(s.store), read.content.points);
    CenterDrawing(s);
    // Points kept before the limit stay in the drawing, already centred when the notice appears.
    ReportReadStop(s, read.content.stop);
}

bool WriteDxf(Session& s, const std::string& path) {
    const Drawing& drawing = ActiveDrawing(s.store);
    // An empty drawing counts as success: no question is asked and no file is written.
    if (drawing.count == 0) return true;
    if (!ConfirmReplacing(s, path, ReplaceExtensionFromFirstDot(path, ".DXF"))) return false;
    return ReportWrite(s, WriteDxfFile(path, drawing, ActiveDrawingNumber(s.store)));
}

void ReadHpgl(Session& s, const std::string& path, int clientWidth) {
    const auto read = ReadHpglFile(path, ReadContextFor(s, clientWidth));
    if (!ReportOpen(s, read.status, path)) return;
    const HpglContent& content = read.content;
    // Only kScaled goes on to the assignment; the other outcomes show their own message and
    // return.
    switch (content.scaling) {
        case HpglScaling::kScaled: break;
        case HpglScaling::kNoPoints: ShowMessage(s, msg::kNoDrawing, path); return;
        case HpglScaling::kTooNarrow: ShowMessage(s, msg::kPlotTooNarrow, path); return;
        case HpglScaling::kOutOfRange: ShowMessage(s, msg::kPlotOutOfRange, path); return;
    }
    AssignReadPoints(ActiveDrawing(s.store), content.points);
    if (ReportReadStop(s, content.stop)) return;
    // A plot written on one line reads as a few stray points: say why.
    if (content.linesWithSeveralMoves > 0) {
        ShowMessage(s, msg::kSeveralMovesALine,
                    FormatInCLocale("%d", content.linesWithSeveralMoves));
    }
}

bool WriteWng(Session& s, const std::string& path, int clientWidth) {
    if (!ConfirmReplacing(s, path, WngPath(path))) return false;
    return ReportWrite(s,
                       WriteWngFile(path, ActiveDrawing(s.store), ReadContextFor(s, clientWidth)));
}

void ReadWng(Session& s, const std::string& path, int clientWidth) {
    const auto read = ReadWngFile(path, ReadContextFor(s, clientWidth));
    if (!ReportOpen(s, read.status, path)) return;
    const WngContent& content = read.content;
    // At the point limit an empty result passes on, so that ReportReadStop below gives the reason
    // instead of "no profile".
    if (content.points.empty() && !content.stop.AtPointLimit()) {
        ShowMessage(s, msg::kNoProfile, path);
        return;
    }
    AssignReadPoints(ActiveDrawing(s.store), content.points);
    // A read cut short ends here, with its points assigned but no DAT copy written.
    if (ReportReadStop(s, content.stop)) return;

    // The last three characters are swapped, so a path ending in wing.WNG gives wing.DAT in the
    // same folder.
    const std::string copy = ReplaceLastChars(WngPath(path), 3, "DAT");
    // The user never chose this name: a link placed there must not send the copy elsewhere.
    const WriteStatus written =
        WriteWholeFile(copy, FormatDatPairs(content.pairs), WriteOptions{.followLinks = false});
    if (!ReportWrite(s, {written, copy})) return;
    CenterDrawing(s);
}

}  // namespace vf
