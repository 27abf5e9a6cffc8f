#include "app/file_readers.h"

#include <filesystem>

#include "app/document.h"
#include "app/editing.h"
#include "app/frame.h"
#include "app/messages.h"
#include "app/session.h"
#include "formats/dat.h"
#include "formats/project.h"
#include "model/view_transform.h"
#include "resources/message_ids.h"

namespace vf {
void AssignReadPoints(Drawing& drawing, const std::vector<ModelPoint>& points) {
    AssignPoints(drawing, points.data(), points.size());
}

bool ReportOpen(Session& s, OpenStatus status, const std::string& path) {
    if (status == OpenStatus::kTooLarge) ShowMessage(s, msg::kTooLarge, path);
    return status == OpenStatus::kOpened;
}

// The notice is always in French: it needs nothing of the session.
bool ReportReadStop(Session&, const ParseStop& stop) {
    if (!stop.AtPointLimit()) return false;
    ShowPointLimitMessage();
    return true;
}

bool ReportWrite(Session& s, const WriteResult& result) {
    switch (result.status) {
        case WriteStatus::Written: return true;
        case WriteStatus::NotCreated: ShowMessage(s, msg::kNotCreated, result.path); return false;
        case WriteStatus::NotWritten: ShowMessage(s, msg::kNotWritten, result.path); return false;
    }
    return false;
}

bool ConfirmReplacing(Session& s, const std::string& chosen, const std::string& written) {
    namespace fs = std::filesystem;
    if (written == chosen) return true;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(written, error);
    // Nothing to replace; a folder there is the writer's to report.
    if (!fs::exists(status) || fs::is_directory(status)) return true;
    // The chosen file itself under another spelling (a file system blind to case, a link):
    // the dialog asked already.
    if (fs::equivalent(chosen, written, error)) return true;
    return ShowMessage(s, msg::kReplaceExisting, written + " ?", platform::kMbYesNoCancel) ==
           platform::kIdYes;
}

bool WriteDat(Session& s, const std::string& path) {
    Drawing& drawing = ActiveDrawing(s.store);
    if (drawing.count == 0) return true;
    // Asked before the outline is prepared: a refusal leaves the drawing as it was. The path
    // is the one WriteDatFile writes.
    if (!ConfirmReplacing(s, path, ReplaceExtensionFromFirstDot(path, ".DAT"))) return false;
    const std::vector<ModelPoint> outline = PrepareDatOutline(drawing);
    // The comment belongs to the wing root: only Drawing #1 carries it.
    const std::string* comment = ActiveDrawingNumber(s.store) == 1 ? &s.doc.datComment : nullptr;
    return ReportWrite(s, WriteDatFile(path, outline, comment));
}

void ReadDat(Session& s, const std::string& path, int clientWidth) {
    const auto read = ReadDatFile(path, ReadContextFor(s, clientWidth));
    if (!ReportOpen(s, read.status, path)) return;
    AssignReadPoints(ActiveDrawing(s.store), read.content.points);
    SetDatComment(s, read.content.comment);
    ReportReadStop(s, read.content.stop);
}

void ReadPercentProfile(Session& s, const std::string& path, int clientWidth,
                        const std::string& kind) {
    const auto read = ReadPercentFile(path, ReadContextFor(s, clientWidth), kind);
    if (!ReportOpen(s, read.status, path)) return;
    // No line of x = 100 (or nothing usable after it): an empty drawing and an empty copy
    // would only hide that this is not a percent profile.
    if (read.content.points.empty()) {
        ShowMessage(s, msg::kNoProfile, path);
        return;
    }
    AssignReadPoints(ActiveDrawing(s.store), read.content.points);
    if (ReportReadStop(s, read.content.stop)) return;

    const std::string conversion = ConversionPath(path, kind);
    // The user never chose this name: a link placed there must not send the copy elsewhere.
    switch (WriteWholeFile(conversion, FormatDatPairs(read.content.pairs),
                           WriteOptions{.followLinks = false})) {
        case WriteStatus::Written: break;
        // Nothing of the copy exists: the drawing stays where it was read.
        case WriteStatus::NotCreated: ShowMessage(s, msg::kNotWritten, conversion); return;
        // Only the copy is short: the drawing is centred all the same.
        case WriteStatus::NotWritten: ShowMessage(s, msg::kNotWritten, conversion); break;
    }
    CenterDrawing(s);
}

std::optional<WriteResult> WriteCurrentProject(const Session& s, const std::string& path,
                                               WriteOptions options) {
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    if (first.count == 0 && second.count == 0) return std::nullopt;
    const ProjectHeader header{s.view.offsetX, s.view.offsetY, s.doc.pictureOffsetX,
                               s.doc.pictureOffsetY};
    std::string text;
    return WriteProjectFile(path, header, first, second, text, options);
}

void WriteProject(Session& s, const std::string& path) {
    if (const auto result = WriteCurrentProject(s, path)) ReportWrite(s, *result);
}

void ReadProject(Session& s, const std::string& path) {
    const auto read = ReadProjectFile(path);
    if (!ReportOpen(s, read.status, path)) return;
    const ProjectContent& content = read.content;
    AssignReadPoints(DrawingNumber(s.store, 1), content.points[0]);
    AssignReadPoints(DrawingNumber(s.store, 2), content.points[1]);
    if (content.offsets) {
        s.view.offsetX = content.offsets->first;
        s.view.offsetY = content.offsets->second;
    }
    if (content.pictureOffset) {
        SetPictureOffset(s, content.pictureOffset->first, content.pictureOffset->second);
    }
    ReportReadStop(s, content.stop);
}

}  // namespace vf
