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
    };
    return kTargets;
}

}  // namespace fuzz
