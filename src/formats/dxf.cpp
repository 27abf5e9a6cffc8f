#include "formats/dxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/dxf_curves.h"
#include "formats/file_formats.h"

namespace vf {
namespace {

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float kOutOfRange = std::numeric_limits<float>::infinity();

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first blank-delimited word of a line.
std::string_view FirstWord(std::string_view line) {
    std::size_t begin = 0;
    while (begin < line.size() && IsBlank(line[begin])) ++begin;
    std::size_t end = begin;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    return line.substr(begin, end - begin);
}

bool Begins(std::string_view word, std::string_view keyword) {
    return word.substr(0, keyword.size()) == keyword;
}

// A value line as a number. Either kind of non-finite value makes the entity (or vertex)
// that holds it be passed over: NaN for text that is no number, an infinity for a number
// that may not be used (not finite, or beyond kMaxFileMagnitude), which is counted.
double Number(std::string_view line) {
    std::size_t begin = 0;
    while (begin < line.size() && IsBlank(line[begin])) ++begin;
    if (begin < line.size() && line[begin] == '+') ++begin;
    double value = 0;
    const auto [end, error] =
        std::from_chars(line.data() + begin, line.data() + line.size(), value);
    // Beyond the double range: out of range when too large, passed over as always when too
    // small (the C scan tells the two apart).
    if (error == std::errc::result_out_of_range) {
        const std::string text(line.substr(begin));
        double scanned = 0;
        ScanInCLocale(text.c_str(), "%lf", &scanned);
        return std::isinf(scanned) ? kOutOfRange : kNotANumber;
    }
    if (error != std::errc() || end == line.data() + begin) return kNotANumber;
    if (!IsUsableFileNumber(value)) return kOutOfRange;
    return value;
}
float Value(std::string_view line) { return static_cast<float>(Number(line)); }

bool Finite(float a, float b) { return std::isfinite(a) && std::isfinite(b); }
// Whether a value passed over was a number out of range rather than no number.
template <typename... Values>
bool AnyOutOfRange(Values... values) {
    return (std::isinf(values) || ...);
}

class DxfParser {
  public:
    DxfParser(LineReader& lines, int arcPrecision)
        : lines_(lines), arcPrecision_(std::max(arcPrecision, 1)) {}

    DxfSegments Run() {
        if (!SkipPreamble()) return std::move(read_);
        bool afterZeroCode = true;
        while (!stopped_) {
            const std::string_view word = FirstWord(name_);
            if (afterZeroCode && Begins(word, "ENDSEC")) break;
            bool handled = true;
            bool supplied = false;
            // Skipping other entities line by line, a value such as the text "LINE 3" of a
            // TEXT entity would read as a name: names come after a group code 0.
            if (afterZeroCode && Begins(word, "LINE")) {
                Line();
            } else if (afterZeroCode && (Begins(word, "LWPOLYLINE") || Begins(word, "POLYLINE"))) {
                Polyline(Begins(word, "POLYLINE"));
                supplied = true;
            } else if ((afterZeroCode && Begins(word, "ARC")) || Begins(word, "AcDbCircle")) {
                Arc();
            } else if (afterZeroCode && Begins(word, "CIRCLE")) {
                Circle();
            } else if (afterZeroCode && Begins(word, "SPLINE")) {
                Curve(CutSpline);
            } else if (afterZeroCode && Begins(word, "ELLIPSE")) {
                Curve(CutEllipse);
            } else {
                handled = false;
            }
            if (stopped_) break;
            if (supplied) {
                afterZeroCode = true;
            } else {
                // A handler stops at a group code 0: the next line is a name.
                afterZeroCode = handled || FirstWord(name_) == "0";
                if (!NextLine(name_)) break;
            }
        }
        return std::move(read_);
    }

  private:
    bool NextLine(std::string& line) {
        if (lines_.Next(line)) return true;
        stopped_ = true;
        return false;
    }
    bool ReadPair(int& code, std::string& value) {
        if (!NextLine(code_)) return false;
        code = ParseInt(code_);
        return NextLine(value);
    }
    // Within an entity: the next group code, and its value unless the code is 0 (the end of
    // the entity: the line after it is the next name). False at the end of the file.
    bool ReadGroup(int& code) {
        if (!NextLine(code_)) return false;
        code = ParseInt(code_);
        return code == 0 || NextLine(value_);
    }

