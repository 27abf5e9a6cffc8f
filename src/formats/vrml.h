// VRML 2.0 models (.WRL): a line scan that finds the fuselage's cross-sections (couples),
// not a VRML parser. Parts are named by comment lines ("# Fuselage"), points are lines that
// begin with three numbers, and a couple is a run of points sharing their first coordinate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/text_file.h"

namespace vf {

// Lines are read 255 characters at a time.
constexpr std::size_t kVrmlLineLimit = 255;
// Couples listed from one file; later ones are counted, not kept.
constexpr int kMaxVrmlCouples = 300;
// Pairs of one couple from the file: the outline keeps room for the closing copy of its first
// pair within the drawing's 6000 points.
constexpr int kMaxVrmlCouplePairs = 5999;

// The seven entries of the parts list, in list order. Only the fuselage is ever scanned.
constexpr int kVrmlPartCount = 7;
const char* VrmlPartName(int index, bool french);
constexpr const char* kFuselagePart = "Fuselage";

// A point of a couple: the second and third coordinates of its point line.
struct VrmlPair {
    float y = 0;
    float z = 0;
    friend bool operator==(const VrmlPair&, const VrmlPair&) = default;
};

struct VrmlExtent {
    // Seeded so that the first value sets both ends.
    double minY = 3.402823466e38, maxY = -3.402823466e38;
    double minZ = 3.402823466e38, maxZ = -3.402823466e38;
    void Add(double y, double z);
    bool Empty() const { return minY > maxY; }
};

struct VrmlCouple {
    float x = 0;                    // the position along the fuselage
    int line = 0;                   // of its first point line, counted from 1
    std::vector<VrmlPair> outline;  // as read, values below 0.002 in magnitude set to 0, then
                                    // the first pair again at the end
};

struct VrmlScan {
    bool fuselageFound = false;       // a "# Fuselage" marker was met
    std::vector<VrmlCouple> couples;  // at most kMaxVrmlCouples, in file order
    int couplesInFile = 0;            // all couples, also those beyond the limit
    VrmlExtent extent;                // over every point of the fuselage: one preview scale
    int fuselagePoints = 0;           // point lines inside the fuselage
    int otherPoints = 0;              // point lines outside it: a model without the markers
    int severalPointLines = 0;        // fuselage point lines holding more than one point
    int otherSeveralPointLines = 0;   // the same outside the fuselage
    // Lines of three numbers refused as not finite or beyond kMaxFileMagnitude, anywhere.
    int refusedNumbers = 0;
    // kPointLimit: a couple had more than kMaxVrmlCouplePairs points; refusedLine is the first
    // point line left out. nonFiniteLines: the refused lines inside the fuselage, the points
    // its couples lost (outside it, point lines are passed over anyway).
    ParseStop stop;
};

// Whether the first line of a file is the VRML 2.0 header "#VRML V2.0 utf8" (a UTF-8 byte
// order mark before it and any text after "V2.0" are accepted, as exporters write them).
bool IsVrml2Header(std::string_view firstLine);

// Reads (x, y, z) when `line` begins with three numbers separated by white space, as
// "  %f  %f  %f" reads them; what follows the third number is ignored. Numbers that are not
// finite as floats (1e39, nan) refuse the line. `several` tells whether another number
// follows the third one (after blanks or a comma), as in a list written several points a line.
enum class PointLine { kNone, kPoint, kNotFinite };
PointLine ScanPointLine(const char* line, float& x, float& y, float& z, bool* several = nullptr);

// The whole scan: the fuselage's couples with their outlines, and the fuselage's extent. A
// point line with a number beyond kMaxFileMagnitude is refused as a line not finite is.
VrmlScan ScanVrml(LineReader& lines);

// The file shell: `path` as it is (the caller has already given it its extension).
FileRead<VrmlScan> ScanVrmlFile(const std::string& path);
// The file's first line, for the header check; empty when the file has none.
FileRead<std::string> ReadVrmlFirstLine(const std::string& path);

}  // namespace vf
