/*
 * Applies one airfoil tool to the active drawing and measures or describes a drawing's section.
 * ReshapeActiveAirfoil converts the whole-unit points to floating-point ones, lets Reshaped pick
 * the tool, then rounds the result back and stores it. ApplyAirfoilEdit wraps that with the view,
 * the modified flag, the repaint and the snapshot that make it one command in the window. The
 * points are stored only after every check has passed, so a refused edit leaves the drawing as it
 * was.
 */
#include "app/commands/airfoil_commands.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "formats/read_context.h"
#include "geometry/airfoil_edge.h"
#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_shape.h"
#include "model/airfoil_outline.h"
#include "model/drawing_store.h"
#include "resources/message_ids.h"

namespace vf {
namespace {

// Only the first count entries belong to the outline, so the span is cut there.
std::vector<PlanePoint> PlanePointsOf(const Drawing& drawing) {
    return PlanePointsOf(std::span<const ModelPoint>(drawing.points.data(),
                                                     static_cast<std::size_t>(drawing.count)));
}

// Model units are whole: a tool's result is rounded to the nearest unit, and refused when a
// point would leave the 32-bit range.
std::optional<std::vector<ModelPoint>> ModelPointsOf(std::span<const PlanePoint> points) {
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    std::vector<ModelPoint> model;
    model.reserve(points.size());
    for (const PlanePoint& p : points) {
        const double x = std::round(p.x), y = std::round(p.y);
        // Written as a negated "within limits" so that NaN, for which every comparison is false,
        // is refused too. Halves round away from zero: 12.5 becomes 13 and -12.5 becomes -13.
        if (!(std::fabs(x) <= kLimit) || !(std::fabs(y) <= kLimit)) return std::nullopt;
        model.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
    return model;
}

Notice NotAnAirfoil(int number) {
    return MessageNotice(msg::kNotAnAirfoil, std::to_string(number));
}

// Model units per chord of 1 after Normalise: the window's chord scale, as a DAT is read.
double ChordUnits(const Session& s) { return ChordScale(CurrentReadContext(s)) * 1000; }

// *growth receives how much larger the section became in model units.
std::optional<std::vector<PlanePoint>> Normalised(const Session& s,
                                                  std::span<const PlanePoint> outline,
                                                  double* growth) {
    std::optional<NormalisedAirfoil> normalised = NormaliseAirfoil(outline);
    if (!normalised) return std::nullopt;
    // The normalised points have a chord of 1 and are multiplied up to this length. With 1000
    // units and an old chord of 500, the growth handed back is 2.
    const double units = ChordUnits(s);
    for (PlanePoint& p : normalised->points) p = {p.x * units, p.y * units};
    *growth = units / normalised->frame.chord;
    // The move is spelled out because a member of a local object is not moved by a plain return;
    // the points would be copied.
    return std::move(normalised->points);
}

// The values first, as asked, then the stations moved: one step however many are set.
std::optional<std::vector<PlanePoint>> ThicknessCamberSet(const AirfoilEdit& edit,
                                                          std::span<const PlanePoint> outline) {
    // A copy, because either step may be left out: with nothing set, the outline comes back
    // unchanged.
    std::vector<PlanePoint> points(outline.begin(), outline.end());
    if (edit.thickness || edit.camber) {
        auto scaled = WithThicknessCamber(points, edit.thickness, edit.camber);
        if (!scaled) return std::nullopt;
        points = std::move(*scaled);
    }
    if (edit.high) {
        // Works on the points already scaled above. If it fails, the scaling is given up with it
        // and no half-done section is returned.
        auto moved = WithHighPoints(points, edit.high->thicknessX, edit.high->camberX);
        if (!moved) return std::nullopt;
        points = std::move(*moved);
    }
    return points;
}

// Only normalising writes *growth, so the caller must set it to 1 beforehand. The second outline
// is used by the blend alone and is empty for the other tools.
std::optional<std::vector<PlanePoint>> Reshaped(const Session& s, const AirfoilEdit& edit,
                                                std::span<const PlanePoint> outline,
                                                std::span<const PlanePoint> other, double* growth) {
    switch (edit.tool) {
        case AirfoilTool::kNormalise: return Normalised(s, outline, growth);
        case AirfoilTool::kRepanel: return Repanel(outline, edit.repanel);
        case AirfoilTool::kThicknessCamber: return ThicknessCamberSet(edit, outline);
        case AirfoilTool::kTrailingEdgeGap:
            return WithTrailingEdgeGap(outline, edit.gap, edit.blend);
        case AirfoilTool::kBlend: return BlendAirfoils(outline, other, edit.fraction);
    }
    // Reached only by a tool value outside the cases; the caller reports it like a tool that
    // failed.
    return std::nullopt;
}

}  // namespace

Outcome ApplyAirfoilEdit(Session& s, const AirfoilEdit& edit) {
    Outcome reshaped = ReshapeActiveAirfoil(s, edit);
    if (!reshaped.Done()) return reshaped;
    // The chord now lies on the model's x axis: without a picture, which pins the origin to
    // its corner, the axis goes to mid-height, as on start-up, so that the section is in view.
    if (edit.tool == AirfoilTool::kNormalise && !s.doc.picture) {
        // Half the client height in pixels, divided by the zoom to get model units: 800 pixels at
        // zoom 2 give an offset of 200.
        s.view.offsetY = static_cast<int>(s.frame.clientHeight / (2 * s.view.zoom));
    }
    SetModified(s, true);
    RequestRepaint(s);
    // Taken last, so that the snapshot holds the new outline, and its own outcome is joined to the
    // edit's.
    return reshaped.Also(TakeSnapshot(s));
}

// Changes the points and, if need be, the scale, and nothing else: the modified flag, the repaint
// and the snapshot are left to the caller.
Outcome ReshapeActiveAirfoil(Session& s, const AirfoilEdit& edit) {
    const int active = ActiveDrawingNumber(s.store);
    const std::vector<PlanePoint> outline = PlanePointsOf(ActiveDrawing(s.store));
    if (!IsAirfoil(outline)) return Refused(NotAnAirfoil(active));
    std::vector<PlanePoint> other;
    if (edit.tool == AirfoilTool::kBlend) {
        // The drawings are numbered 1 and 2, so subtracting from 3 gives the other one.
        const int otherNumber = 3 - active;
        other = PlanePointsOf(DrawingNumber(s.store, otherNumber));
        if (!IsAirfoil(other)) return Refused(NotAnAirfoil(otherNumber));
    }
    double growth = 1;
    const std::optional<std::vector<PlanePoint>> reshaped =
        Reshaped(s, edit, outline, other, &growth);
    if (!reshaped) return Refused(MessageNotice(msg::kAirfoilToolFailed));
    // Checked before storing because a tool may return more points than it was given.
    if (reshaped->size() > static_cast<std::size_t>(kMaxPoints)) {
        return Refused(PointLimitNotice());
    }
    const std::optional<std::vector<ModelPoint>> points = ModelPointsOf(*reshaped);
    if (!points) return Refused(MessageNotice(msg::kAirfoilToolFailed));
    AssignPoints(ActiveDrawing(s.store), points->data(), points->size());
    // Normalising fits the chord to the window: a known real size stays true.
    if (growth != 1) SetScale(s, GrownBy(s.doc.scale, growth));
    return {};
}

// Reads the drawing without changing it, and the result is empty when no section can be measured.
// The number is 1 or 2 and need not be the active drawing's.
std::optional<AirfoilProperties> DrawingAirfoilProperties(const Session& s, int number) {
    return MeasureAirfoil(PlanePointsOf(DrawingNumber(s.store, number)));
}

std::string AirfoilPropertiesLine(const AirfoilProperties& p) {
    return AirfoilPropertiesLine(p, Language::kEnglish);
}

std::string AirfoilPropertiesLine(const AirfoilProperties& p, Language language) {
    const ThicknessAndCamber& f = p.figures;
    // A symmetric section's camber of -1e-7 reads 0.00, not -0.00.
    const auto shown = [](double value, double decimals) {
        // Rounds as the format will, to see whether only zeros would show. For a camber of
        // -0.00001 % and 2 decimals, -0.001 rounds to -0, which equals 0, so a plain 0 is
        // returned; -0.006 % rounds to -1 and is kept.
        return std::round(value * std::pow(10.0, decimals)) == 0 ? 0.0 : value;
    };
    // Both texts must take the same eight numbers in the same order, since one argument list
    // serves them.
    const char* format =
        language == Language::kFrench
            ? "profil : épaisseur %.2f %% à %.1f %%, cambrure %.2f %% à %.1f %%, rayon du bord "
              "d'attaque %.2f %%, épaisseur de bord de fuite %.2f %%, angle du bord de fuite "
              "%.1f°, aire %.4f"
            : "airfoil: thickness %.2f%% at %.1f%%, camber %.2f%% at %.1f%%, LE radius %.2f%%, "
              "TE gap %.2f%%, TE angle %.1f deg, area %.4f";
    // Lengths and stations are fractions of the chord, so 0.12 is shown as 12.00 %. The angle and
    // the area are passed as they are.
    return FormatInCLocale(format, f.thickness * 100, f.thicknessX * 100, shown(f.camber * 100, 2),
                           f.camberX * 100, p.leadingEdgeRadius * 100, p.trailingEdgeGap * 100,
                           p.trailingEdgeAngle, p.area);
}

}  // namespace vf
