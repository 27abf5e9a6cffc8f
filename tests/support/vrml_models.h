// VRML 2.0 texts in the layout the import reads: a "# Fuselage" comment before each point
// list, one point a line. Couples are ellipses at stations 10 units apart along x.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace vrml_models {

struct Fuselage {
    int couples = 1;
    int points = 40;             // per couple
    bool listPerCouple = false;  // one "# Fuselage" marker and point list for each couple
    const char* lineEnd = "\n";
};

// Point k of couple c: on an ellipse whose half-axes grow with the station.
inline void Point(int c, int k, int points, double& y, double& z) {
    const double a = 6.283185307179586 * k / points;
    y = (1 + 0.01 * c) * std::cos(a);
    z = (0.8 + 0.01 * c) * std::sin(a);
}

inline std::string Text(const Fuselage& f) {
    std::string text = "#VRML V2.0 utf8";
    text += f.lineEnd;
    const auto open = [&] {
        text += "# Fuselage";
        text += f.lineEnd;
        text += "Shape { geometry IndexedLineSet { coord Coordinate {";
        text += f.lineEnd;
        text += "  point [";
        text += f.lineEnd;
    };
    const auto close = [&] {
        text += "  ]";
        text += f.lineEnd;
        text += "} } }";
        text += f.lineEnd;
    };
    if (!f.listPerCouple) open();
    char line[96];
    for (int c = 0; c < f.couples; ++c) {
        if (f.listPerCouple) open();
        for (int k = 0; k < f.points; ++k) {
            double y, z;
            Point(c, k, f.points, y, z);
            std::snprintf(line, sizeof line, "    %d %.6f %.6f,%s", 10 * c, y, z, f.lineEnd);
            text += line;
        }
        if (f.listPerCouple) close();
    }
    if (!f.listPerCouple) close();
    return text;
}

}  // namespace vrml_models
