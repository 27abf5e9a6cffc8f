/*
 * Computes points of NACA sections by adding a thickness to a mean line, and lists them as an
 * outline or as file text. NacaPoint does the work for one station, choosing the mean line by the
 * number of digits; NacaOutline calls it along both surfaces.
 */
#include "support/naca.h"

#include <cmath>
#include <numbers>

#include "base/c_locale.h"

namespace vf::test {
namespace {

struct MeanLine {
    double y = 0, slope = 0;
};

// Two parabolas that meet at x = p with height m and slope 0. For "2412", m is 0.02 and p is 0.4.
MeanLine FourDigitLine(double m, double p, double x) {
    if (m == 0) return {};
    if (x < p) return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
    const double q = (1 - p) * (1 - p);
    return {m / q * (1 - 2 * p + 2 * p * x - x * x), 2 * m / q * (p - x)};
}

// The five-digit mean lines without reflex (the third digit 0), from the tabulated r and k1.
MeanLine FiveDigitLine(int line, double x) {
    struct Constants {
        int line;
        double r, k1;
    };
    static constexpr Constants kLines[] = {
        {210, 0.0580, 361.400}, {220, 0.1260, 51.640}, {230, 0.2025, 15.957},
        {240, 0.2900, 6.643},   {250, 0.3910, 3.230},
    };
    for (const Constants& c : kLines) {
        if (c.line != line) continue;
        const double r = c.r, k = c.k1;
        if (x < r) {
            return {k / 6 * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x),
                    k / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r))};
        }
        // Behind r the line is straight and falls to 0 at x = 1.
        return {k * r * r * r / 6 * (1 - x), -k * r * r * r / 6};
    }
    // A line that is not in the table gives no camber.
    return {};
}

}  // namespace

PlanePoint NacaPoint(const NacaSection& section, double x, bool upper) {
    const std::string& d = section.digits;
    const double t = std::stoi(d.substr(d.size() - 2)) / 100.0;
    const MeanLine c = d.size() == 5 ? FiveDigitLine(std::stoi(d.substr(0, 3)), x)
                                     : FourDigitLine((d[0] - '0') / 100.0, (d[1] - '0') / 10.0, x);
    const double last = section.closedEdge ? -0.1036 : -0.1015;
    double yt =
        5 * t * (0.2969 * std::sqrt(x) + x * (-0.1260 + x * (-0.3516 + x * (0.2843 + x * last))));
    if (section.closedEdge && x == 1) yt = 0;  // the terms cancel only to rounding
    const double theta = std::atan(c.slope), side = upper ? 1 : -1;
    return {x - side * yt * std::sin(theta), c.y + side * yt * std::cos(theta)};
}

std::vector<PlanePoint> NacaOutline(const NacaSection& section, int count) {
    // A count of 5 gives n = 2: stations 1, 0.5 and 0 above, then 0.5 and 1 below, the leading
    // edge being listed once. An even count yields one point fewer, and n must be at least 1
    // because station divides by it.
    const int n = (count - 1) / 2;
    const auto station = [n](int k) { return 0.5 * (1 - std::cos(std::numbers::pi * k / n)); };
    std::vector<PlanePoint> points;
    for (int k = n; k >= 0; --k) points.push_back(NacaPoint(section, station(k), true));
    for (int k = 1; k <= n; ++k) points.push_back(NacaPoint(section, station(k), false));
    return points;
}

std::string DatText(const std::string& name, const std::vector<PlanePoint>& points) {
    std::string text = name + "\n";
    for (const PlanePoint& p : points) text += FormatInCLocale("%.7f %.7f\n", p.x, p.y);
    return text;
}

}  // namespace vf::test
