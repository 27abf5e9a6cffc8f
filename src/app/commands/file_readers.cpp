#include "app/commands/file_readers.h"

#include <filesystem>

#include "app/commands/editing.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "formats/dat.h"
#include "formats/file_formats.h"
#include "formats/project.h"
#include "model/view_transform.h"
#include "resources/message_ids.h"

namespace vf {
void AssignReadPoints(Drawing& drawing, const std::vector<ModelPoint>& points) {
    AssignPoints(drawing, points.data(), points.size());
}

std::optional<Outcome> OpenOutcome(OpenStatus status, const std::string& path) {
    if (status == OpenStatus::kOpened) return std::nullopt;
    if (const int message = OpenFailureMessage(status)) return Failed(MessageNotice(message, path));
    return Failed();
}

Outcome ReadOutcome(const ParseStop& stop) {
    Outcome outcome;
    if (stop.AtPointLimit()) outcome.Tell(PointLimitNotice());
    return outcome;
}

Outcome WriteOutcome(const WriteResult& result) {
    if (const int message = WriteFailureMessage(result.status)) {
        return Failed(MessageNotice(message, result.path));
    }
    return {};
}

bool ConfirmReplacing(const Ask& ask, const std::string& chosen, const std::string& written) {
    namespace fs = std::filesystem;
    if (written == chosen) return true;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(written, error);
    // Nothing to replace; a folder there is the writer's to report.
    if (!fs::exists(status) || fs::is_directory(status)) return true;
    // The chosen file itself under another spelling (a file system blind to case, a link):
    // the dialog asked already.
    if (fs::equivalent(chosen, written, error)) return true;
    return ask(MessageNotice(msg::kReplaceExisting, written + " ?"));
}

Outcome WriteDat(Session& s, const std::string& path, const Ask& ask) {
    Drawing& drawing = ActiveDrawing(s.store);
    if (drawing.count == 0) return {};
    // Asked before the outline is prepared: a refusal leaves the drawing as it was. The path
    // is the one WriteDatFile writes.
    if (!ConfirmReplacing(ask, path, FileToWrite(FormatId::kDat, path))) {
        return {OutcomeStatus::kDeclined, {}};
    }
    const std::vector<ModelPoint> outline = PrepareDatOutline(drawing);
    // The comment belongs to the wing root: only Drawing #1 carries it.
    const std::string* comment = ActiveDrawingNumber(s.store) == 1 ? &s.doc.datComment : nullptr;
    return WriteOutcome(WriteDatFile(path, outline, comment));
}

Outcome ReadDat(Session& s, const std::string& path, int clientWidth) {
    const auto read = ReadDatFile(path, ReadContextFor(s, clientWidth));
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    AssignReadPoints(ActiveDrawing(s.store), read.content.points);
    SetDatComment(s, read.content.comment);
    return ReadOutcome(read.content.stop);
}

Outcome ReadPercentProfile(Session& s, const std::string& path, int clientWidth, FormatId format) {
    const std::string_view kind = FormatById(format).read.text;
    const auto read = ReadPercentFile(path, ReadContextFor(s, clientWidth), kind);
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    // No line of x = 100 (or nothing usable after it): an empty drawing and an empty copy
    // would only hide that this is not a percent profile.
    if (read.content.points.empty()) {
        return Failed(MessageNotice(FormatById(format).noPointsMessage, path));
    }
    AssignReadPoints(ActiveDrawing(s.store), read.content.points);
    Outcome outcome = ReadOutcome(read.content.stop);
    if (read.content.stop.AtPointLimit()) return outcome;

    const std::string conversion = ConversionPath(path, kind);
    // The user never chose this name: a link placed there must not send the copy elsewhere.
    switch (WriteWholeFile(conversion, FormatDatPairs(read.content.pairs),
                           WriteOptions{.followLinks = false})) {
        case WriteStatus::Written: break;
        // Nothing of the copy exists: the drawing stays where it was read.
        case WriteStatus::NotCreated:
            return outcome.Tell(MessageNotice(msg::kNotWritten, conversion));
        // Only the copy is short: the drawing is centred all the same.
        case WriteStatus::NotWritten:
            outcome.Tell(MessageNotice(msg::kNotWritten, conversion));
            break;
    }
    CenterDrawing(s);
    return outcome;
}

std::optional<WriteResult> WriteCurrentProject(const Session& s, const std::string& path,
                                               ProjectText& kept, WriteOptions options) {
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    if (first.count == 0 && second.count == 0) return std::nullopt;
    const ProjectHeader header{s.view.offsetX, s.view.offsetY, s.doc.pictureOffsetX,
                               s.doc.pictureOffsetY};
    return WriteProjectFile(path, header, first, second, kept, options);
}

Outcome WriteProject(Session& s, const std::string& path) {
    ProjectText text;
    const auto result = WriteCurrentProject(s, path, text);
    return result ? WriteOutcome(*result) : Outcome{};
}

Outcome ReadProject(Session& s, const std::string& path) {
    const auto read = ReadProjectFile(path);
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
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
    return ReadOutcome(content.stop);
}

}  // namespace vf
