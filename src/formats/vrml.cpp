/*
 * Finds the fuselage in a model's text and turns its point lines into closed outlines, one for
 * each run of points with the same first coordinate. ScanVrmlFile opens the file and feeds its
 * lines to ScanVrml, which takes each one as a start marker, a closing bracket, a point or
 * something to pass over. ScanPointLine reads the numbers, first by a fast conversion and then,
 * where that gives up, by the slower C scan, whose verdict is final. Between lines ScanVrml
 * carries whether it is inside the fuselage, the last first coordinate and the couple still
 * growing.
 */
#include "formats/vrml.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "base/c_locale.h"
#include "base/numeric.h"

namespace vf {
namespace {

constexpr const char* kFrenchParts[kVrmlPartCount] = {
    "Aile Gauche", "Aile Droite", "Stab Gauche", "Stab Droit", "Fuselage", "Dérive", "Equipement"};
constexpr const char* kEnglishParts[kVrmlPartCount] = {
    "Left Wing", "Right Wing", "Left Stab", "Right Stab", "Fuselage", "Rudder", "Equipement"};

// The largest single-precision value: the "previous first coordinate" before any point.
constexpr float kLargestFloat = 3.402823466e38f;
constexpr float kSnap = 0.002f;

// Only spaces are skipped before a marker or a bracket; a tab is a character like any other.
std::size_t FirstNonSpace(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    return i;
}

bool IsFuselageMarker(const std::string& line) {
    const std::size_t i = FirstNonSpace(line);
    // A blank line gives i == size, so the length is tested before the character.
    if (i >= line.size() || line[i] != '#') return false;
    // The name is compared from the second character after the "#": "# Fuselage".
    const std::size_t name = i + 2;
    const std::size_t length = std::strlen(kFuselagePart);
    // The length test must come first: for a lone "#" the name would start at 2, past the end, and
    // compare would throw. Text after the name is not looked at.
    return line.size() >= name + length && line.compare(name, length, kFuselagePart) == 0;
}

bool EndsPart(const std::string& line) {
    const std::size_t i = FirstNonSpace(line);
    return i < line.size() && line[i] == ']';
}

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The letters i and n let "inf" and "nan" through, so that such a line is counted as refused
// rather than passed over. Words like "normal" get through too and then fail both scans.
bool MayStartNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'i' || c == 'I' ||
           c == 'n' || c == 'N';
}

const char* SkipSpaces(const char* p) {
    while (IsCSpace(*p)) ++p;
    return p;
}

// One "%f" the fast way; false where the C scan has to decide (or would fail).
bool FastFloat(const char*& p, float& value) {
    p = SkipSpaces(p);
    const char* start = p;
    // from_chars takes no "+", which the C scan does.
    if (*start == '+' && start[1] != '-' && start[1] != '+') ++start;
    // The text must end in a NUL, as from_chars itself works on a range.
    const char* end = start + std::strlen(start);
    const auto [next, error] = std::from_chars(start, end, value, std::chars_format::general);
    // An overflow such as 1e39 also ends here, leaving the C scan to judge it.
    if (error != std::errc()) return false;
    // "0x..." is a hexadecimal number to the C scan, and "infinit" no number at all.
    if (*next == 'x' || *next == 'X' || !std::isfinite(value)) return false;
    p = next;
    return true;
}

bool Finite(float x, float y, float z) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

bool InRange(float x, float y, float z) {
    return IsUsableFileNumber(x) && IsUsableFileNumber(y) && IsUsableFileNumber(z);
}

// The test is strict: -0.0015 becomes 0, 0.002f stays. Only the outlines are snapped; the extent
// takes the values as read.
float Snapped(float value) { return std::fabs(value) < kSnap ? 0.0f : value; }

}  // namespace

void VrmlExtent::Add(double y, double z) {
    // Four separate tests, with no else: a first y of 2 has to set both minY and maxY.
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
    if (z < minZ) minZ = z;
    if (z > maxZ) maxZ = z;
}

const char* VrmlPartName(int index, bool french) {
    if (index < 0 || index >= kVrmlPartCount) return "";
    return french ? kFrenchParts[index] : kEnglishParts[index];
}

bool IsVrml2Header(std::string_view firstLine) {
    if (firstLine.substr(0, 3) == "\xEF\xBB\xBF") firstLine.remove_prefix(3);
    return firstLine.substr(0, 10) == "#VRML V2.0";
}

