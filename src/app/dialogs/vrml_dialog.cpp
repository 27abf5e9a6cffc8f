#include "app/dialogs/vrml_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/commands/editing.h"
#include "app/commands/file_commands.h"
#include "app/commands/file_readers.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/file_formats.h"
#include "formats/vrml.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "resources/vrml_dialog.h"

namespace vf {
namespace {

using platform::DialogHandle;

// Where the preview puts the fuselage's largest y and largest z, and its size, in pixels.
constexpr double kPreviewRight = 400;
constexpr double kPreviewTop = 40;
constexpr double kPreviewSize = 100;

// What the dialog holds while it is open.
struct VrmlDialogState {
    Drawing backup;
    bool modifiedAtOpening = false;
    VrmlScan scan;
    int selected = -1;  // the couple taken: index into scan.couples, -1 for none
    bool previewShown = false;
};

// The selected couple's outline, closed; empty when none is selected.
const std::vector<VrmlPair>& SelectedOutline(const VrmlDialogState& state) {
    static const std::vector<VrmlPair> none;
    if (state.selected < 0 || state.selected >= static_cast<int>(state.scan.couples.size())) {
        return none;
    }
    return state.scan.couples[static_cast<std::size_t>(state.selected)].outline;
}

// NintSaturating, inline: the preview rounds two values a point, thousands a key press.
inline int PreviewPixel(double value) {
    const double r = value >= 0 ? value + 0.5 : value - 0.5;
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(r);
}

// The smaller of limit / extent over the two extents; an extent of zero sets no limit, and
// none at all gives none (the result is then infinite).
double FitScale(double limitY, double extentY, double limitZ, double extentZ) {
    double scale = std::numeric_limits<double>::infinity();
    if (extentY > 0) scale = std::min(scale, limitY / extentY);
    if (extentZ > 0) scale = std::min(scale, limitZ / extentZ);
    return scale;
}

// The couples list belongs to the file it was read from.
void ForgetCouples(VrmlDialogState& state, DialogHandle dialog) {
    state.scan = {};
    state.selected = -1;
    state.previewShown = false;
    platform::ListBoxReset(dialog, res::kVrmlCouples);
}

bool OpenVrmlFile(Session& s, VrmlDialogState& state, DialogHandle dialog) {
    platform::FileDialogRequest& request = s.fileDialog;
    request.title = Tr(s, "Ouvrir un .WRL", "Open a .WRL");
    request.filters = {{"Fichiers VRML (*.WRL)", "*.wrl"}};
    request.fileName = "*.WRL";
    request.initialFolder = DefaultFolder();
    // The save dialogs that share the request keep their own default extension.
    const std::string extension = request.defaultExtension;
    request.defaultExtension = "wrl";
    const bool chosen = platform::GetOpenFileName(request);
    request.defaultExtension = extension;
    if (!chosen) return false;

    const std::string path = FileToRead(FormatId::kVrml, request.fileName);
    const Outcome checked = CheckVrmlHeader(path);
    ShowOutcome(s, checked);
    if (!checked.Done()) return false;
    DrawingNumber(s.store, 1).count = 0;
    RequestRepaint(s);
    s.vrmlPath = path;
    platform::SetDlgItemText(dialog, res::kVrmlSummary, path);
    ForgetCouples(state, dialog);
    // Clicking the part chosen for the previous file scans the new one.
    platform::ListBoxSetSelection(dialog, res::kVrmlParts, -1);
    return true;
}

// After a scan that lists nothing, or less than the file holds: what was found instead.
Outcome ScanOutcome(const Session& s, const VrmlScan& scan) {
    if (!scan.fuselageFound) {
        std::string found =
            FormatInCLocale(Tr(s, "%d ligne(s) de point", "%d point line(s)"), scan.otherPoints);
        if (scan.otherSeveralPointLines > 0) {
            found +=
                FormatInCLocale(Tr(s, ", dont %d à plusieurs points", ", %d with several points"),
                                scan.otherSeveralPointLines);
        }
        return Failed(MessageNotice(msg::kNoFuselage, found));
    }
    if (scan.couples.empty()) return Failed(MessageNotice(msg::kNoCouple));
    Outcome outcome;
    if (scan.couplesInFile > kMaxVrmlCouples) {
        outcome.Tell(MessageNotice(msg::kCoupleLimit, FormatInCLocale("%d", scan.couplesInFile)));
    }
    if (scan.severalPointLines > 0) {
        outcome.Tell(
            MessageNotice(msg::kSeveralPoints, FormatInCLocale("%d", scan.severalPointLines)));
    }
    outcome.Also(ReadOutcome(scan.stop));
    return outcome;
}

// Any entry of the parts list: the fuselage is the only part whose couples are read.
void ScanParts(Session& s, VrmlDialogState& state, DialogHandle dialog) {
    platform::InvalidateDialog(dialog);
    state.previewShown = false;
    state.selected = -1;
    FileRead<VrmlScan> read = ScanVrmlFile(s.vrmlPath);
    // A file gone since it was chosen leaves the dialog as it was.
    if (const auto refused = OpenOutcome(read.status, s.vrmlPath)) {
        ShowOutcome(s, *refused);
        return;
    }
    state.scan = std::move(read.content);
    const int count = static_cast<int>(state.scan.couples.size());
    platform::SetDlgItemText(dialog, res::kVrmlSummary,
                             FormatInCLocale("%s : %d élément(s)", kFuselagePart, count));
    platform::ListBoxReset(dialog, res::kVrmlCouples);
    for (int k = 1; k <= count; ++k) {
        platform::ListBoxAddString(dialog, res::kVrmlCouples, FormatInCLocale("%3d", k));
    }
    ShowOutcome(s, ScanOutcome(s, state.scan));
}

// The couple of the couples list's selection becomes the outline; false when there is none.
bool TakeSelectedCouple(VrmlDialogState& state, DialogHandle dialog) {
    const int index = platform::ListBoxGetSelection(dialog, res::kVrmlCouples);
    if (index < 0 || index >= static_cast<int>(state.scan.couples.size())) return false;
    state.selected = index;
    return true;
}

void SelectCouple(VrmlDialogState& state, DialogHandle dialog) {
    if (!TakeSelectedCouple(state, dialog)) return;
    // Only the selected couple is shown, and a repaint keeps it.
    state.previewShown = true;
    platform::InvalidateDialog(dialog);
}

// Every couple of the file at the one scale of the fuselage's extent: its largest y at 400
// pixels from the left, its largest z at 40 from the top. Pixels rounded with nint.
void PaintPreview(const VrmlDialogState& state, DialogHandle dialog) {
    const std::vector<VrmlPair>& outline = SelectedOutline(state);
    if (!state.previewShown || outline.empty()) return;
    const VrmlExtent& e = state.scan.extent;
    double p = FitScale(kPreviewSize, e.maxY - e.minY, kPreviewSize, e.maxZ - e.minZ);
    if (!std::isfinite(p)) p = 1;  // every point of the fuselage at one place
    const double ox = NintSaturating(kPreviewRight - p * e.maxY);
    const double oy = NintSaturating(kPreviewTop + p * e.maxZ);
    Surface& surface = platform::DialogSurface(dialog);
    SelectPen(surface, Pen{});
    int lastX = PreviewPixel(ox + p * outline.front().y);
    int lastY = PreviewPixel(oy - p * outline.front().z);
    MoveTo(surface, lastX, lastY);
    for (const VrmlPair& pair : outline) {
        const int x = PreviewPixel(ox + p * pair.y);
        const int y = PreviewPixel(oy - p * pair.z);
        // Most of a long couple's points share their pixel with the one before, and a line
        // to the pen's own pixel draws nothing.
        if (x == lastX && y == lastY) continue;
        LineTo(surface, x, y);
        lastX = x;
        lastY = y;
    }
}

// The outline as model points scaled by `scale` (pixels per VRML unit), rounded with nint.
// A couple far from its axis may not fit in model units before centring: it is then moved
// to the origin first, which the centring that follows would have done anyway.
std::vector<ModelPoint> ModelOutline(const std::vector<VrmlPair>& outline, double scale,
                                     const VrmlExtent& extent) {
    std::vector<ModelPoint> points;
    points.reserve(outline.size());
    for (const VrmlPair& pair : outline) {
        const auto x = NintChecked(pair.y * scale * 1000);
        const auto y = NintChecked(pair.z * scale * 1000);
        if (!x || !y) break;
        points.push_back({*x, *y});
    }
    if (points.size() == outline.size()) return points;
    points.clear();
    const double middleZ = (extent.minZ + extent.maxZ) / 2;
    for (const VrmlPair& pair : outline) {
        points.push_back({NintSaturating((pair.y - extent.minY) * scale * 1000),
                          NintSaturating((pair.z - middleZ) * scale * 1000)});
    }
    return points;
}

// Drawing #1's label once a couple is taken: the file's name and the couple's number, as
// the couples list numbers them.
std::string CoupleLabel(const std::string& path, int number) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return FormatInCLocale("%s (couple %d)", name.c_str(), number);
}

void Generate(Session& s, const VrmlDialogState& state, DialogHandle dialog) {
    const std::vector<VrmlPair>& outline = SelectedOutline(state);
    // Before any couple was chosen there is nothing to take: the dialog stays.
    if (outline.empty()) return;
    const Outcome taken = TakeCouple(s, outline);
    ShowOutcome(s, taken);
    if (!taken.Done()) return;
    SetLabel(s, 1, CoupleLabel(s.vrmlPath, state.selected + 1));
    ShowActiveLabel(s);
    ShowOutcome(s, TakeSnapshot(s));
    RequestRepaint(s);
    SetModified(s, true);
    platform::EndDialog(dialog, 1);
}

void Open(Session& s, VrmlDialogState& state, DialogHandle dialog) {
    state.backup = DrawingNumber(s.store, 1);
    state.modifiedAtOpening = s.doc.modified;
    if (!IsFrench(s)) {
        platform::SetDialogTitle(dialog, "Open VRML");
        platform::SetDlgItemText(dialog, res::kVrmlGenerate, "Generate .DAT");
        platform::SetDlgItemText(dialog, res::kVrmlRead, "Read");
    }
    for (int k = 0; k < kVrmlPartCount; ++k) {
        platform::ListBoxAddString(dialog, res::kVrmlParts, VrmlPartName(k, IsFrench(s)));
    }
    platform::SetDlgItemText(dialog, res::kVrmlSummary, s.vrmlPath);
    if (!OpenVrmlFile(s, state, dialog)) platform::EndDialog(dialog, 0);
}

void Close(Session& s, const VrmlDialogState& state, DialogHandle dialog) {
    DrawingNumber(s.store, 1) = state.backup;
    // Drawing #1 is as it was: the work is no more modified than it was then.
    SetModified(s, state.modifiedAtOpening);
    RequestRepaint(s);
    platform::EndDialog(dialog, 0);
}

void Command(Session& s, VrmlDialogState& state, DialogHandle dialog, int control) {
    switch (control) {
        case res::kVrmlClear:
            state.previewShown = false;
            platform::InvalidateDialog(dialog);
            break;
        case res::kVrmlGenerate: Generate(s, state, dialog); break;
        case res::kVrmlRead:
            OpenVrmlFile(s, state, dialog);
            platform::InvalidateDialog(dialog);
            break;
        default: break;
    }
}

void Procedure(Session& s, VrmlDialogState& state, DialogHandle dialog,
               const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, state, dialog); break;
        case Kind::Command: Command(s, state, dialog, event.control); break;
        case Kind::SelectionChange:
            if (event.control == res::kVrmlParts) ScanParts(s, state, dialog);
            if (event.control == res::kVrmlCouples) SelectCouple(state, dialog);
            break;
        case Kind::DoubleClick:
            if (event.control == res::kVrmlCouples && TakeSelectedCouple(state, dialog)) {
                Generate(s, state, dialog);
            }
            break;
        case Kind::Paint: PaintPreview(state, dialog); break;
        case Kind::Close: Close(s, state, dialog); break;
        default: break;
    }
}

}  // namespace

