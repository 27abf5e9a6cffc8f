// Dialog 104: the graphics parameters, with a preview painted by the main window's painters.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "app/dialogs/english_texts.h"
#include "app/dialogs/parameters_dialogs.h"
#include "app/session/language.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "render/drawing_paint.h"
#include "render/grids.h"
#include "render/surface.h"
#include "resources/parameters_dialogs.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::DialogHandle;

// A hand-edited colour may hold anything; only the three colour bytes are kept.
constexpr std::uint32_t kColourBits = 0x00FFFFFF;

// The in-memory colours, in the order the dialog reads them.
enum ColourSlot { kEnd1, kPoint1, kLine1, kEnd2, kPoint2, kLine2, kGrid, kSlots };

struct ColourButton {
    int control;
    ColourSlot slot;
    const Setting* setting;
};
const ColourButton kColourButtons[] = {
    {res::kPointColour1Button, kPoint1, &settings::kPointColour1},
    {res::kEndColour1Button, kEnd1, &settings::kEndColour1},
    {res::kLineColour1Button, kLine1, &settings::kLineColour1},
    {res::kPointColour2Button, kPoint2, &settings::kPointColour2},
    {res::kEndColour2Button, kEnd2, &settings::kEndColour2},
    {res::kLineColour2Button, kLine2, &settings::kLineColour2},
    {res::kRadialGridColourButton, kGrid, &settings::kRadialGridColour},
};

enum class Shown { Zoom, Move, Rays, Arc };

// A value shown by a scroll bar and a display. Its range bounds the value as well as the
// thumb: a value beyond it (hand-edited, or stepped past an end) would mean nothing to the
// program (a ray count of 0 draws no rays, an arc precision of 0 divides by zero).
struct ScrolledValue {
    int bar;
    int display;
    const Setting* setting;
    int pageStep;
    Shown shown;
    bool big;  // its size word is "Big" in English, else "Small"
};
const ScrolledValue kValues[] = {
    {res::kZoomBigBar, res::kZoomBigDisplay, &settings::kZoomBig, 5, Shown::Zoom, true},
    {res::kZoomSmallBar, res::kZoomSmallDisplay, &settings::kZoomSmall, 5, Shown::Zoom, false},
    {res::kMoveBigBar, res::kMoveBigDisplay, &settings::kMoveBig, 5, Shown::Move, true},
    {res::kMoveSmallBar, res::kMoveSmallDisplay, &settings::kMoveSmall, 5, Shown::Move, false},
    {res::kRayCountBar, res::kRayCountDisplay, &settings::kRayCount, 20, Shown::Rays, false},
    {res::kArcPrecisionBar, res::kArcPrecisionDisplay, &settings::kArcPrecision, 3, Shown::Arc,
     false},
};

// What the dialog holds while it is open.
struct GraphicsDialogState {
    std::array<std::uint32_t, kSlots> colours{};
    int crossSize = 5;
};

int Bounded(const Setting& setting, int value) {
    return std::clamp(value, setting.minimum, setting.maximum);
}

// ---- The preview ---------------------------------------------------------------------------

// The preview's places were made for a dialog of 322 x 391 pixels (8-point characters of
// 6 x 13 pixels); on other fonts they follow the dialog's controls, the marks keep their
// pixel size.
constexpr int kMadeForWidth = 322;
constexpr int kMadeForHeight = 391;
constexpr int kLargestCross = 20;

struct Place {
    int x, y;
};
Place At(const Surface& s, int x, int y) {
    return {s.width > 0 ? x * s.width / kMadeForWidth : x,
            s.height > 0 ? y * s.height / kMadeForHeight : y};
}

// Model units straight onto the dialog's pixels: x * 1000 is pixel x, -y * 1000 pixel y.
ViewTransform PixelView() {
    ViewTransform view;
    view.offsetX = 0;
    view.offsetY = 0;
    view.zoom = 1.0f;
    return view;
}

// The one drawing `d` in `colour` on the dialog's pixels.
DrawingsScene SceneOf(const Drawing& d, const Surface& s, Colour colour) {
    DrawingsScene scene;
    scene.drawings[0] = &d;
    scene.colours[0] = {colour, colour, colour};
    scene.view = PixelView();
    scene.width = s.width;
    scene.height = s.height;
    return scene;
}

