/*
 * Formats the points of two drawings as fixed-width list lines, and turns single coordinates into
 * text and back. Text output multiplies by the factor from ShownPerModelUnit, and
 * CoordinateFromText applies its inverse, so list, dialog and typed input share one unit.
 * ListLines sizes its result by the longer drawing and fills each line through AppendListLine.
 */
#include "geometry/coordinates_list.h"

#include <algorithm>
#include <cmath>

#include "base/c_locale.h"
#include "base/numeric.h"

namespace vf {
namespace {

// What one model unit shows as: a thousandth of a window pixel, or its millimetres.
double ShownPerModelUnit(const DrawingScale& scale) {
    return IsKnown(scale) ? MillimetresPerModelUnit(scale) : 0.001;
}

void AppendPoint(std::string& out, ModelPoint p, double perUnit) {
    out.append(2, ' ');
    AppendFixed(out, p.x * perUnit, 8, 3);
    out.push_back(' ');
    AppendFixed(out, p.y * perUnit, 8, 3);
}

}  // namespace

void AppendListLine(std::string& out, int index, const Drawing& first, const Drawing& second,
                    const DrawingScale& scale) {
    const double perUnit = ShownPerModelUnit(scale);
    std::string number;
    AppendInteger(number, index + 1);
    if (number.size() < 4) out.append(4 - number.size(), ' ');
    out += number;
    if (index < first.count) {
        AppendPoint(out, first.points[static_cast<std::size_t>(index)], perUnit);
    } else {
        // As wide as what AppendPoint writes: 2 + 8 + 1 + 8 = 19, which keeps the second drawing's
        // columns in line.
        out.append(19, ' ');
    }
    if (index < second.count) {
        AppendPoint(out, second.points[static_cast<std::size_t>(index)], perUnit);
    }
}

std::vector<std::string> ListLines(const Drawing& first, const Drawing& second,
                                   const DrawingScale& scale) {
    const int lines = std::max(first.count, second.count);
    // A negative count would convert to a huge size; it gives an empty list instead.
    std::vector<std::string> out(static_cast<std::size_t>(std::max(lines, 0)));
    for (int i = 0; i < lines; ++i) {
        std::string& line = out[static_cast<std::size_t>(i)];
        // A line with both points takes 4 + 19 + 19 = 42 characters while its figures keep to
        // their widths.
        line.reserve(48);
        AppendListLine(line, i, first, second, scale);
    }
    return out;
}

// Each name over the units digit of its column's figures.
const char* MillimetreListColumns() { return "Point     X mm     Y mm      X mm     Y mm"; }

std::string CoordinateText(std::int32_t value, const DrawingScale& scale) {
    return FormatInCLocale("%8.3f", value * ShownPerModelUnit(scale));
}

std::optional<std::int32_t> CoordinateFromText(std::string_view text, const DrawingScale& scale) {
    // The copy also supplies the terminating zero that c_str() needs and a string_view may lack.
    const std::string copy(text.substr(0, 80));  // the field holds at most 80 characters
    double value = 0;
    if (ScanInCLocale(copy.c_str(), "%lf", &value) != 1) value = 0;
    if (!std::isfinite(value)) return std::nullopt;
    // With no known scale, a typed 12.345 becomes 12345 model units.
    if (!IsKnown(scale)) return NintChecked(value * 1000);
    return NintChecked(value / MillimetresPerModelUnit(scale));
}

}  // namespace vf