PointLine ScanPointLine(const char* line, float& x, float& y, float& z, bool* several) {
    const char* p = SkipSpaces(line);
    // Keywords, brackets and comments: not a number, whichever way it is read.
    if (!MayStartNumber(*p)) return PointLine::kNone;
    float a = 0, b = 0, c = 0;
    if (!(FastFloat(p, a) && FastFloat(p, b) && FastFloat(p, c))) {
        // Out of float range, hexadecimal, "infinity"...: the C scan's own reading.
        if (ScanInCLocale(line, "  %f  %f  %f", &a, &b, &c) != 3) return PointLine::kNone;
        // The C scan does not tell where it stopped, so `several` stays false for these lines.
        p = nullptr;
    }
    // x, y and z are written only when kPoint is returned; the caller may not read them otherwise.
    if (!Finite(a, b, c)) return PointLine::kNotFinite;
    x = a;
    y = b;
    z = c;
    if (several) {
        *several = false;
        if (p) {
            p = SkipSpaces(p);
            // One comma may precede the next number: "1 2 3, 4 5 6" holds several points, "1 2 3,
            // # tip" does not. A word starting with i or n does not count here.
            if (*p == ',') p = SkipSpaces(p + 1);
            *several = *p != '\0' && MayStartNumber(*p) && *p != 'i' && *p != 'I' && *p != 'n' &&
                       *p != 'N';
        }
    }
    return PointLine::kPoint;
}

VrmlScan ScanVrml(LineReader& lines) {
    VrmlScan scan;
    bool inside = false;
    float previousX = kLargestFloat;
    VrmlCouple* open = nullptr;  // the couple that the next point of the same x extends
    std::string line;
    while (lines.Next(line)) {
        if (IsFuselageMarker(line)) {
            inside = true;
            scan.fuselageFound = true;
            continue;
        }
        if (EndsPart(line)) {
            inside = false;
            open = nullptr;
            continue;
        }
        float x, y, z;
        bool several = false;
        const PointLine kind = ScanPointLine(line.c_str(), x, y, z, &several);
        // InRange may only run for kPoint, as x, y and z are unset otherwise. A refused line does
        // not break its couple: the next point of the same x still joins it.
        if (kind == PointLine::kNotFinite || (kind == PointLine::kPoint && !InRange(x, y, z))) {
            ++scan.refusedNumbers;
            if (inside) ++scan.stop.nonFiniteLines;
            continue;
        }
        if (kind != PointLine::kPoint) continue;
        if (!inside) {
            ++scan.otherPoints;
            if (several) ++scan.otherSeveralPointLines;
            continue;
        }
        ++scan.fuselagePoints;
        if (several) ++scan.severalPointLines;
        // Comes before both limits, so the extent also covers points that no outline keeps.
        scan.extent.Add(y, z);
        // An exact comparison with the previous point only: first coordinates 1, 1, 2, 1 give
        // three couples, not two.
        if (x != previousX) {
            previousX = x;
            ++scan.couplesInFile;
            open = nullptr;
            if (static_cast<int>(scan.couples.size()) < kMaxVrmlCouples) {
                VrmlCouple& couple = scan.couples.emplace_back();
                couple.x = x;
                couple.line = lines.LineNumber();
                // Growing the vector may move its couples; the pointer stays valid because it is
                // taken afresh after each emplace_back. From the 301st couple on it stays null,
                // and points are counted without being stored.
                open = &couple;
            }
        }
        if (!open) continue;
        if (static_cast<int>(open->outline.size()) >= kMaxVrmlCouplePairs) {
            // Only the first line left out is recorded. The scan goes on, so later couples and the
            // counts are still complete.
            if (!scan.stop.AtPointLimit()) {
                scan.stop.status = ParseStatus::kPointLimit;
                scan.stop.refusedLine = lines.LineNumber();
            }
            continue;
        }
        open->outline.push_back({Snapped(y), Snapped(z)});
    }
    // front() is valid because a couple gets its first pair in the same pass that creates it. A
    // couple of one point ends up with two equal pairs, a full one with 5999 + 1 = 6000.
    for (VrmlCouple& couple : scan.couples) couple.outline.push_back(couple.outline.front());
    return scan;
}

FileRead<VrmlScan> ScanVrmlFile(const std::string& path) {
    FileRead<VrmlScan> read;
    InputFile in(path);
    read.status = in.Status();
    if (!read.Opened()) return read;
    // The reader only borrows the descriptor, so `in` has to outlive it.
    LineReader lines(in.Descriptor(), kVrmlLineLimit);
    read.content = ScanVrml(lines);
    return read;
}

FileRead<std::string> ReadVrmlFirstLine(const std::string& path) {
    FileRead<std::string> read;
    InputFile in(path);
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor(), kVrmlLineLimit);
    // The result can be ignored: an empty file leaves the content empty and the status opened.
    lines.Next(read.content);
    return read;
}

}  // namespace vf
