#include "app/file_readers.h"

#include <filesystem>

#include "app/document.h"
#include "app/editing.h"
#include "app/frame.h"
#include "app/messages.h"
#include "formats/dat.h"
#include "formats/project.h"
#include "model/view_transform.h"
#include "resources/message_ids.h"

namespace vf {
void AssignReadPoints(Drawing& drawing, const std::vector<ModelPoint>& points) {
    AssignPoints(drawing, points.data(), points.size());
}

bool ReportOpen(OpenStatus status, const std::string& path) {
    if (status == OpenStatus::kTooLarge) ShowMessage(msg::kTooLarge, path);
    return status == OpenStatus::kOpened;
}

bool ReportReadStop(const ParseStop& stop) {
    if (!stop.AtPointLimit()) return false;
    ShowPointLimitMessage();
    return true;
}

bool ReportWrite(const WriteResult& result) {
    switch (result.status) {
        case WriteStatus::Written: return true;
        case WriteStatus::NotCreated: ShowMessage(msg::kNotCreated, result.path); return false;
        case WriteStatus::NotWritten: ShowMessage(msg::kNotWritten, result.path); return false;
    }
    return false;
}

bool ConfirmReplacing(const std::string& chosen, const std::string& written) {
    namespace fs = std::filesystem;
    if (written == chosen) return true;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(written, error);
    // Nothing to replace; a folder there is the writer's to report.
    if (!fs::exists(status) || fs::is_directory(status)) return true;
    // The chosen file itself under another spelling (a file system blind to case, a link):
    // the dialog asked already.
    if (fs::equivalent(chosen, written, error)) return true;
    return ShowMessage(msg::kReplaceExisting, written + " ?", platform::kMbYesNoCancel) ==
           platform::kIdYes;
}

bool WriteDat(const std::string& path) {
    Drawing& drawing = ActiveDrawing();
    if (drawing.count == 0) return true;
    // Asked before the outline is prepared: a refusal leaves the drawing as it was. The path
    // is the one WriteDatFile writes.
    if (!ConfirmReplacing(path, ReplaceExtensionFromFirstDot(path, ".DAT"))) return false;
    const std::vector<ModelPoint> outline = PrepareDatOutline(drawing);
    // The comment belongs to the wing root: only Drawing #1 carries it.
    const std::string* comment = ActiveDrawingNumber() == 1 ? &Doc().datComment : nullptr;
    return ReportWrite(WriteDatFile(path, outline, comment));
}

void ReadDat(const std::string& path, int clientWidth) {
    const auto read = ReadDatFile(path, ReadContextFor(clientWidth));
    if (!ReportOpen(read.status, path)) return;
    AssignReadPoints(ActiveDrawing(), read.content.points);
    SetDatComment(read.content.comment);
    ReportReadStop(read.content.stop);
}

void ReadPercentProfile(const std::string& path, int clientWidth, const std::string& kind) {
    const auto read = ReadPercentFile(path, ReadContextFor(clientWidth), kind);
    if (!ReportOpen(read.status, path)) return;
    // No line of x = 100 (or nothing usable after it): an empty drawing and an empty copy
    // would only hide that this is not a percent profile.
    if (read.content.points.empty()) {
        ShowMessage(msg::kNoProfile, path);
        return;
    }
    AssignReadPoints(ActiveDrawing(), read.content.points);
    if (ReportReadStop(read.content.stop)) return;

    const std::string conversion = ConversionPath(path, kind);
    // The user never chose this name: a link placed there must not send the copy elsewhere.
    switch (WriteWholeFile(conversion, FormatDatPairs(read.content.pairs),
                           WriteOptions{.followLinks = false})) {
        case WriteStatus::Written: break;
        // Nothing of the copy exists: the drawing stays where it was read.
        case WriteStatus::NotCreated: ShowMessage(msg::kNotWritten, conversion); return;
        // Only the copy is short: the drawing is centred all the same.
        case WriteStatus::NotWritten: ShowMessage(msg::kNotWritten, conversion); break;
    }
    CenterDrawing();
}

std::optional<WriteResult> WriteCurrentProject(const std::string& path, WriteOptions options) {
    const Drawing& first = DrawingNumber(1);
    const Drawing& second = DrawingNumber(2);
    if (first.count == 0 && second.count == 0) return std::nullopt;
    const ProjectHeader header{View().offsetX, View().offsetY, Doc().pictureOffsetX,
                               Doc().pictureOffsetY};
    // Kept between snapshots: a fresh buffer of this size costs more than the formatting.
    static std::string text;
    return WriteProjectFile(path, header, first, second, text, options);
}

void WriteProject(const std::string& path) {
    if (const auto result = WriteCurrentProject(path)) ReportWrite(*result);
}

void ReadProject(const std::string& path) {
    const auto read = ReadProjectFile(path);
    if (!ReportOpen(read.status, path)) return;
    const ProjectContent& content = read.content;
    AssignReadPoints(DrawingNumber(1), content.points[0]);
    AssignReadPoints(DrawingNumber(2), content.points[1]);
    if (content.offsets) {
        View().offsetX = content.offsets->first;
        View().offsetY = content.offsets->second;
    }
    if (content.pictureOffset) {
        SetPictureOffset(content.pictureOffset->first, content.pictureOffset->second);
    }
    ReportReadStop(content.stop);
}

}  // namespace vf
