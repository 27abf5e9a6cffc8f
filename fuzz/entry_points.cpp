#include "fuzz/entry_points.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/c_locale.h"
#include "formats/dat.h"
#include "formats/dxf.h"
#include "formats/hpgl.h"
#include "formats/picture_file.h"
#include "formats/project.h"
#include "formats/text_file.h"
#include "formats/vrml.h"
#include "formats/wng.h"
#include "geometry/airfoil_edge.h"
#include "geometry/airfoil_frame.h"
#include "geometry/airfoil_properties.h"
#include "geometry/airfoil_repanel.h"
#include "geometry/airfoil_shape.h"
#include "geometry/airfoil_spline.h"
#include "model/airfoil_outline.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

// ---- The settings backend: in memory, names matched without regard to case -------------

namespace {

std::map<std::string, std::string>& StoredValues() {
    static std::map<std::string, std::string> values;
    return values;
}

std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

}  // namespace

namespace platform {

bool ReadStoredValue(std::string_view name, std::string& value) {
    const auto it = StoredValues().find(Folded(name));
    if (it == StoredValues().end()) return false;
    value = it->second;
    return true;
}

void WriteStoredValue(std::string_view name, std::string_view value) {
    StoredValues()[Folded(name)] = std::string(value);
}

}  // namespace platform

namespace fuzz {

bool Verdict::Check(bool holds, std::string_view promise) {
    if (!holds && std::find(broken.begin(), broken.end(), promise) == broken.end()) {
        broken.emplace_back(promise);
    }
    return holds;
}

int RunOrAbort(Entry entry, const std::uint8_t* data, std::size_t size) {
    const Verdict verdict = entry({reinterpret_cast<const char*>(data), size});
    if (verdict.Clean()) return 0;
    for (const std::string& promise : verdict.broken) {
        std::fprintf(stderr, "fuzz check failed: %s\n", promise.c_str());
    }
    std::abort();
}

namespace {

// The chord scales a reader may be given: a usual window, and the extremes that an origin
// offset read from a project file can make of ClientWidth - OriginOffsetX + 1.
constexpr std::array<double, 4> kChordScales = {801.0, 0.0, -2147483648.0, 4294967296.0};

// How many lines a reader sees in `text`, reading `limit` characters at a time: a refused
// line lies among them.
int LinesIn(std::string_view text, std::size_t limit = 127) {
    vf::LineReader lines(text, limit);
    std::string line;
    while (lines.Next(line)) continue;
    return lines.LineNumber();
}

// A stop at the limit holds `full` points (or at most that many when the reader keeps only
// part of what it read) and names a line of the text; a complete parse names none.
void CheckStop(Verdict& v, const vf::ParseStop& stop, std::size_t points, int lineCount,
               bool fullAtLimit = true) {
    if (stop.AtPointLimit()) {
        v.Check(!fullAtLimit || points == vf::kMaxPoints,
                "a parse stopped at the limit holds kMaxPoints points");
        v.Check(points <= vf::kMaxPoints, "no parse holds more than kMaxPoints points");
        v.Check(stop.refusedLine >= 1 && stop.refusedLine <= lineCount,
                "the refused line is a line of the text, counted from 1");
    } else {
        v.Check(stop.status == vf::ParseStatus::kComplete, "a parse ends complete or at the limit");
        v.Check(points <= vf::kMaxPoints, "no parse holds more than kMaxPoints points");
        v.Check(stop.refusedLine == 0, "a complete parse names no refused line");
    }
    v.Check(stop.nonFiniteLines >= 0, "lines skipped are counted up from none");
}

// What the program wrote, read back: every number in it finite and in range.
void CheckWrittenStop(Verdict& v, const vf::ParseStop& stop, std::size_t points, int lineCount) {
    CheckStop(v, stop, points, lineCount);
    v.Check(stop.nonFiniteLines == 0, "a file written skips no line when read back");
}

// What LineReader promises of every line it gives.
void CheckLine(Verdict& v, const std::string& line, std::size_t limit) {
    v.Check(line.size() <= limit, "a line holds at most the limit");
    v.Check(line.find('\0') == std::string::npos, "a line holds no NUL");
    v.Check(line.empty() || static_cast<unsigned char>(line.back()) >= 32,
            "a line ends in no control character");
}

// The largest magnitude of the numbers of a text, each a word of its own.
double LargestNumber(const std::string& text) {
    double largest = 0;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \n", at)) != std::string::npos) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        double value = 0;
        const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, value);
        if (error == std::errc() && stop == text.data() + end) {
            largest = std::max(largest, std::abs(value));
        }
        at = end;
    }
    return largest;
}

}  // namespace