// A one-point drawing is drawn as a single end cross, the same figure as any point cross.
void PaintCross(Surface& s, Place at, int size, Colour colour) {
    Drawing one;
    one.points[0] = {at.x * 1000, -at.y * 1000};
    one.count = 1;
    DrawingsScene scene = SceneOf(one, s, colour);
    scene.crossSize = size;
    PaintDrawings(s, scene);
}

void PaintLine(Surface& s, Place from, Place to, Colour colour) {
    Drawing two;
    two.points[0] = {from.x * 1000, -from.y * 1000};
    two.points[1] = {to.x * 1000, -to.y * 1000};
    two.count = 2;
    DrawingsScene scene = SceneOf(two, s, colour);
    scene.plainView = true;  // the line alone
    PaintDrawings(s, scene);
}

// Each cross first erases the largest one in white, so that a smaller size leaves nothing
// of the larger one behind.
void PaintPreview(const GraphicsDialogState& state, DialogHandle dialog) {
    Surface& s = platform::DialogSurface(dialog);
    const auto& c = state.colours;
    struct Figures {
        Place end, point, lineFrom, lineTo;
        Colour endColour, pointColour, lineColour;
    };
    const Figures drawings[] = {
        {At(s, 220, 51), At(s, 190, 30), At(s, 180, 80), At(s, 240, 80), c[kEnd1], c[kPoint1],
         c[kLine1]},
        {At(s, 300, 51), At(s, 270, 30), At(s, 260, 80), At(s, 320, 80), c[kEnd2], c[kPoint2],
         c[kLine2]},
    };
    for (const Figures& f : drawings) {
        PaintCross(s, f.end, kLargestCross, kWhite);
        PaintCross(s, f.end, state.crossSize, f.endColour);
        PaintCross(s, f.point, kLargestCross, kWhite);
        PaintCross(s, f.point, state.crossSize, f.pointColour);
        PaintLine(s, f.lineFrom, f.lineTo, f.lineColour);
    }
    // The radial grid as the main window draws it, in a reach of 20 pixels.
    const Place centre = At(s, 230, 110);
    PaintRadialGrid(s, {centre.x, centre.y, 8, c[kGrid], 10});
}

// ---- Controls ------------------------------------------------------------------------------

std::string DisplayText(const Session& s, const ScrolledValue& v, int value) {
    const char* word = IsFrench(s) ? "" : v.big ? "Big" : "Small";
    switch (v.shown) {
        case Shown::Zoom: return FormatInCLocale("%s : %d%%", word, value);
        case Shown::Move: return FormatInCLocale("%s : %d point(s)", word, value);
        case Shown::Rays: return FormatInCLocale("%s : %d ray(s)", word, value);
        case Shown::Arc: return FormatInCLocale("%s : %d pt(s)", word, value);
    }
    return {};
}

void ShowValue(const Session& s, DialogHandle dialog, const ScrolledValue& v, int value) {
    platform::SetDlgScrollPos(dialog, v.bar, value);
    platform::SetDlgItemText(dialog, v.display, DisplayText(s, v, value));
}

void ShowCrossSize(const GraphicsDialogState& state, DialogHandle dialog) {
    platform::SetDlgScrollPos(dialog, res::kCrossSizeBar, state.crossSize);
    platform::SetDlgItemInt(dialog, res::kCrossSizeDisplay, state.crossSize);
}

void Open(const Session& s, GraphicsDialogState& state, DialogHandle dialog) {
    if (!IsFrench(s)) ShowEnglishTexts(dialog, "Parameters", res::GraphicsParametersEnglishTexts());
    state.crossSize = ReadSettingInt(settings::kCrossSize);
    platform::SetDlgScrollRange(dialog, res::kCrossSizeBar, settings::kCrossSize.minimum,
                                settings::kCrossSize.maximum);
    ShowCrossSize(state, dialog);
    for (const ScrolledValue& v : kValues) {
        platform::SetDlgScrollRange(dialog, v.bar, v.setting->minimum, v.setting->maximum);
        ShowValue(s, dialog, v, ReadSettingInt(*v.setting));
    }
    using namespace settings;
    const auto chain =
        ReadColourChain<6>({kEndColour1.name, kPointColour1.name, kLineColour1.name,
                            kEndColour2.name, kPointColour2.name, kLineColour2.name});
    for (int i = 0; i < 6; ++i) state.colours[i] = chain[i] & kColourBits;
    state.colours[kGrid] = ColourFromText(ReadSetting(kRadialGridColour)) & kColourBits;
}

