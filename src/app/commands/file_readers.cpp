#include "app/commands/file_readers.h"

#include <algorithm>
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
    // Lines left out unseen would leave the user with fewer points than the file has.
    if (stop.nonFiniteLines > 0) {
        outcome.Tell(MessageNotice(msg::kLinesSkipped, std::to_string(stop.nonFiniteLines)));
    }
    return outcome;
}

Outcome WriteOutcome(const WriteResult& result) {
    if (const int message = WriteFailureMessage(result.status)) {
        return Failed(MessageNotice(message, result.path));
    }
    return {};
}

Outcome WrittenOutcome(Session& s, const WriteResult& result) {
    if (result.status == WriteStatus::Written) NoteWritten(s, result.path);
    return WriteOutcome(result);
}

namespace {

// One spelling for every path of a file: absolute, without "." and "..", links resolved.
std::string FileKey(const std::string& path) {
    std::error_code error;
    const std::filesystem::path key = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal().string()
                 : key.string();
}

}  // namespace

void NoteWritten(Session& s, const std::string& path) { s.doc.writtenFiles.insert(FileKey(path)); }

bool WroteFile(const Session& s, const std::string& path) {
    return s.doc.writtenFiles.count(FileKey(path)) != 0;
}

void WriteSideCopy(Session& s, const std::string& path, std::string_view bytes,
                   const SideCopies& copies, Outcome& outcome) {
    namespace fs = std::filesystem;
    if (!copies.write) return;
    std::error_code error;
    // Only a regular file is worth the question: anything else there refuses the copy.
    if (fs::is_regular_file(fs::symlink_status(path, error)) && !WroteFile(s, path) &&
        !copies.ask(MessageNotice(msg::kReplaceUnwrittenFile, path))) {
        return;
    }
    // The user never chose this name: a link placed there must not send the copy elsewhere.
    if (WriteWholeFile(path, bytes, WriteOptions{.followLinks = false}) != WriteStatus::Written) {
        outcome.Tell(MessageNotice(msg::kSideCopyNotWritten, path));
        return;
    }
    NoteWritten(s, path);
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

namespace {

// Whether the outline has a chord to be normalised by, as FormatDat measures it: from its
// smallest x to its largest.
bool HasChord(const std::vector<ModelPoint>& outline) {
    return std::any_of(outline.begin(), outline.end(),
                       [&](const ModelPoint& p) { return p.x != outline.front().x; });
}

}  // namespace

Outcome WriteDat(Session& s, const std::string& path, const Ask& ask) {
    Drawing& drawing = ActiveDrawing(s.store);
    if (drawing.count == 0) return {};
    // Prepared on a copy: a refusal below leaves the drawing as it was.
    Drawing prepared = drawing;
    const std::vector<ModelPoint> outline = PrepareDatOutline(prepared);
    // A file of its comment alone would read back as no profile at all.
    if (!HasChord(outline)) return Refused(MessageNotice(msg::kZeroChord));
    // The path is the one WriteDatFile writes.
    if (!ConfirmReplacing(ask, path, FileToWrite(FormatId::kDat, path))) {
        return {OutcomeStatus::kDeclined, {}};
    }
    drawing = prepared;
    // The comment belongs to the wing root: only Drawing #1 carries it.
    const std::string* comment = ActiveDrawingNumber(s.store) == 1 ? &s.doc.datComment : nullptr;
    return WrittenOutcome(s, WriteDatFile(path, outline, comment));
}

Outcome ReadDat(Session& s, const std::string& path, int clientWidth) {
    const auto read = ReadDatFile(path, ReadContextFor(s, clientWidth));
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    AssignReadPoints(ActiveDrawing(s.store), read.content.points);
    SetDatComment(s, read.content.comment);
    return ReadOutcome(read.content.stop);
}

Outcome ReadPercentProfile(Session& s, const std::string& path, int clientWidth, FormatId format,
                           const SideCopies& copies) {
    const std::string_view kind = FormatById(format).read.text;
    const auto read = ReadPercentFile(path, ReadContextFor(s, clientWidth), kind);
    if (auto refused = OpenOutcome(read.status, path)) return *refused;
    const PercentContent& content = read.content;
    // No line of x = 100 (or nothing usable after it): an empty drawing and an empty copy
    // would only hide that this is not a percent profile.
    if (content.points.empty()) {
        return Failed(MessageNotice(FormatById(format).noPointsMessage, path));
    }
    AssignReadPoints(ActiveDrawing(s.store), content.points);
    Outcome outcome = ReadOutcome(content.stop);
    if (content.stop.AtPointLimit()) return outcome;
    WriteSideCopy(s, ConversionPath(path, kind), FormatDatPairs(content.pairs), copies, outcome);
    CenterDrawing(s);
    return outcome;
}

std::optional<WriteResult> WriteCurrentProject(const Session& s, const std::string& path,
                                               ProjectText& kept, WriteOptions options) {
    const Drawing& first = DrawingNumber(s.store, 1);
    const Drawing& second = DrawingNumber(s.store, 2);
    if (first.count == 0 && second.count == 0) return std::nullopt;
    const ProjectHeader header{s.view.offsetX, s.view.offsetY, s.doc.pictureOffsetX,
                               s.doc.pictureOffsetY, s.doc.scale};
    return WriteProjectFile(path, header, first, second, kept, options);
}

Outcome WriteProject(Session& s, const std::string& path, const Ask& ask) {
    if (!ConfirmReplacing(ask, path, FileToWrite(FormatId::kProject, path))) {
        return {OutcomeStatus::kDeclined, {}};
    }
    ProjectText text;
    const auto result = WriteCurrentProject(s, path, text);
    return result ? WrittenOutcome(s, *result) : Outcome{};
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
    // Unlike the offsets, the scale belongs to the drawings just replaced: one kept from the
    // drawings before would measure drawings it was never taken on.
    SetScale(s, content.scale);
    return ReadOutcome(content.stop);
}

}  // namespace vf