Verdict Dat(std::string_view input) {
    Verdict v;
    const int lineCount = LinesIn(input);
    for (const double scale : kChordScales) {
        vf::LineReader lines(input);
        const vf::DatContent content = vf::ParseDat(lines, scale);
        CheckStop(v, content.stop, content.points.size(), lineCount);
        CheckLine(v, content.comment, 127);
        if (scale == kChordScales[0]) {
            v.read = !content.points.empty();
            v.stopped = content.stop.AtPointLimit();
        }

        // Saved again as the program saves a drawing read from a DAT file; a fresh drawing
        // for each, so that no input sees what an earlier one left.
        vf::Drawing drawing;
        vf::AssignPoints(drawing, content.points.data(),
                         std::min<std::size_t>(content.points.size(), vf::kMaxPoints));
        const std::vector<vf::ModelPoint> outline = vf::PrepareDatOutline(drawing);
        v.Check(outline.size() <= content.points.size() + 1, "closing adds one point at most");
        const std::string text =
            vf::FormatDat(outline, content.comment.empty() ? nullptr : &content.comment);
        vf::LineReader again(text);
        const vf::DatContent reread = vf::ParseDat(again, scale);
        // At a window's chord every number written reads back, if the outline lies within
        // the two chords a DAT is read in; the scales beyond any window (none, -2^31, 2^32)
        // may put a point at the edge of 32 bits, which is told as skipped.
        const std::size_t points = content.comment.empty() ? 0 : text.find('\n') + 1;
        if (scale == kChordScales[0] && LargestNumber(text.substr(points)) <= 2.0) {
            CheckWrittenStop(v, reread.stop, reread.points.size(), LinesIn(text));
        } else {
            CheckStop(v, reread.stop, reread.points.size(), LinesIn(text));
        }
        v.Check(reread.points.size() <= outline.size(), "the file written holds no extra point");
    }
    return v;
}

Verdict Percent(std::string_view input) {
    Verdict v;
    const int lineCount = LinesIn(input);
    for (const double scale : kChordScales) {
        vf::LineReader lines(input);
        const vf::PercentContent content = vf::ParsePercentProfile(lines, scale);
        CheckStop(v, content.stop, content.points.size(), lineCount);
        v.Check(content.pairs.size() == content.points.size(), "one pair per point");
        if (scale == kChordScales[0]) {
            v.read = !content.points.empty();
            v.stopped = content.stop.AtPointLimit();
        }

        // The DAT copy written beside the profile, read back as a DAT file.
        const std::string copy = vf::FormatDatPairs(content.pairs);
        vf::LineReader again(copy);
        const vf::DatContent reread = vf::ParseDat(again, scale);
        v.Check(reread.points.size() <= content.pairs.size(), "the copy holds no extra point");
    }
    return v;
}

Verdict Project(std::string_view input) {
    Verdict v;
    vf::LineReader lines(input);
    const vf::ProjectContent content = vf::ParseProject(lines);
    CheckStop(v, content.stop, std::max(content.points[0].size(), content.points[1].size()),
              LinesIn(input));
    for (const auto& points : content.points) {
        v.Check(points.size() <= vf::kMaxPoints, "no drawing holds more than kMaxPoints points");
    }
    v.read = content.offsets || content.pictureOffset || !content.points[0].empty() ||
             !content.points[1].empty();
    v.stopped = content.stop.AtPointLimit();

    // Written as the program saves it, the project reads back the same.
    vf::ProjectHeader header;
    if (content.offsets) std::tie(header.offsetX, header.offsetY) = *content.offsets;
    if (content.pictureOffset) {
        std::tie(header.pictureOffsetX, header.pictureOffsetY) = *content.pictureOffset;
    }
    std::array<vf::Drawing, 2> drawings;
    for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t count = std::min<std::size_t>(content.points[k].size(), vf::kMaxPoints);
        vf::AssignPoints(drawings[k], content.points[k].data(), count);
    }
    std::string text;
    vf::FormatProject(header, drawings[0], drawings[1], text);
    vf::LineReader again(text);
    const vf::ProjectContent reread = vf::ParseProject(again);
    v.Check(reread.offsets == std::pair(header.offsetX, header.offsetY), "offsets read back");
    v.Check(reread.pictureOffset == std::pair(header.pictureOffsetX, header.pictureOffsetY),
            "picture offset read back");
    v.Check(reread.points[0] == content.points[0] && reread.points[1] == content.points[1],
            "points read back");
    v.Check(!reread.stop.AtPointLimit(), "a written project fits");
    v.Check(reread.stop.nonFiniteLines == 0, "a file written skips no line when read back");
    return v;
}

