/*
 * Fills the status bar for a pointer position and draws the cross-hair straight onto the window
 * surface. ShowReadout drives the first half: part 0 gets the pick hint or the length and angle,
 * and the other parts follow from the pointer, the chord end, the point under the pointer and the
 * insert mode. The cross-hair works apart from it, with its shown flag in the session deciding
 * whether a call draws the lines or asks for a repaint.
 */
#include "app/commands/readout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/picture_pick.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "base/c_locale.h"
#include "base/numeric.h"
#include "model/drawing_scale.h"
#include "platform/platform.h"
#include "render/surface.h"
#include "resources/message_ids.h"

namespace vf {
namespace {

// Direction angle in degrees of (dx, dy) of length `length`, counter-clockwise with model y up.
float DirectionAngle(float dx, float dy, float length) {
    // Rounding may put the cosine a hair outside [-1, 1]; acos would give NaN there.
    const double cosine = std::clamp(static_cast<double>(dx) / length, -1.0, 1.0);
    // acos covers only 0 to 180 degrees, so the sign of dy picks the half: (0, 1) of length 1
    // gives 90, (0, -1) gives -90, and (-1, 0) gives 180.
    const float angle = static_cast<float>(std::acos(cosine) * kDegreesPerRadian);
    return dy < 0 ? -angle : angle;
}

// Measures from the last point of the active drawing to the pointer, and the angle there against
// the segment back to the point before it. An empty drawing has nothing to measure from and writes
// no text.
void LengthAndAngle(const Session& s, ModelPoint pointer) {
    const Drawing& d = ActiveDrawing(s.store);
    const int n = d.count;
    if (n < 1) return;
    const float mx = static_cast<float>(pointer.x);
    const float my = static_cast<float>(pointer.y);
    const float px = static_cast<float>(d.points[n - 1].x);
    const float py = static_cast<float>(d.points[n - 1].y);
    const float length = std::sqrt((my - py) * (my - py) + (mx - px) * (mx - px));
    float toPrevious = 0.0f;
    float qx = 0.0f;
    float qy = 0.0f;
    if (n >= 2) {
        qx = static_cast<float>(d.points[n - 2].x);
        qy = static_cast<float>(d.points[n - 2].y);
        toPrevious = std::sqrt((qx - px) * (qx - px) + (qy - py) * (qy - py));
    }
    // With a real size the length is in millimetres, two decimals.
    const bool mm = IsKnown(s.doc.scale);
    // Without a scale, a thousand model units count as one: a length of 2500 shows as 2.500.
    const double shown = mm ? MillimetresOf(s.doc.scale, length) : length * 0.001;
    // Two coincident last points give no direction to measure from: the length alone.
    if (n >= 2 && length != 0.0f && toPrevious != 0.0f) {
        // DirectionAngle divides by the length it is given, so neither of the two may be 0 here.
        const float a1 = DirectionAngle(qx - px, qy - py, toPrevious);
        const float a2 = DirectionAngle(mx - px, my - py, length);
        // Both directions lie between -180 and 180, so the difference lies between 0 and 360. With
        // the previous point straight left of the last one (180), a pointer straight above it (90)
        // shows 90.0, and one straight on to the right (0) shows 180.0.
        const float angle = std::fabs(a2 - a1);
        platform::SetStatusText(
            0, mm ? FormatInCLocale("Lg = %7.2f mm, Angle = %6.1f\u00B0", shown, angle)
                  : FormatInCLocale("Lg = %7.3f, Angle = %6.1f\u00B0", shown, angle));
    } else {
        platform::SetStatusText(0, FormatInCLocale(mm ? "Lg = %7.2f mm" : "Lg = %7.3f", shown));
    }
}

void PointerPosition(const Session& s, ModelPoint pointer) {
    const unsigned count = static_cast<unsigned>(ActiveDrawing(s.store).count);
    if (IsKnown(s.doc.scale)) {
        platform::SetStatusText(1, FormatInCLocale("\tx %.2f mm  y %.2f mm  nb pts: %u",
                                                   MillimetresOf(s.doc.scale, pointer.x),
                                                   MillimetresOf(s.doc.scale, pointer.y), count));
        return;
    }
    // The integer division drops the fraction towards zero: 12999 shows as 00012, and -1500 as
    // -0001.
    platform::SetStatusText(1, FormatInCLocale("\t     x:%05d y:%05d nb pts: %5u     ",
                                               pointer.x / 1000, pointer.y / 1000, count));
}

}  // namespace

void ShowPickHint(const Session& s) {
    // The hint names the point to click next, hence the + 1: with one of four points picked, the
    // message receives 2 and 4.
    const PicturePick& pick = s.gesture.pick;
    platform::SetStatusText(0, MessageText(s, msg::kPickHint,
                                           std::to_string(pick.points.size() + 1) + "\t" +
                                               std::to_string(pick.wanted)));
}

void PlayPointSound(PointSound sound) {
    // The platform's beep of each sound, in the order of PointSound.
    constexpr unsigned kSounds[] = {0,
                                    0xFFFFFFFF,
                                    platform::kMbIconAsterisk,
                                    platform::kMbIconExclamation,
                                    platform::kMbIconHand,
                                    platform::kMbOk,
                                    platform::kMbIconQuestion};
    // The enum value is the index into the table, so a sound added to PointSound needs its entry
    // at the same position. The silent choice is never looked up.
    if (sound != PointSound::kSilent) platform::MessageBeep(kSounds[static_cast<int>(sound)]);
}

void ShowReadout(Session& s, ModelPoint pointer, int index) {
    if (PickingPicture(s)) {
        ShowPickHint(s);
    } else {
        // Blanked first because LengthAndAngle writes nothing for an empty drawing, and the former
        // length would otherwise stay on display.
        platform::SetStatusText(0, "");
        LengthAndAngle(s, pointer);
    }
    PointerPosition(s, pointer);

    const float chordEnd = s.paint.chordEndCopy;
    // A chord end of 0 cannot be divided by, so part 2 then keeps its former text. With a chord
    // end of 200000, a pointer at (50000, 10000) shows 0.25000 and 0.05000.
    if (chordEnd != 0.0f) {
        const float x = static_cast<float>(pointer.x) / chordEnd;
        const float y = static_cast<float>(pointer.y) / chordEnd;
        platform::SetStatusText(2, FormatInCLocale("\tx : %01.5f    y : %01.5f", x, y));
    }

    if (index >= 0) {
        // Points are counted from 1 on display, from 0 in the drawing.
        platform::SetStatusText(3, FormatInCLocale("\tPt %-5i", index + 1));
        PlayPointSound(s.prefs.sound);
    } else {
        platform::SetStatusText(3, std::string(26, ' '));
    }

    platform::SetStatusText(4, s.gesture.insertMode ? "INS" : "RFP");
}

void ToggleCrossHair(Session& s) {
    const WindowFrame& m = s.frame;
    if (!s.toggles.crossHairShown) {
        const platform::Point p = platform::GetPointerPos();
        Surface& surface = s.surface;
        // The vertical line keeps clear of the strips taken by the toolbar and the status bar:
        // with both shown and a client height of 600 it runs from 32 to 580.
        const int top = m.toolbarShown ? 32 : 0;
        const int bottom = m.statusBarShown ? m.clientHeight - 20 : m.clientHeight;
        SelectPen(surface, Pen{});
        MoveTo(surface, 0, p.y);
        LineTo(surface, m.clientWidth, p.y);
        MoveTo(surface, p.x, top);
        LineTo(surface, p.x, bottom);
        platform::PresentSurface();
    } else {
        RequestRepaint(s);
    }
    // Flipped last, since the choice above depends on the former value.
    SetCrossHairShown(s, !s.toggles.crossHairShown);
}

}  // namespace vf
