// Around the pure tracing of every outline: where the picture lies in the window, the
// writers, the questions and the messages.
#include "app/commands/trace_all_command.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/commands/airfoil_commands.h"
#include "app/commands/file_commands.h"
#include "app/commands/file_readers.h"
#include "app/commands/format_io.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/drawing_scale.h"
#include "platform/platform.h"
#include "recognition/accurate_tracing.h"
#include "recognition/tracing_all.h"
#include "resources/message_ids.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// What the writing changes and the command gives back.
struct Kept {
    // Keep fills this by position, so its initialiser must follow the order of these fields.
    DrawingStore store;
    std::string labels[2];
    std::string datComment;
    bool modified = false;
    PaintCache paint;
    DrawingScale scale;  // normalising an airfoil changes it with the points
};

// Copies what WriteOutlines is about to disturb. It has to run before the first TakeOutline, which
// overwrites the active drawing.
Kept Keep(const Session& s) {
    return {s.store,          {s.doc.labels[0], s.doc.labels[1]},
            s.doc.datComment, s.doc.modified,
            s.paint,          s.doc.scale};
}

// Takes the copy by value and moves out of it, so a Kept serves once. The scale and the modified
// flag go back through their setters instead of plain assignment, and the repaint is asked for
// once everything is in place.
void GiveBack(Session& s, Kept kept) {
    s.store = std::move(kept.store);
    s.doc.labels[0] = std::move(kept.labels[0]);
    s.doc.labels[1] = std::move(kept.labels[1]);
    s.doc.datComment = std::move(kept.datComment);
    s.paint = std::move(kept.paint);
    SetScale(s, kept.scale);
    SetModified(s, kept.modified);
    RequestRepaint(s);
}

// Writes one outline as `path`; false when it was not written (the outcome shown).
bool WriteOutline(Session& s, const ListedOutline& outline, const std::string& path,
                  const std::string& file) {
    // This overwrites the active drawing, so the caller must already hold a Keep copy.
    TakeOutline(s, outline);
    if (outline.airfoil) {
        AirfoilEdit normalise;
        normalise.tool = AirfoilTool::kNormalise;
        // A refused normalisation ends here, before any file is touched, and the caller leaves the
        // outline out of its list.
        if (!ShowOutcome(s, ReshapeActiveAirfoil(s, normalise))) return false;
        // Normalising replaced the points that TakeOutline had settled, so the display's rules are
        // applied again before the writer reads them.
        SettleDisplayNow(s);
    }
    // An airfoil's DAT is labelled with its file's name.
    SetDatComment(s, file.substr(0, file.rfind('.')));
    const FormatId format = outline.airfoil ? FormatId::kDat : FormatId::kDxf;
    const Outcome written = WriteFormat(s, format, path, s.frame.clientWidth, WindowAsk(s));
    return ShowOutcome(s, written);
}

// Chooses between the picture's own grey levels and substitutes built in `fromBlack`. The buffer
// belongs to the caller and should live as long as the view is used.
GreyView GreyOf(const MonoBitmap& picture, std::vector<std::uint8_t>& fromBlack) {
    // A bitmap made without a file has no grey levels: its black and white stand in.
    if (picture.grey.size() == picture.black.size())
        return {picture.width, picture.height, picture.grey};
    fromBlack.clear();
    fromBlack.reserve(picture.black.size());
    // A set pixel becomes 0 and a clear one 255, so black {1, 0} reads as grey {0, 255}.
    for (std::uint8_t b : picture.black) fromBlack.push_back(b ? 0 : 255);
    return {picture.width, picture.height, fromBlack};
}

}  // namespace