namespace {

// atoi as the C library has it, clamped to the int range: the text ends at its first NUL.
int CAtoi(std::string_view text) {
    const std::string terminated(text);
    const long long value = std::strtoll(terminated.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

// The input is a settings text: "name=value" lines; the whole input is also one value.
Verdict Settings(std::string_view input) {
    Verdict v;
    v.Check(vf::ParseInt(input) == CAtoi(input), "ParseInt reads as atoi does");
    v.Check(vf::ColourFromText(input) == static_cast<std::uint32_t>(CAtoi(input)),
            "a colour is the low 32 bits of its number");

    // The store is the platform's, reached through free functions: emptied for each input.
    StoredValues().clear();
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            platform::WriteStoredValue(line.substr(0, equals), line.substr(equals + 1));
        }
        start = end + 1;
    }

    for (const vf::Setting& setting : vf::AllSettings()) {
        const std::string fallback = "7";
        const std::string text =
            setting.suppliedDefault ? vf::ReadSetting(setting, fallback) : vf::ReadSetting(setting);
        const std::string_view byDefault =
            setting.suppliedDefault ? std::string_view(fallback) : setting.defaultText;
        v.read = v.read || text != byDefault;
        v.Check(text == byDefault || text.size() < vf::kSettingCapacity,
                "a read value fits the capacity or is the default");
        v.Check(text.find('\0') == std::string::npos, "a read value ends at its first NUL");
        if (!setting.suppliedDefault) {
            v.Check(vf::ReadSettingInt(setting) == vf::ParseInt(text), "a number is its text's");
        }
    }
    namespace s = vf::settings;
    const auto colours =
        vf::ReadColourChain<6>({s::kEndColour1.name, s::kEndColour2.name, s::kPointColour1.name,
                                s::kPointColour2.name, s::kLineColour1.name, s::kLineColour2.name});
    (void)colours;
    return v;
}

namespace {

std::vector<std::string> AllLines(Verdict& v, vf::LineReader& reader, std::size_t limit) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) {
        CheckLine(v, line, limit);
        lines.push_back(line);
        v.Check(reader.LineNumber() == static_cast<int>(lines.size()), "lines are counted");
    }
    return lines;
}

// Sends `text` in records of the sizes the seed gives. Each read of a sequenced-packet
// socket returns one record, so the reader's refills meet the text cut at those places
// (a CR LF split between two reads, a line longer than one read), and always the same way.
void SendInRecords(int fd, std::string_view text, unsigned seed) {
    std::uint32_t state = seed * 2654435761u + 1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        state = state * 1103515245u + 12345u;
        std::size_t size = seed == 0 ? text.size() : 1 + (state >> 16) % 300;
        size = std::min(size, text.size() - pos);
        if (::send(fd, text.data() + pos, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) {
            break;
        }
        pos += size;
    }
    ::close(fd);
}

}  // namespace

// The first byte chooses how the descriptor's reads cut the text (the rest of the input);
// reading from the descriptor must give the lines that reading the text in memory gives.
Verdict Lines(std::string_view input) {
    Verdict v;
    const unsigned seed = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    const std::string_view text = input.empty() ? input : input.substr(1);
    for (const std::size_t limit : {std::size_t{127}, std::size_t{255}}) {
        vf::LineReader inMemory(text, limit);
        const std::vector<std::string> expected = AllLines(v, inMemory, limit);
        v.read = v.read || !expected.empty();

        int fds[2];
        if (!v.Check(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0,
                     "socketpair")) {
            return v;
        }
        std::thread writer(SendInRecords, fds[1], text, seed);
        std::vector<std::string> read;
        {
            vf::LineReader fromDescriptor(fds[0], limit);
            read = AllLines(v, fromDescriptor, limit);
        }
        writer.join();
        ::close(fds[0]);
        v.Check(read == expected, "a descriptor gives the lines of the same text in memory");
    }
    return v;
}

namespace {

// The pixels a fuzzed picture may have: enough for several of the decoder's strips of rows
// and every path of its readers, few enough that a header announcing a huge picture costs
// nothing, in place of the program's bound of some 30 million.
constexpr std::int64_t kFuzzPicturePixels = std::int64_t{1} << 16;

// Holds the decoder to its side of the seam: Begin once, before any row, with a size; then,
// when it reports success, every row of that size.
class CheckedRows final : public platform::PictureRows {
  public:
    explicit CheckedRows(Verdict& v) : v_(v) {}
    bool Begin(int width, int height) override {
        v_.Check(!begun_, "Begin comes once");
        begun_ = true;
        v_.Check(width > 0 && height > 0, "a picture has pixels");
        width_ = width;
        height_ = height;
        refused_ = !vf::PictureFits(width, height, kFuzzPicturePixels);
        return !refused_;
    }
    void Row(const std::uint32_t* pixels) override {
        v_.Check(begun_ && !refused_ && rows_ < height_,
                 "rows come after an accepted Begin, as many as the height");
        std::uint32_t all = 0;
        for (int x = 0; x < width_; ++x) all |= pixels[x];  // every pixel of the row is read
        v_.Check(all <= 0xFFFFFF, "pixels are 0x00BBGGRR");
        ++rows_;
    }
    // Whatever the header tells, no more than the bound at 8 bytes a pixel is decoded.
    std::int64_t MaxDecodedBytes() const override { return kFuzzPicturePixels * 8; }
    bool Complete() const { return begun_ && rows_ == height_; }
    int width_ = 0;
    int height_ = 0;
    bool refused_ = false;

  private:
    Verdict& v_;
    bool begun_ = false;
    int rows_ = 0;
};

}  // namespace