void StepCrossSize(Session& s, GraphicsDialogState& state, DialogHandle dialog, int code) {
    int& t = state.crossSize;
    switch (code) {
        case platform::kLineUp: t = std::max(t - 1, 1); break;
        case platform::kLineDown: t = std::min(t + 1, 20); break;
        case platform::kPageUp: t = std::max(t - 2, 1); break;
        case platform::kPageDown: t = std::min(t + 2, 20); break;
        default: break;
    }
    // Every code, even one that changed nothing, stores the size and repaints.
    ShowCrossSize(state, dialog);
    WriteSettingInt(settings::kCrossSize, t);
    RequestRepaint(s);
    PaintPreview(state, dialog);
}

void StepValue(Session& s, DialogHandle dialog, const ScrolledValue& v, int code) {
    int delta = 0;
    switch (code) {
        case platform::kLineUp: delta = -1; break;
        case platform::kLineDown: delta = 1; break;
        case platform::kPageUp: delta = -v.pageStep; break;
        case platform::kPageDown: delta = v.pageStep; break;
        default: return;  // dragging the thumb changes nothing
    }
    const int value = Bounded(*v.setting, ReadSettingInt(*v.setting) + delta);
    ShowValue(s, dialog, v, value);
    // After a step the ray count and the arc precision show their bare number.
    if (v.shown == Shown::Rays || v.shown == Shown::Arc) {
        platform::SetDlgItemText(dialog, v.display, FormatInCLocale("%d", value));
    }
    if (v.shown == Shown::Rays) SetRadialRayCount(s, value);
    // The DXF reader reads the arc precision from the store at each file.
    WriteSettingInt(*v.setting, value);
}

void Scroll(Session& s, GraphicsDialogState& state, DialogHandle dialog, int bar, int code) {
    if (bar == res::kCrossSizeBar) {
        StepCrossSize(s, state, dialog, code);
        return;
    }
    for (const ScrolledValue& v : kValues) {
        if (v.bar == bar) StepValue(s, dialog, v, code);
    }
}

void ChooseColour(Session& s, GraphicsDialogState& state, DialogHandle dialog,
                  const ColourButton& button) {
    std::uint32_t& colour = state.colours[button.slot];
    std::uint32_t chosen = colour;
    // Cancelled, the chooser gives back the colour it was opened with: that one is stored.
    if (!platform::ChooseColour(chosen)) chosen = colour;
    colour = chosen & kColourBits;
    WriteSettingInt(*button.setting, static_cast<long>(colour));
    if (button.slot == kGrid) {
        SetRadialGridColour(s, colour);
        // The grid is drawn in the colour the pointer's beep looks for, from now on.
        MakeRadialGridPen(s);
    }
    PaintPreview(state, dialog);
}

void Command(Session& s, GraphicsDialogState& state, DialogHandle dialog, int control) {
    if (control == res::kShowPreview) {
        PaintPreview(state, dialog);
    } else if (control == res::kGraphicsEnd) {
        platform::EndDialog(dialog, 1);
    }
    for (const ColourButton& button : kColourButtons) {
        if (button.control == control) ChooseColour(s, state, dialog, button);
    }
}

void Procedure(Session& s, GraphicsDialogState& state, DialogHandle dialog,
               const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, state, dialog); break;
        case Kind::ScrollStep: Scroll(s, state, dialog, event.control, event.code); break;
        case Kind::Command: Command(s, state, dialog, event.control); break;
        // The dialog's own repaints keep the preview, not only the requests for it.
        case Kind::Paint: PaintPreview(state, dialog); break;
        default: break;  // no close box, and Escape does nothing: "End" ends it
    }
}

}  // namespace

void GraphicsParametersDialog(Session& s) {
    GraphicsDialogState state;
    platform::RunModalDialog(res::GraphicsParametersDialog(),
                             [&s, &state](DialogHandle dialog, const platform::DialogEvent& event) {
                                 Procedure(s, state, dialog, event);
                             });
}

}  // namespace vf