    // Everything before the first entity of the ENTITIES section, but for the unit of the
    // HEADER's $INSUNITS: a variable's group 9 names it, its group 70 gives the value.
    bool SkipPreamble() {
        int code = 0;
        std::string value;
        std::string variable;
        do {
            if (!ReadPair(code, value)) return false;
        } while (code != 0 && !Begins(FirstWord(value), "SECTION"));
        do {
            if (!ReadPair(code, value)) return false;
            if (code == 9) {
                variable = FirstWord(value);
            } else if (code == 0) {
                variable.clear();
            } else if (code == 70 && variable == "$INSUNITS") {
                read_.insUnits = ParseInt(value);
            }
        } while (!Begins(FirstWord(value), "ENTITIES"));
        return ReadPair(code, name_);
    }

    // A point given to the segment list: the start of a new segment (refused at the limit,
    // which stops the reading) or the end of the pending one.
    bool Add(float x, float y, bool startsSegment) {
        // No point off the float range reaches the fit (the handlers check their values).
        if (!Finite(x, y)) {
            if (startsSegment) hasPending_ = false;
            return true;
        }
        if (startsSegment) {
            if (read_.segments.size() >= static_cast<std::size_t>(kMaxDxfSegments)) {
                read_.stop.StopAtLimit(lines_.LineNumber());
                stopped_ = true;
                return false;
            }
            pending_ = {x, y, x, y};
            hasPending_ = true;
        } else {
            if (!hasPending_) return true;
            pending_.x2 = x;
            pending_.y2 = y;
            read_.segments.push_back(pending_);
            hasPending_ = false;
        }
        // The extent covers only points kept: a start refused at the limit is not drawn.
        if (!hasExtent_) {
            read_.xMin = read_.xMax = x;
            read_.yMin = read_.yMax = y;
            hasExtent_ = true;
        }
        read_.xMin = std::min(read_.xMin, x);
        read_.xMax = std::max(read_.xMax, x);
        read_.yMin = std::min(read_.yMin, y);
        read_.yMax = std::max(read_.yMax, y);
        return true;
    }
    bool AddSegment(float x1, float y1, float x2, float y2) {
        return Add(x1, y1, true) && Add(x2, y2, false);
    }

    void Line() {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int code = 0;
        while (ReadGroup(code) && code != 0) {
            switch (code) {
                case 10: x1 = Value(value_); break;
                case 20: y1 = Value(value_); break;
                case 11: x2 = Value(value_); break;
                case 21:
                    y2 = Value(value_);
                    if (!(Finite(x1, y1) && Finite(x2, y2))) {
                        if (AnyOutOfRange(x1, y1, x2, y2)) ++read_.stop.nonFiniteLines;
                    } else if (!(x1 == x2 && y1 == y2)) {
                        if (!AddSegment(x1, y1, x2, y2)) return;
                    }
                    break;
                default: break;
            }
        }
    }

    // A polyline side, an arc when the vertex it leaves has a bulge.
    bool Side(float x1, float y1, float x2, float y2, double bulge) {
        if (bulge == 0) return AddSegment(x1, y1, x2, y2);
        CutBulge({x1, y1}, {x2, y2}, bulge, arcPrecision_, Chained(adder_));
        return !stopped_;
    }

