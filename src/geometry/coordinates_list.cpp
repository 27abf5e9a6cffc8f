/*
 * Formats the points of two drawings as fixed-width text rows and converts single coordinates to
 * and from text. ListLines sizes the list and fills each row through AppendListLine, which places
 * a point with AppendPoint. Stored coordinates are thousandths of the shown number, so output
 * multiplies by 0.001 and input by 1000.
 */
#include "geometry/coordinates_list.h"

#include <algorithm>
#include <cmath>

#include "base/c_locale.h"
#include "base/numeric.h"

namespace vf {
namespace {

void AppendPoint(std::string& out, ModelPoint p) {
    out.append(2, ' ');
    AppendFixed(out, p.x * 0.001, 8, 3);
    out.push_back(' ');
    AppendFixed(out, p.y * 0.001, 8, 3);
}

}  // namespace

void AppendListLine(std::string& out, int index, const Drawing& first, const Drawing& second) {
    std::string number;
    AppendInteger(number, index + 1);
    // Pads to four characters without cutting: index 9999 prints as 10000 and pushes its row one
    // column right.
    if (number.size() < 4) out.append(4 - number.size(), ' ');
    out += number;
    if (index < first.count) {
        AppendPoint(out, first.points[static_cast<std::size_t>(index)]);
    } else {
        out.append(19, ' ');
    }
    if (index < second.count) AppendPoint(out, second.points[static_cast<std::size_t>(index)]);
}

std::vector<std::string> ListLines(const Drawing& first, const Drawing& second) {
    const int lines = std::max(first.count, second.count);
    std::vector<std::string> out(static_cast<std::size_t>(std::max(lines, 0)));
    for (int i = 0; i < lines; ++i) {
        std::string& line = out[static_cast<std::size_t>(i)];
        line.reserve(48);
        AppendListLine(line, i, first, second);
    }
    return out;
}

std::string CoordinateText(std::int32_t value) { return FormatInCLocale("%8.3f", value * 0.001); }

std::optional<std::int32_t> CoordinateFromText(std::string_view text) {
    const std::string copy(text.substr(0, 80));  // the field holds at most 80 characters
    double value = 0;
    // Text with no leading number becomes 0, while "1.5mm" scans as 1.5 and gives 1500.
    if (ScanInCLocale(copy.c_str(), "%lf", &value) != 1) value = 0;
    if (!std::isfinite(value)) return std::nullopt;
    return NintChecked(value * 1000);
}

}  // namespace vf