void OpenVrmlCommand(Session& s) {
    s.store.active = DrawingId::kFirst;
    platform::SetToolbarState(cmd::kDrawing1, platform::ToolState::EnabledPressed);
    platform::SetToolbarState(cmd::kDrawing2, platform::ToolState::Enabled);
    RequestRepaint(s);
    VrmlDialogState state;
    platform::RunModalDialog(res::VrmlDialog(),
                             [&s, &state](DialogHandle dialog, const platform::DialogEvent& event) {
                                 Procedure(s, state, dialog, event);
                             });
    RequestRepaint(s);
}

Outcome CheckVrmlHeader(const std::string& path) {
    const FileRead<std::string> first = ReadVrmlFirstLine(path);
    if (auto refused = OpenOutcome(first.status, path)) return *refused;
    // Anything else would list nothing or rubbish without a word: refused, and said so.
    if (!IsVrml2Header(first.content)) return Failed(MessageNotice(msg::kNotVrml, path));
    return {};
}

Outcome TakeCouple(Session& s, const std::vector<VrmlPair>& outline) {
    VrmlExtent extent;
    for (const VrmlPair& pair : outline) extent.Add(pair.y, pair.z);
    const WindowFrame& frame = s.frame;
    const int width = std::max(1, frame.clientWidth - 2);
    const int height = std::max(1, frame.clientHeight - 2 - (frame.toolbarShown ? 50 : 0) -
                                       (frame.statusBarShown ? 20 : 0));
    const double scale =
        FitScale(width, extent.maxY - extent.minY, height, extent.maxZ - extent.minZ);
    if (!std::isfinite(scale)) return Failed(MessageNotice(msg::kNoExtent));
    s.store.active = DrawingId::kFirst;
    AssignReadPoints(DrawingNumber(s.store, 1), ModelOutline(outline, scale, extent));
    CenterDrawing(s);
    return {};
}

}  // namespace vf
