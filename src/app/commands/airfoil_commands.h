// The airfoil tools on the drawings: each one journaled step on the active drawing, the
// window's menu and the command line alike. A drawing that is not an airfoil (a former, an
// open line, too few points) is refused with the message that says so, nothing touched.
// The tools work in model units; only Normalise changes the drawing's frame.
#pragma once

#include <optional>
#include <string>

#include "app/session/outcome.h"
#include "app/session/preferences.h"
#include "geometry/airfoil_properties.h"
#include "geometry/airfoil_repanel.h"

namespace vf {

struct Session;
struct Drawing;

enum class AirfoilTool {
    kNormalise,        // leading edge at the model origin, trailing edge at (chord scale, 0)
    kRepanel,          // `repanel`
    kThicknessCamber,  // `thickness` and/or `camber` set, then the stations moved to `high`
    kTrailingEdgeGap,  // `gap`, `blend`
    kBlend,            // `fraction` of the way to the other drawing
};

// The chord stations of maximum thickness and maximum camber.
struct HighPoints {
    double thicknessX = 0.3;
    double camberX = 0.4;
};

// One tool and its values; lengths and stations are chord fractions.
struct AirfoilEdit {
    AirfoilTool tool = AirfoilTool::kNormalise;
    RepanelOptions repanel;
    std::optional<double> thickness, camber;
    std::optional<HighPoints> high;
    double gap = 0, blend = 0.8;
    double fraction = 0.5;
};

// The default blending distance of the trailing-edge gap, a chord fraction.
inline constexpr double kDefaultGapBlend = 0.8;

// Applies `edit` to the active drawing as one journaled step (Blend also reads the other
// drawing), the document modified and a repaint asked for. Refused, nothing changed: a drawing that
// is not an airfoil (message kNotAnAirfoil with its number), a result the tool cannot give for this
// airfoil (kAirfoilToolFailed), a result over the point limit.
[[nodiscard]] Outcome ApplyAirfoilEdit(Session& s, const AirfoilEdit& edit);
// The same tool, the same refusals, without the journal step: for the command line, which
// keeps no undo journal (a snapshot on disk per step would only cost its writing).
[[nodiscard]] Outcome ReshapeActiveAirfoil(Session& s, const AirfoilEdit& edit);

// The properties of drawing `number` (1 or 2); none when it is not an airfoil.
std::optional<AirfoilProperties> DrawingAirfoilProperties(const Session& s, int number);

// "airfoil: thickness 12.00% at 30.0%, camber 2.00% at 40.0%, LE radius 1.58%, TE gap
// 0.25%, TE angle 15.8 deg, area 0.0821", the decimal point whatever the locale.
std::string AirfoilPropertiesLine(const AirfoilProperties& properties);
// The same line in `language`: "profil : épaisseur 12.00 % à 30.0 %, ..." in French.
std::string AirfoilPropertiesLine(const AirfoilProperties& properties, Language language);

}  // namespace vf