// The decoder on its own, then the program's whole reading of the same bytes as a file
// (a memory file, so that nothing touches the disk), both under the fuzzing's small bound.
Verdict Picture(std::string_view input) {
    Verdict v;
    CheckedRows rows(v);
    const bool decoded = platform::DecodePicture({input.begin(), input.end()}, rows);
    if (decoded) v.Check(rows.Complete(), "a decoded picture gave all its rows");
    v.read = decoded;

    const int fd = ::memfd_create("picture", MFD_CLOEXEC);
    if (!v.Check(fd >= 0, "memfd_create")) return v;
    std::size_t written = 0;
    while (written < input.size()) {
        const ssize_t n = ::write(fd, input.data() + written, input.size() - written);
        if (!v.Check(n > 0, "write to the memory file")) {
            ::close(fd);
            return v;
        }
        written += static_cast<std::size_t>(n);
    }
    const vf::PictureRead read =
        vf::ReadPicture("/proc/self/fd/" + std::to_string(fd), kFuzzPicturePixels);
    ::close(fd);
    v.Check(read.bitmap.has_value() == decoded, "the file reads as its bytes decode");
    v.Check(read.TooLarge() == (rows.refused_ && rows.width_ > 0 && rows.height_ > 0),
            "a picture is too large when its size was refused");
    if (read.TooLarge()) {
        v.Check(!read.bitmap, "a picture too large gives no bitmap");
        v.Check(read.refusedWidth == rows.width_ && read.refusedHeight == rows.height_,
                "the refused size is the announced one");
    }
    if (!read.bitmap) return v;
    const vf::MonoBitmap& bitmap = *read.bitmap;
    v.Check(bitmap.width == rows.width_ && bitmap.height == rows.height_, "the decoded size");
    const std::size_t pixels = static_cast<std::size_t>(bitmap.width) * bitmap.height;
    if (!v.Check(bitmap.black.size() == pixels && bitmap.grey.size() == pixels,
                 "one value a pixel")) {
        return v;
    }
    for (std::size_t i = 0; i < pixels; ++i) {
        v.Check(bitmap.black[i] == (bitmap.grey[i] < 128 ? 1 : 0), "black is grey below 128");
    }
    return v;
}

// ---- The CAD readers ------------------------------------------------------------------