    // LWPOLYLINE, or POLYLINE with its VERTEX entities; leaves the next name in name_. The
    // first vertex starts the chain wherever it lies, (0, 0) included; the point of a
    // POLYLINE header (its elevation) is no vertex. A closed one (flag 1 of the entity's
    // group 70) ends with the side from its last vertex back to its first.
    void Polyline(bool withVertexEntities) {
        bool inHeader = withVertexEntities;
        bool hasPrevious = false, closed = false;
        float firstX = 0, firstY = 0, px = 0, py = 0, x = 0;
        double bulge = 0;  // of the previous vertex: it bends the side that leaves it
        int code = 0;
        while (ReadGroup(code)) {
            if (code == 0) {
                if (!NextLine(name_)) return;
                if (Begins(FirstWord(name_), "VERTEX")) {
                    inHeader = false;
                    continue;
                }
                if (closed && hasPrevious && !(px == firstX && py == firstY)) {
                    Side(px, py, firstX, firstY, bulge);
                }
                return;
            }
            if (code == 70 && (inHeader || !withVertexEntities)) {
                closed = (ParseInt(value_) & 1) != 0;
            }
            if (code == 42 && !inHeader) bulge = Number(value_);
            if (code == 10) x = Value(value_);
            if (code != 20 || inHeader) continue;
            const float y = Value(value_);
            if (!Finite(x, y)) {
                if (AnyOutOfRange(x, y)) ++read_.stop.nonFiniteLines;
                continue;
            }
            if (!hasPrevious) {
                hasPrevious = true;
                firstX = x;
                firstY = y;
            } else if (x == px && y == py) {
                bulge = 0;
                continue;
            } else if (!Side(px, py, x, y, bulge)) {
                return;
            }
            px = x;
            py = y;
            bulge = 0;
        }
    }

    void Arc() {
        float cx = 0, cy = 0, r = 0, start = 0, end = 0;
        int code = 0;
        while (ReadGroup(code) && code != 0) {
            switch (code) {
                case 10: cx = Value(value_); break;
                case 20: cy = Value(value_); break;
                case 40: r = Value(value_); break;
                case 50: start = Value(value_); break;
                case 51: {
                    end = Value(value_);
                    // A negative radius is no arc: its steps would run backwards forever.
                    if (!Finite(cx, cy) || !Finite(r, start) || !std::isfinite(end)) {
                        if (AnyOutOfRange(cx, cy, r, start, end)) ++read_.stop.nonFiniteLines;
                        break;
                    }
                    if (r < 0) break;
                    r = std::abs(r);  // -0 too: a radius of 0 steps once, forward
                    double to = end == 0 ? 360.0 : end;
                    if (to == start) break;
                    if (to < start) to += 360.0;
                    const double step = (to - start) / r / arcPrecision_;
                    CutArcSteps(cx, cy, r, start, to, step, true, adder_);
                    if (stopped_) return;
                    break;
                }
                default: break;
            }
        }
    }

    void Circle() {
        float cx = 0, cy = 0;
        int code = 0;
        while (ReadGroup(code) && code != 0) {
            switch (code) {
                case 10: cx = Value(value_); break;
                case 20: cy = Value(value_); break;
                case 40: {
                    float r = Value(value_);
                    if (!Finite(cx, cy) || !std::isfinite(r)) {
                        if (AnyOutOfRange(cx, cy, r)) ++read_.stop.nonFiniteLines;
                        break;
                    }
                    if (r < 0) break;
                    r = std::abs(r);
                    CutArcSteps(cx, cy, r, 0.0, 360.0, 360.0 / r * 0.1, false, adder_);
                    if (stopped_) return;
                    break;
                }
                default: break;
            }
        }
    }

    // A curve is cut once its entity has been read whole, unless the file ended inside it.
    template <typename Groups>
    void Curve(bool (*cut)(const Groups&, const CurveSink&)) {
        Groups groups;
        int code = 0;
        while (ReadGroup(code) && code != 0) groups.Take(code, Number(value_));
        if (stopped_) return;
        if (groups.outOfRange) ++read_.stop.nonFiniteLines;
        cut(groups, Chained(adder_));
    }