// Traces in picture pixels, then converts each outline to model units through a single placement,
// worked out once before the loop. Without a picture, or without an area for it, the list is
// empty.
std::vector<ListedOutline> ListShownOutlines(Session& s) {
    if (!s.doc.picture) return {};
    SettleDisplay(s);  // the origin that the picture pins
    const std::optional<PictureArea> area = PictureAreaOf(s);
    if (!area) return {};
    const MonoBitmap& picture = *s.doc.picture;
    std::vector<std::uint8_t> fromBlack;
    const GreyView grey = GreyOf(picture, fromBlack);
    const PicturePlacement placement = PlacePicture(picture, *area);
    TraceOptions options;
    options.maxPoints = ReadSettingInt(settings::kTracePoints);  // held to its range by the store
    std::vector<ListedOutline> listed;
    int number = 0;
    for (const SheetOutline& found : TraceEveryOutline(grey, options)) {
        ListedOutline outline;
        // Counted up before use, so the first outline is 1. The number stays with the outline into
        // its file name: ticking only the third one writes a name ending in 03.
        outline.number = ++number;
        outline.airfoil = found.airfoil;
        outline.points = ModelFromPicture(found.traced.points, placement, s.view);
        outline.width = found.box.Width();
        outline.height = found.box.Height();
        // The box's corners take the same conversion as the points, so the model size accounts for
        // both the placement and the view.
        const PicturePoint corners[2] = {{found.box.left, found.box.top},
                                         {found.box.right, found.box.bottom}};
        const std::vector<ModelPoint> model = ModelFromPicture(corners, placement, s.view);
        // The conversion may reverse an axis, hence the absolute value. The cast makes the
        // subtraction run in double.
        outline.modelWidth = std::abs(static_cast<double>(model[1].x) - model[0].x);
        outline.modelHeight = std::abs(static_cast<double>(model[1].y) - model[0].y);
        outline.holes = found.holes;
        outline.scale = s.doc.scale;
        listed.push_back(std::move(outline));
    }
    return listed;
}

const char* OutlineExtension(bool airfoil) { return airfoil ? "DAT" : "DXF"; }

// Pads to two digits without cutting longer numbers: 7 gives "07" and 123 gives "123".
std::string OutlineFileName(const std::string& name, int number, const std::string& extension) {
    return name + FormatInCLocale("%02d", number) + "." + extension;
}

bool IsOutlinesName(const std::string& name) {
    return !name.empty() && name.find_first_of("/.") == std::string::npos;
}

void TakeOutline(Session& s, const ListedOutline& outline) {
    AssignReadPoints(ActiveDrawing(s.store), outline.points);
    SetScale(s, outline.scale);
    SettleDisplayNow(s);
}

// Borrows the active drawing for each ticked outline in turn: names the file, asks before
// replacing, writes, and notes the name. The session is copied before the loop and given back
// after it.
void WriteOutlines(Session& s, const std::vector<ListedOutline>& outlines,
                   const std::vector<bool>& ticked, const OutlineFiles& files) {
    Kept kept = Keep(s);
    std::vector<std::string> written;
    // Stops at the shorter of the two lists, so an outline without a matching tick is not written.
    for (std::size_t i = 0; i < outlines.size() && i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const ListedOutline& outline = outlines[i];
        const std::string file =
            OutlineFileName(files.name, outline.number, OutlineExtension(outline.airfoil));
        const std::string path = InFolder(files.folder, file);
        std::error_code error;
        // The error_code form reports a failed lookup as false instead of throwing, so an
        // exception here cannot skip GiveBack.
        if (std::filesystem::exists(path, error)) {
            const int answer =
                ShowMessage(s, msg::kReplaceExisting, path, platform::kMbYesNoCancel);
            if (answer == platform::kIdNo) continue;
            // Any answer other than Yes or No ends the loop. It breaks instead of returning,
            // because the session still has to be given back and the report shown.
            if (answer != platform::kIdYes) break;
        }
        // A failed outline has already shown its own message, and the loop goes on to the next
        // one.
        if (WriteOutline(s, outline, path, file)) written.push_back(file);
    }
    // Restored before the closing message, so the user's own drawing is back when the report
    // appears.
    GiveBack(s, std::move(kept));
    std::string names;
    for (const std::string& file : written) names += (names.empty() ? "" : ", ") + file;
    // The message takes the count and the names separated by a tab, such as "2\trib01.DAT,
    // rib02.DXF", or "0\t-" when nothing was written.
    ShowMessage(s, msg::kOutlinesWritten,
                std::to_string(written.size()) + "\t" + (names.empty() ? "-" : names),
                platform::kMbIconAsterisk);
}

OutlineFiles DefaultOutlineFiles(const Session& s) {
    const std::string& path = s.doc.picturePath;
    if (path.empty()) return {DefaultFolder(), Tr(s, "contour", "outline")};
    const std::filesystem::path file(path);
    std::string name = file.filename().string();
    // "wing.v2.bmp" gives "wing". A file name that starts with a dot gives an empty name, which
    // the next test replaces.
    name = name.substr(0, name.find('.'));
    if (!IsOutlinesName(name)) name = Tr(s, "contour", "outline");
    return {file.parent_path().string(), name};
}

}  // namespace vf