namespace {

// A usual window, one with both bars hidden, and one too small to hold anything.
vf::ReadContext CadContext(int which, int arcPrecision) {
    vf::ReadContext context;
    context.arcPrecision = arcPrecision;
    if (which == 0) {
        context.clientWidth = 800;
        context.clientHeight = 600;
    } else if (which == 1) {
        context.clientWidth = 32767;
        context.clientHeight = 32767;
        context.originOffsetX = -32768;
        context.topMargin = context.bottomMargin = 1;
    } else {
        context.clientWidth = 5;
        context.clientHeight = 5;
        context.originOffsetX = 300;
    }
    return context;
}

// The extent is that of the segments kept: finite, holding every end and reached by some.
void CheckExtent(Verdict& v, const vf::DxfSegments& read) {
    if (read.segments.empty()) return;
    float xMin = read.segments[0].x1, xMax = xMin;
    float yMin = read.segments[0].y1, yMax = yMin;
    bool finite = true;
    for (const vf::DxfSegment& s : read.segments) {
        for (const auto& [x, y] : {std::pair(s.x1, s.y1), std::pair(s.x2, s.y2)}) {
            finite = finite && std::isfinite(x) && std::isfinite(y);
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    }
    v.Check(finite, "segment ends are finite");
    v.Check(read.xMin == xMin && read.xMax == xMax && read.yMin == yMin && read.yMax == yMax,
            "the extent is that of the segments kept");
}

}  // namespace

Verdict Dxf(std::string_view input) {
    Verdict v;
    const int lineCount = LinesIn(input, 255);
    for (int which = 0; which < 3; ++which) {
        const int precision = which == 2 ? 0 : which == 1 ? 100 : 5;
        const vf::ReadContext context = CadContext(which, precision);
        vf::LineReader lines(input, 255);
        const vf::DxfSegments read = vf::ParseDxfSegments(lines, context.arcPrecision);
        v.Check(read.segments.size() <= vf::kMaxDxfSegments, "at most 3000 segments");
        CheckStop(v, read.stop, 2 * read.segments.size(), lineCount);
        CheckExtent(v, read);
        if (which == 0) {
            v.read = !read.segments.empty();
            v.stopped = read.stop.AtPointLimit();
        }
        const double scale = vf::DxfScale(read, context);
        v.Check(std::isfinite(scale) && scale >= 0, "the scale is finite, not negative");
        const std::vector<vf::ModelPoint> points = vf::FitDxfSegments(read, scale);
        v.Check(points.size() == 2 * read.segments.size(), "two points a segment");

        // Written as the program writes it, the drawing reads back as segments again (in one
        // window: the writing does not depend on it, and a full drawing is slow to write).
        if (which != 0) continue;
        const std::string text =
            vf::FormatDxf(points.data(), static_cast<int>(points.size()), which == 0 ? 1 : 2);
        vf::LineReader again(text, 255);
        const vf::DxfSegments reread = vf::ParseDxfSegments(again, 5);
        v.Check(reread.segments.size() < std::max<std::size_t>(points.size(), 1),
                "one LINE at most a pair of points");
        CheckWrittenStop(v, reread.stop, 2 * reread.segments.size(), LinesIn(text, 255));
    }
    return v;
}

Verdict Hpgl(std::string_view input) {
    Verdict v;
    const int lineCount = LinesIn(input);
    for (int which = 0; which < 3; ++which) {
        const vf::ReadContext context = CadContext(which, 5);
        vf::LineReader lines(input);
        const vf::HpglContent content = vf::ParseHpgl(lines, context);
        if (which == 0) {
            v.read = content.scaling == vf::HpglScaling::kScaled;
            v.stopped = content.stop.AtPointLimit();
        }
        if (content.scaling != vf::HpglScaling::kScaled) {
            v.Check(content.points.empty(), "a plot not scaled gives no point");
            // The points read before the scaling failed may have reached the limit.
            CheckStop(v, content.stop, 0, lineCount, false);
            continue;
        }
        CheckStop(v, content.stop, content.points.size(), lineCount);
        const long long w =
            static_cast<long long>(context.clientWidth) - context.originOffsetX - 150;
        for (const vf::ModelPoint& p : content.points) {
            v.Check(p.x >= 0 && p.x <= 2000 * w, "a scaled plot starts at 0, about w pixels wide");
        }
    }
    return v;
}

Verdict Wng(std::string_view input) {
    Verdict v;
    const int lineCount = LinesIn(input);
    for (int which = 0; which < 3; ++which) {
        const double q = vf::PercentScale(CadContext(which, 5));
        vf::LineReader lines(input);
        const vf::WngContent content = vf::ParseWng(lines, q);
        // At the limit the reader keeps the upper surface read so far, not a full drawing.
        CheckStop(v, content.stop, content.points.size(), lineCount, false);
        if (content.stop.AtPointLimit()) {
            v.Check(content.pairs.empty(), "no DAT copy at the limit");
        } else {
            v.Check(content.pairs.size() == content.points.size(), "one pair a point");
        }
        if (which == 0) {
            v.read = !content.points.empty();
            v.stopped = content.stop.AtPointLimit();
        }

        // Both sorts give the same order, equal x included.
        const int count = static_cast<int>(content.points.size());
        std::vector<vf::WngStation> slow = vf::StationsOf(content.points.data(), count);
        std::vector<vf::WngStation> fast = slow;
        vf::SortStations(slow);
        vf::SortStationsFast(fast);
        for (std::size_t k = 0; k < slow.size(); ++k) {
            v.Check(slow[k].x == fast[k].x && slow[k].upper == fast[k].upper &&
                        slow[k].lower == fast[k].lower,
                    "the fast sort gives the table's order");
        }

        // The table written back reads again, no larger than the drawing.
        const std::string text = vf::FormatWng(content.points.data(), count, q, "FUZZ.WNG");
        vf::LineReader again(text);
        const vf::WngContent reread = vf::ParseWng(again, q);
        v.Check(reread.points.size() <= 2 * content.points.size(), "a station gives two points");
    }
    return v;
}

// ---- The VRML import --------------------------------------------------------------------

Verdict Vrml(std::string_view input) {
    Verdict v;
    const int lineCount = LinesIn(input, vf::kVrmlLineLimit);
    vf::LineReader lines(input, vf::kVrmlLineLimit);
    const vf::VrmlScan scan = vf::ScanVrml(lines);
    v.read = !scan.couples.empty();
    v.stopped = scan.stop.AtPointLimit();
    v.Check(scan.couples.size() <= static_cast<std::size_t>(vf::kMaxVrmlCouples),
            "at most 300 couples");
    v.Check(scan.couplesInFile >= static_cast<int>(scan.couples.size()), "every couple counted");
    v.Check(scan.couples.size() == static_cast<std::size_t>(vf::kMaxVrmlCouples) ||
                scan.couplesInFile == static_cast<int>(scan.couples.size()),
            "couples are left out only beyond the limit");
    bool full = false;
    int previousLine = 0;
    std::size_t pairs = 0;
    for (const vf::VrmlCouple& couple : scan.couples) {
        v.Check(couple.outline.size() >= 2 && couple.outline.size() <= vf::kMaxPoints,
                "a couple holds 1 to 5999 points and its closing copy");
        v.Check(couple.outline.front() == couple.outline.back(), "a couple is closed");
        v.Check(couple.line > previousLine && couple.line <= lineCount,
                "couples begin on lines of the text, in file order");
        previousLine = couple.line;
        full = full || couple.outline.size() == vf::kMaxPoints;
        if (!couple.outline.empty()) pairs += couple.outline.size() - 1;
        for (const vf::VrmlPair& pair : couple.outline) {
            v.Check(std::isfinite(pair.y) && std::isfinite(pair.z), "finite pairs");
        }
    }
    v.Check(pairs <= static_cast<std::size_t>(scan.fuselagePoints),
            "every pair is a point line of the fuselage");
    v.Check(scan.fuselagePoints + scan.otherPoints + scan.refusedNumbers <= lineCount &&
                scan.severalPointLines <= scan.fuselagePoints &&
                scan.otherSeveralPointLines <= scan.otherPoints,
            "point lines are counted once");
    v.Check(!scan.stop.AtPointLimit() || full, "the limit stops a full couple");
    CheckStop(v, scan.stop, 0, lineCount, false);
    if (scan.fuselagePoints > 0) {
        const vf::VrmlExtent& e = scan.extent;
        v.Check(std::isfinite(e.maxY - e.minY) && e.maxY >= e.minY && e.maxZ >= e.minZ,
                "a finite extent");
    }

    // The fast number scan reads what the C scan reads.
    vf::LineReader again(input, vf::kVrmlLineLimit);
    std::string line;
    while (again.Next(line)) {
        float x = 0, y = 0, z = 0, cx = 0, cy = 0, cz = 0;
        const vf::PointLine kind = vf::ScanPointLine(line.c_str(), x, y, z);
        const int fields = vf::ScanInCLocale(line.c_str(), "  %f  %f  %f", &cx, &cy, &cz);
        const bool finite = std::isfinite(cx) && std::isfinite(cy) && std::isfinite(cz);
        if (fields != 3) {
            v.Check(kind == vf::PointLine::kNone, "not three numbers: no point line");
        } else if (!finite) {
            v.Check(kind == vf::PointLine::kNotFinite, "not finite: refused");
        } else {
            v.Check(kind == vf::PointLine::kPoint && x == cx && y == cy && z == cz,
                    "the C scan's three numbers");
        }
    }
    return v;
}

// ---- The airfoil tools ------------------------------------------------------------------

namespace {

// The window pixels per chord the airfoil input is read at, as a drawing read from a DAT
// file holds it: a chord of 1257000 model units.
constexpr double kAirfoilChordScale = 1257.0;

// The header bytes of an airfoil input, in order; the rest is the DAT text.
constexpr std::size_t kAirfoilHeader = 12;

// Byte `k` of the header (0 when the input is short), and as a fraction 0 ... 1, both ends
// reached.
unsigned HeaderByte(std::string_view input, std::size_t k) {
    return k < input.size() ? static_cast<unsigned char>(input[k]) : 0;
}
double HeaderFraction(std::string_view input, std::size_t k) {
    return HeaderByte(input, k) / 255.0;
}

// A NACA four-digit section in Selig order, closed, `perSurface` cosine-spaced stations:
// a well-shaped partner for the blend.
std::vector<vf::PlanePoint> NacaFourDigit(double m, double p, double t, int perSurface) {
    constexpr double kPi = 3.14159265358979323846;
    auto surface = [&](double x, double side) {
        const double yt = 5 * t *
                          (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                           0.2843 * x * x * x - 0.1036 * x * x * x * x);
        const double yc = x < p ? m / (p * p) * (2 * p * x - x * x)
                                : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
        const double slope =
            x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
        const double angle = std::atan(slope);
        return vf::PlanePoint{x - side * yt * std::sin(angle), yc + side * yt * std::cos(angle)};
    };
    std::vector<vf::PlanePoint> points;
    for (int k = perSurface - 1; k >= 0; --k) {
        points.push_back(surface(0.5 * (1 - std::cos(kPi * k / (perSurface - 1))), 1));
    }
    for (int k = 1; k < perSurface; ++k) {
        points.push_back(surface(0.5 * (1 - std::cos(kPi * k / (perSurface - 1))), -1));
    }
    points.back() = points.front();  // a closed edge
    return points;
}

bool Finite(vf::PlanePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool AllFinite(std::span<const vf::PlanePoint> points) {
    return std::all_of(points.begin(), points.end(), Finite);
}
bool Near(vf::PlanePoint a, vf::PlanePoint b, double tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}
bool FiniteFigures(const vf::ThicknessAndCamber& f) {
    return std::isfinite(f.thickness) && std::isfinite(f.camber) && f.thicknessX >= 0 &&
           f.thicknessX <= 1 && f.camberX >= 0 && f.camberX <= 1;
}

// Whether the closed polygon through `at` (its last point joined to its first) crosses
// itself.
bool LoopCrossesItself(std::span<const vf::PlanePoint> at) {
    auto side = [](vf::PlanePoint a, vf::PlanePoint b, vf::PlanePoint c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    auto apart = [](double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); };
    const std::size_t n = at.size();
    for (std::size_t i = 0; i < n; ++i) {
        const vf::PlanePoint a = at[i], b = at[(i + 1) % n];
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours across the closing side
            const vf::PlanePoint c = at[j], d = at[(j + 1) % n];
            if (apart(side(a, b, c), side(a, b, d)) && apart(side(c, d, a), side(c, d, b))) {
                return true;
            }
        }
    }
    return false;
}

// Whether an airfoil's outline crosses itself, as its points or as the spline through them
// (seen on 400 samples by arc length): a natural spline over a long gap next to short steps
// can swing across the other surface, and a loop that crosses itself has no one way round.
bool OutlineCrossesItself(const vf::AirfoilOnSpline& airfoil) {
    constexpr int kSamples = 400;
    std::vector<vf::PlanePoint> at;
    for (int k = 0; k < kSamples; ++k) {
        at.push_back(vf::SplinePosition(airfoil.spline, airfoil.spline.Length() * k / kSamples));
    }
    at.push_back(airfoil.spline.at.back());
    return LoopCrossesItself(airfoil.spline.at) || LoopCrossesItself(at);
}

// A tool's points: none for a former, finite otherwise.
void CheckResult(Verdict& v, const std::optional<std::vector<vf::PlanePoint>>& result, bool airfoil,
                 std::string_view tool) {
    const std::string name(tool);
    if (!airfoil) {
        v.Check(!result, name + " refuses a former");
        return;
    }
    if (result) v.Check(AllFinite(*result), name + " gives finite points");
}

}  // namespace

// The header's bytes choose every tool's values, from the edges of their ranges and beyond
// (a refused value must be refused); the rest is a DAT text, read as a drawing is. Every
// tool of the airfoil unit runs on the points, and the blend on them with themselves turned
// and with a NACA 2412.
Verdict Airfoil(std::string_view input) {
    Verdict v;
    const std::string_view text =
        input.size() > kAirfoilHeader ? input.substr(kAirfoilHeader) : std::string_view();
    vf::LineReader lines(text);
    const vf::DatContent content = vf::ParseDat(lines, kAirfoilChordScale);
    std::vector<vf::PlanePoint> points;
    for (const vf::ModelPoint& p : content.points) {
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    v.read = !points.empty();
    const bool airfoil = vf::IsAirfoil(points);
    const std::optional<vf::TrailingEdge> te = vf::FindTrailingEdge(points);
    v.Check(te.has_value() == airfoil, "IsAirfoil is FindTrailingEdge's answer");
    // Points of a DAT read lie within 2 chords of the origin (a pixel is 1000 model units):
    // 1e-9 of that.
    const double tolerance = 1e-9 * 2 * 1000 * kAirfoilChordScale;

    const std::optional<std::vector<vf::PlanePoint>> selig = vf::SeligOrder(points);
    CheckResult(v, selig, airfoil, "SeligOrder");
    if (airfoil) v.Check(selig.has_value(), "SeligOrder orders an airfoil");
    const std::optional<vf::AirfoilOnSpline> fitted = vf::FitAirfoil(points);
    if (!airfoil) v.Check(!fitted, "FitAirfoil refuses a former");
    if (airfoil && fitted) {
        v.Check(AllFinite(fitted->spline.at) && std::isfinite(fitted->leadingEdge),
                "FitAirfoil gives finite knots and leading edge");
    }

    // Normalise: the leading edge at (0, 0), the trailing edge's midpoint at (1, 0).
    const std::optional<vf::NormalisedAirfoil> normal = vf::NormaliseAirfoil(points);
    if (!airfoil) v.Check(!normal, "NormaliseAirfoil refuses a former");
    if (airfoil && normal) {
        v.Check(AllFinite(normal->points), "NormaliseAirfoil gives finite points");
        if (v.Check(normal->leadingEdge < normal->points.size() && normal->points.size() >= 2,
                    "the leading edge is a point of the normalised outline")) {
            v.Check(Near(normal->points[normal->leadingEdge], {0, 0}, 1e-9),
                    "the normalised leading edge is at (0, 0)");
            const vf::PlanePoint first = normal->points.front(), last = normal->points.back();
            v.Check(Near({(first.x + last.x) / 2, (first.y + last.y) / 2}, {1, 0}, 1e-9),
                    "the normalised trailing edge's midpoint is at (1, 0)");
        }
    }

    // Repanel: exactly n points, from the upper trailing-edge point to the lower one.
    vf::RepanelOptions options;
    options.n = vf::kRepanelMinNodes +
                static_cast<int>((HeaderByte(input, 0) * 256 + HeaderByte(input, 1)) %
                                 (vf::kRepanelMaxNodes - vf::kRepanelMinNodes + 1));
    options.bunching = 8 * HeaderFraction(input, 2);
    options.teLeRatio = 2 * HeaderFraction(input, 3);
    const std::optional<std::vector<vf::PlanePoint>> panels = vf::Repanel(points, options);
    CheckResult(v, panels, airfoil, "Repanel");
    if (airfoil && te && panels) {
        v.Check(panels->size() == static_cast<std::size_t>(options.n), "Repanel gives n points");
        if (!panels->empty()) {
            v.Check(Near(panels->front(), points[te->upper], tolerance) &&
                        Near(panels->back(), points[te->lower], tolerance),
                    "Repanel begins and ends at the trailing-edge points");
        }
    }
    if (airfoil) v.Check(panels.has_value(), "Repanel panels an airfoil");

    // Thickness and camber, measured and set; their high points moved.
    const std::optional<vf::ThicknessAndCamber> figures = vf::MeasureThicknessCamber(points);
    const std::optional<vf::ThicknessAndCamber> alongAxes =
        vf::MeasureThicknessCamberAlongAxes(points);
    if (!airfoil) v.Check(!figures && !alongAxes, "a measure refuses a former");
    if (airfoil && figures) {
        v.Check(FiniteFigures(*figures), "thickness and camber are finite, at stations in [0, 1]");
    }
    // Along the outline's axes the stations are in its own units.
    if (airfoil && alongAxes) {
        v.Check(std::isfinite(alongAxes->thickness) && std::isfinite(alongAxes->thicknessX) &&
                    std::isfinite(alongAxes->camber) && std::isfinite(alongAxes->camberX),
                "thickness and camber along the axes are finite");
    }
    const unsigned which = HeaderByte(input, 4);
    // Bit 1 sets the thickness (0 at the low end of its byte, refused), bit 2 the camber;
    // bit 4 asks for a thickness of 1e-6 and bit 8 for no camber at all.
    const double thickness = 0.4 * HeaderFraction(input, 5);
    const double camber = 0.2 * (HeaderFraction(input, 6) - 0.5);
    const std::optional<double> newThickness =
        which & 1 ? std::optional(which & 4 ? 1e-6 : thickness) : std::nullopt;
    const std::optional<double> newCamber =
        which & 2 ? std::optional(which & 8 ? 0.0 : camber) : std::nullopt;
    const auto reshaped = vf::WithThicknessCamber(points, newThickness, newCamber);
    CheckResult(v, reshaped, airfoil, "WithThicknessCamber");
    if (newThickness && !(*newThickness > 0)) {
        v.Check(!reshaped, "WithThicknessCamber refuses a thickness not above zero");
    }
    const double thicknessX = HeaderFraction(input, 7), camberX = HeaderFraction(input, 8);
    const auto moved = vf::WithHighPoints(points, thicknessX, camberX);
    CheckResult(v, moved, airfoil, "WithHighPoints");
    if (!(thicknessX > 0 && thicknessX < 1 && camberX > 0 && camberX < 1)) {
        v.Check(!moved, "WithHighPoints refuses a station outside (0, 1)");
    }

    // The properties.
    const std::optional<vf::AirfoilProperties> properties = vf::MeasureAirfoil(points);
    if (!airfoil) v.Check(!properties, "MeasureAirfoil refuses a former");
    if (airfoil && properties) {
        v.Check(FiniteFigures(properties->figures) &&
                    std::isfinite(properties->leadingEdgeRadius) &&
                    std::isfinite(properties->trailingEdgeGap) &&
                    std::isfinite(properties->trailingEdgeAngle) && std::isfinite(properties->area),
                "MeasureAirfoil's figures are finite, at stations in [0, 1]");
        v.Check(properties->trailingEdgeGap >= 0, "MeasureAirfoil's gap is not negative");
        // The area is the signed one the spline encloses: a loop that crosses itself may sweep
        // more backwards than forwards, or run round the other way.
        if (fitted && !OutlineCrossesItself(*fitted)) {
            v.Check(properties->area >= 0,
                    "MeasureAirfoil's area is not negative where the outline is a simple loop");
        }
    }

    // The trailing-edge gap: one byte past 0.1 of the chord and below nothing, the blend's
    // ends reached and passed.
    const double gap = 0.13 * HeaderFraction(input, 9) - 0.005;
    const double blend = 1.1 * HeaderFraction(input, 10) - 0.05;
    const auto gapped = vf::WithTrailingEdgeGap(points, gap, blend);
    CheckResult(v, gapped, airfoil, "WithTrailingEdgeGap");
    if (gap < 0 || blend < 0 || blend > 1) {
        v.Check(!gapped, "WithTrailingEdgeGap refuses a negative gap or a blend outside [0, 1]");
    }
    if (gapped && selig) {
        v.Check(gapped->size() == selig->size(), "WithTrailingEdgeGap keeps the points");
    }

    // The blend with itself turned (by 15 degrees, so that its trailing edge stays its
    // rightmost point), halved and moved, and with a NACA 2412, at fractions within [0, 1]
    // and beyond.
    const double fraction = 2 * HeaderFraction(input, 11) - 0.5;
    const double cos15 = std::cos(15 * std::numbers::pi / 180);
    const double sin15 = std::sin(15 * std::numbers::pi / 180);
    std::vector<vf::PlanePoint> turned;
    for (const vf::PlanePoint& p : points) {
        turned.push_back({0.5 * (cos15 * p.x - sin15 * p.y) + 300000,
                          0.5 * (sin15 * p.x + cos15 * p.y) - 200000});
    }
    static const std::vector<vf::PlanePoint> naca = NacaFourDigit(0.02, 0.4, 0.12, 61);
    v.Check(vf::IsAirfoil(naca), "a NACA 2412 is an airfoil");
    CheckResult(v, vf::BlendAirfoils(points, turned, fraction), airfoil, "BlendAirfoils");
    CheckResult(v, vf::BlendAirfoils(points, naca, fraction), airfoil, "BlendAirfoils");
    CheckResult(v, vf::BlendAirfoils(naca, points, fraction), airfoil, "BlendAirfoils");
    return v;
}

std::span<const Target> Targets() {
    static constexpr Target kTargets[] = {
        {"dat", Dat},
        {"koo", Percent},
        {"visuaero", Percent},
        {"vfm", Project},
        {"settings", Settings},
        {"lines", Lines},
        {"picture", Picture},
        // The CAD readers.
        {"dxf", Dxf},
        {"hpgl", Hpgl},
        {"wng", Wng},
        // The VRML import.
        {"vrml", Vrml},
        {"command_line", CommandLine},
        // The airfoil tools.
        {"airfoil", Airfoil},
    };
    return kTargets;
}

}  // namespace fuzz