    LineReader& lines_;
    const int arcPrecision_;
    const SegmentSink adder_ = [this](float x, float y, bool startsSegment) {
        return Add(x, y, startsSegment);
    };
    DxfSegments read_;
    DxfSegment pending_;
    bool hasPending_ = false;
    bool hasExtent_ = false;
    bool stopped_ = false;  // the end of the file, or the segment limit
    std::string name_;
    std::string code_;
    std::string value_;
};

}  // namespace

DxfSegments ParseDxfSegments(LineReader& lines, int arcPrecision) {
    return DxfParser(lines, arcPrecision).Run();
}

double DxfScale(const DxfSegments& read, const ReadContext& context) {
    if (read.segments.empty()) return 0;
    // The bars cover 50 and 20 rows as the fit counts them; a hidden one leaves its margin
    // at kHiddenBarMargin.
    // A window with no room (narrower than the origin offset, lower than the bars) would
    // give a negative fit, a mirrored drawing beyond any range: it gets one pixel.
    const double width = std::max(double(context.clientWidth) - context.originOffsetX - 2, 1.0);
    const double height = std::max(double(context.clientHeight) - 2 -
                                       (context.topMargin != kHiddenBarMargin ? 50 : 0) -
                                       (context.bottomMargin != kHiddenBarMargin ? 20 : 0),
                                   1.0);
    const double dx = double(read.xMax) - read.xMin;
    const double dy = double(read.yMax) - read.yMin;
    // A line along one axis is fitted by the other axis alone.
    double scale = std::numeric_limits<double>::infinity();
    if (dx > 0) scale = std::min(scale, width / dx);
    if (dy > 0) scale = std::min(scale, height / dy);
    return std::isfinite(scale) ? scale : 0;
}

std::vector<ModelPoint> FitDxfSegments(const DxfSegments& read, double scale) {
    std::vector<ModelPoint> points;
    points.reserve(read.segments.size() * 2);
    const double factor = scale * 1000;
    const auto place = [&](double ox, double oy) {
        points.clear();
        for (const DxfSegment& s : read.segments) {
            const auto x1 = NintChecked((s.x1 - ox) * factor);
            const auto y1 = NintChecked((s.y1 - oy) * factor);
            const auto x2 = NintChecked((s.x2 - ox) * factor);
            const auto y2 = NintChecked((s.y2 - oy) * factor);
            if (!x1 || !y1 || !x2 || !y2) return false;
            points.push_back({*x1, *y1});
            points.push_back({*x2, *y2});
        }
        return true;
    };
    if (!place(0, 0)) {
        const double middle = (double(read.yMin) + read.yMax) / 2;
        if (!place(read.xMin, middle)) points.clear();
    }
    return points;
}

double DxfUnitMillimetres(int insUnits) {
    switch (insUnits) {
        case 1: return 25.4;
        case 4: return 1.0;
        default: return 0.0;
    }
}

DrawingScale DxfFitScale(double pixelsPerUnit, double millimetresPerUnit) {
    // One DXF unit is pixelsPerUnit x 1000 model units and millimetresPerUnit x 1000
    // micrometres: the counts are in the ratio of the two, taken as the first convergent of
    // its continued fraction within twelve figures (8 pixels an inch: 40 units, 127 µm).
    constexpr std::int64_t kLargest = 1000000000000;
    constexpr double kFigures = 1e-12;
    if (!(pixelsPerUnit > 0) || !(millimetresPerUnit > 0)) return {};
    const double ratio = pixelsPerUnit / millimetresPerUnit;  // model units a micrometre
    if (!std::isfinite(ratio)) return {};
    std::int64_t units = 1, unitsBefore = 0, micrometres = 0, micrometresBefore = 1;
    double rest = ratio;
    for (int term = 0; term < 64; ++term) {
        const double whole = std::floor(rest);
        if (whole > double(kLargest)) break;
        const auto a = static_cast<std::int64_t>(whole);
        // Past the figures the counts may hold, the convergent before is the answer.
        if (units > 0 && a > (kLargest - unitsBefore) / units) break;
        if (micrometres > 0 && a > (kLargest - micrometresBefore) / micrometres) break;
        const std::int64_t nextUnits = a * units + unitsBefore;
        const std::int64_t nextMicrometres = a * micrometres + micrometresBefore;
        unitsBefore = units;
        micrometresBefore = micrometres;
        units = nextUnits;
        micrometres = nextMicrometres;
        if (units > 0 && micrometres > 0 &&
            std::abs(double(units) / double(micrometres) - ratio) <= kFigures * ratio) {
            break;
        }
        const double fraction = rest - whole;
        if (fraction <= 0) break;
        rest = 1 / fraction;
    }
    const DrawingScale scale{units, micrometres};
    return IsKnown(scale) ? scale : DrawingScale{};
}

DxfContent ParseDxf(LineReader& lines, const ReadContext& context) {
    const DxfSegments read = ParseDxfSegments(lines, context.arcPrecision);
    DxfContent content;
    content.stop = read.stop;
    const double scale = DxfScale(read, context);
    content.points = FitDxfSegments(read, scale);
    if (!content.points.empty()) {
        content.scale = DxfFitScale(scale, DxfUnitMillimetres(read.insUnits));
    }
    return content;
}

namespace {

// A coordinate as written: DXF units of 10 000 model units, or millimetres when the
// scale is known (millimetres > 0, a model unit's).
void AppendDxfCoordinate(std::string& text, std::int32_t value, double millimetres) {
    AppendFixed(text, millimetres > 0 ? value * millimetres : value * 0.0001, 8, 3);
}

// The point as the file gives it, "-0.000" read as the "0.000" it is.
std::string WrittenPoint(const ModelPoint& point, double millimetres) {
    std::string text;
    for (const std::int32_t value : {point.x, point.y}) {
        std::string coordinate;
        AppendDxfCoordinate(coordinate, value, millimetres);
        if (coordinate.find_first_of("123456789") == std::string::npos) {
            std::replace(coordinate.begin(), coordinate.end(), '-', ' ');
        }
        text += coordinate;
    }
    return text;
}

}  // namespace

bool DxfDrawsALine(const ModelPoint* points, int count, const DrawingScale& scale) {
    const double millimetres = MillimetresPerModelUnit(scale);
    for (int i = 0; i + 1 < count; ++i) {
        if (WrittenPoint(points[i], millimetres) != WrittenPoint(points[i + 1], millimetres)) {
            return true;
        }
    }
    return false;
}

std::string FormatDxf(const ModelPoint* points, int count, int drawingNumber,
                      const DrawingScale& scale) {
    const double millimetres = MillimetresPerModelUnit(scale);
    std::string text;
    text.reserve(96 + static_cast<std::size_t>(std::max(count - 1, 0)) * 80);
    // Without it a CAD program takes the numbers in its own unit, often inches.
    if (millimetres > 0) {
        text += "   0\nSECTION\n   2\nHEADER\n   9\n$INSUNITS\n  70\n     4\n   0\nENDSEC\n";
    }
    text += "   0\nSECTION\n   2\nENTITIES\n";
    const char* entity = drawingNumber == 1 ? "   0\nLINE\n8\n0\n" : "   0\nLINE\n   8\n0\n";
    const auto coordinate = [&](std::int32_t value) {
        AppendDxfCoordinate(text, value, millimetres);
    };
    for (int i = 0; i + 1 < count; ++i) {
        text += entity;
        text += "  10\n";
        coordinate(points[i].x);
        text += "\n  20\n";
        coordinate(points[i].y);
        text += "\n  11\n";
        coordinate(points[i + 1].x);
        text += "\n  21\n";
        coordinate(points[i + 1].y);
        text += '\n';
    }
    text += "   0\nENDSEC\n   0\nEOF\n";
    return text;
}

FileRead<DxfContent> ReadDxfFile(const std::string& path, const ReadContext& context) {
    FileRead<DxfContent> read;
    InputFile in(FileToRead(FormatId::kDxf, path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor(), 255);
    read.content = ParseDxf(lines, context);
    return read;
}

WriteResult WriteDxfFile(const std::string& path, const Drawing& drawing, int drawingNumber,
                         const DrawingScale& scale) {
    WriteResult result;
    result.path = FileToWrite(FormatId::kDxf, path);
    result.status = WriteWholeFile(
        result.path, FormatDxf(drawing.points.data(), drawing.count, drawingNumber, scale));
    return result;
}

}  // namespace vf
