#include "fuzz/entry_points.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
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
namespace {

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The chord scales a reader may be given: a usual window, and the extremes that an origin
// offset read from a project file can make of ClientWidth - OriginOffsetX + 1.
constexpr std::array<double, 4> kChordScales = {801.0, 0.0, -2147483648.0, 4294967296.0};

void CheckStop(const vf::ParseStop& stop, std::size_t points) {
    if (stop.AtPointLimit()) {
        Check(points == vf::kMaxPoints, "a parse stopped at the limit holds kMaxPoints points");
        Check(stop.refusedLine >= 1, "the refused line is counted from 1");
    } else {
        Check(points <= vf::kMaxPoints, "no parse holds more than kMaxPoints points");
        Check(stop.refusedLine == 0, "a complete parse names no refused line");
    }
}

// What LineReader promises of every line it gives.
void CheckLine(const std::string& line, std::size_t limit) {
    Check(line.size() <= limit, "a line holds at most the limit");
    Check(line.find('\0') == std::string::npos, "a line holds no NUL");
    Check(line.empty() || static_cast<unsigned char>(line.back()) >= 32,
          "a line ends in no control character");
}

vf::Drawing& ScratchDrawing(int which) {
    static std::array<vf::Drawing, 2> drawings;
    return drawings[static_cast<std::size_t>(which)];
}

}  // namespace

void Dat(std::string_view input) {
    for (const double scale : kChordScales) {
        vf::LineReader lines(input);
        const vf::DatContent content = vf::ParseDat(lines, scale);
        CheckStop(content.stop, content.points.size());
        CheckLine(content.comment, 127);

        // Saved again as the program saves a drawing read from a DAT file.
        vf::Drawing& drawing = ScratchDrawing(0);
        vf::AssignPoints(drawing, content.points.data(), content.points.size());
        const std::vector<vf::ModelPoint> outline = vf::PrepareDatOutline(drawing);
        Check(outline.size() <= content.points.size() + 1, "closing adds one point at most");
        const std::string text =
            vf::FormatDat(outline, content.comment.empty() ? nullptr : &content.comment);
        vf::LineReader again(text);
        const vf::DatContent reread = vf::ParseDat(again, scale);
        CheckStop(reread.stop, reread.points.size());
    }
}

void Percent(std::string_view input) {
    for (const double scale : kChordScales) {
        vf::LineReader lines(input);
        const vf::PercentContent content = vf::ParsePercentProfile(lines, scale);
        CheckStop(content.stop, content.points.size());
        Check(content.pairs.size() == content.points.size(), "one pair per point");

        // The DAT copy written beside the profile, read back as a DAT file.
        const std::string copy = vf::FormatDatPairs(content.pairs);
        vf::LineReader again(copy);
        const vf::DatContent reread = vf::ParseDat(again, scale);
        Check(reread.points.size() <= content.pairs.size(), "the copy holds no extra point");
    }
}

void Project(std::string_view input) {
    vf::LineReader lines(input);
    const vf::ProjectContent content = vf::ParseProject(lines);
    CheckStop(content.stop, std::max(content.points[0].size(), content.points[1].size()));
    for (const auto& points : content.points) {
        Check(points.size() <= vf::kMaxPoints, "no drawing holds more than kMaxPoints points");
    }

    // Written as the program saves it, the project reads back the same.
    vf::ProjectHeader header;
    if (content.offsets) std::tie(header.offsetX, header.offsetY) = *content.offsets;
    if (content.pictureOffset) {
        std::tie(header.pictureOffsetX, header.pictureOffsetY) = *content.pictureOffset;
    }
    for (int k = 0; k < 2; ++k) {
        vf::AssignPoints(ScratchDrawing(k), content.points[k].data(), content.points[k].size());
    }
    std::string text;
    vf::FormatProject(header, ScratchDrawing(0), ScratchDrawing(1), text);
    vf::LineReader again(text);
    const vf::ProjectContent reread = vf::ParseProject(again);
    Check(reread.offsets == std::pair(header.offsetX, header.offsetY), "offsets read back");
    Check(reread.pictureOffset == std::pair(header.pictureOffsetX, header.pictureOffsetY),
          "picture offset read back");
    Check(reread.points[0] == content.points[0] && reread.points[1] == content.points[1],
          "points read back");
    Check(!reread.stop.AtPointLimit(), "a written project fits");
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
void Settings(std::string_view input) {
    Check(vf::ParseInt(input) == CAtoi(input), "ParseInt reads as atoi does");
    Check(vf::ColourFromText(input) == static_cast<std::uint32_t>(CAtoi(input)),
          "a colour is the low 32 bits of its number");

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
        Check(text == byDefault || text.size() < vf::kSettingCapacity,
              "a read value fits the capacity or is the default");
        Check(text.find('\0') == std::string::npos, "a read value ends at its first NUL");
        if (!setting.suppliedDefault) {
            Check(vf::ReadSettingInt(setting) == vf::ParseInt(text), "a number is its text's");
        }
    }
    namespace s = vf::settings;
    const auto colours =
        vf::ReadColourChain<6>({s::kEndColour1.name, s::kEndColour2.name, s::kPointColour1.name,
                                s::kPointColour2.name, s::kLineColour1.name, s::kLineColour2.name});
    (void)colours;
}

namespace {

std::vector<std::string> AllLines(vf::LineReader& reader, std::size_t limit) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) {
        CheckLine(line, limit);
        lines.push_back(line);
        Check(reader.LineNumber() == static_cast<int>(lines.size()), "lines are counted");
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
void Lines(std::string_view input) {
    const unsigned seed = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    const std::string_view text = input.empty() ? input : input.substr(1);
    for (const std::size_t limit : {std::size_t{127}, std::size_t{255}}) {
        vf::LineReader inMemory(text, limit);
        const std::vector<std::string> expected = AllLines(inMemory, limit);

        int fds[2];
        Check(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0, "socketpair");
        std::thread writer(SendInRecords, fds[1], text, seed);
        std::vector<std::string> read;
        {
            vf::LineReader fromDescriptor(fds[0], limit);
            read = AllLines(fromDescriptor, limit);
        }
        writer.join();
        ::close(fds[0]);
        Check(read == expected, "a descriptor gives the lines of the same text in memory");
    }
}

namespace {

// Holds the decoder to its side of the seam: Begin once, before any row, with a size; then,
// when it reports success, every row of that size.
class CheckedRows final : public platform::PictureRows {
  public:
    bool Begin(int width, int height) override {
        Check(!begun_, "Begin comes once");
        begun_ = true;
        Check(width > 0 && height > 0, "a picture has pixels");
        width_ = width;
        height_ = height;
        return std::int64_t{width} * height <= vf::kMaxPicturePixels;
    }
    void Row(const std::uint32_t* pixels) override {
        Check(begun_ && rows_ < height_, "rows come after Begin, as many as the height");
        std::uint32_t all = 0;
        for (int x = 0; x < width_; ++x) all |= pixels[x];  // every pixel of the row is read
        Check(all <= 0xFFFFFF, "pixels are 0x00BBGGRR");
        ++rows_;
    }
    bool Complete() const { return begun_ && rows_ == height_; }
    int width_ = 0;
    int height_ = 0;

  private:
    bool begun_ = false;
    int rows_ = 0;
};

}  // namespace

// The decoder on its own, then the program's whole reading of the same bytes as a file
// (a memory file, so that nothing touches the disk).
void Picture(std::string_view input) {
    CheckedRows rows;
    const bool decoded = platform::DecodePicture({input.begin(), input.end()}, rows);
    if (decoded) Check(rows.Complete(), "a decoded picture gave all its rows");

    const int fd = ::memfd_create("picture", MFD_CLOEXEC);
    Check(fd >= 0, "memfd_create");
    std::size_t written = 0;
    while (written < input.size()) {
        const ssize_t n = ::write(fd, input.data() + written, input.size() - written);
        Check(n > 0, "write to the memory file");
        written += static_cast<std::size_t>(n);
    }
    const std::optional<vf::MonoBitmap> bitmap =
        vf::LoadPicture("/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
    Check(bitmap.has_value() == decoded, "the file reads as its bytes decode");
    if (!bitmap) return;
    Check(bitmap->width == rows.width_ && bitmap->height == rows.height_, "the decoded size");
    const std::size_t pixels = static_cast<std::size_t>(bitmap->width) * bitmap->height;
    Check(bitmap->black.size() == pixels && bitmap->grey.size() == pixels, "one value a pixel");
    for (std::size_t i = 0; i < pixels; ++i) {
        Check(bitmap->black[i] == (bitmap->grey[i] < 128 ? 1 : 0), "black is grey below 128");
    }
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

}  // namespace

void Dxf(std::string_view input) {
    for (int which = 0; which < 3; ++which) {
        const int precision = which == 2 ? 0 : which == 1 ? 100 : 5;
        const vf::ReadContext context = CadContext(which, precision);
        vf::LineReader lines(input, 255);
        const vf::DxfSegments read = vf::ParseDxfSegments(lines, context.arcPrecision);
        Check(read.segments.size() <= vf::kMaxDxfSegments, "at most 3000 segments");
        Check(!read.stop.AtPointLimit() || read.segments.size() == vf::kMaxDxfSegments,
              "the limit stops at 3000 segments");
        const double scale = vf::DxfScale(read, context);
        Check(std::isfinite(scale), "the scale is finite");
        const std::vector<vf::ModelPoint> points = vf::FitDxfSegments(read, scale);
        Check(points.size() == 2 * read.segments.size(), "two points a segment");

        // Written as the program writes it, the drawing reads back as segments again (in one
        // window: the writing does not depend on it, and a full drawing is slow to write).
        if (which != 0) continue;
        const std::string text =
            vf::FormatDxf(points.data(), static_cast<int>(points.size()), which == 0 ? 1 : 2);
        vf::LineReader again(text, 255);
        const vf::DxfSegments reread = vf::ParseDxfSegments(again, 5);
        Check(reread.segments.size() < std::max<std::size_t>(points.size(), 1),
              "one LINE at most a pair of points");
    }
}

void Hpgl(std::string_view input) {
    for (int which = 0; which < 3; ++which) {
        const vf::ReadContext context = CadContext(which, 5);
        vf::LineReader lines(input);
        const vf::HpglContent content = vf::ParseHpgl(lines, context);
        if (content.scaling != vf::HpglScaling::kScaled) {
            Check(content.points.empty(), "a plot not scaled gives no point");
            continue;
        }
        CheckStop(content.stop, content.points.size());
        const long long w =
            static_cast<long long>(context.clientWidth) - context.originOffsetX - 150;
        for (const vf::ModelPoint& p : content.points) {
            Check(p.x >= 0 && p.x <= 2000 * w, "a scaled plot starts at 0, about w pixels wide");
        }
    }
}

void Wng(std::string_view input) {
    for (int which = 0; which < 3; ++which) {
        const double q = vf::PercentScale(CadContext(which, 5));
        vf::LineReader lines(input);
        const vf::WngContent content = vf::ParseWng(lines, q);
        Check(content.points.size() <= vf::kMaxPoints, "no more than kMaxPoints points");
        if (content.stop.AtPointLimit()) {
            Check(content.pairs.empty(), "no DAT copy at the limit");
        } else {
            Check(content.pairs.size() == content.points.size(), "one pair a point");
        }

        // Both sorts give the same order, equal x included.
        const int count = static_cast<int>(content.points.size());
        std::vector<vf::WngStation> slow = vf::StationsOf(content.points.data(), count);
        std::vector<vf::WngStation> fast = slow;
        vf::SortStations(slow);
        vf::SortStationsFast(fast);
        for (std::size_t k = 0; k < slow.size(); ++k) {
            Check(slow[k].x == fast[k].x && slow[k].upper == fast[k].upper &&
                      slow[k].lower == fast[k].lower,
                  "the fast sort gives the table's order");
        }

        // The table written back reads again, no larger than the drawing.
        const std::string text = vf::FormatWng(content.points.data(), count, q, "FUZZ.WNG");
        vf::LineReader again(text);
        const vf::WngContent reread = vf::ParseWng(again, q);
        Check(reread.points.size() <= 2 * content.points.size(), "a station gives two points");
    }
}

// ---- The VRML import --------------------------------------------------------------------

void Vrml(std::string_view input) {
    vf::LineReader lines(input, vf::kVrmlLineLimit);
    const vf::VrmlScan scan = vf::ScanVrml(lines);
    Check(scan.couples.size() <= static_cast<std::size_t>(vf::kMaxVrmlCouples),
          "at most 300 couples");
    Check(scan.couplesInFile >= static_cast<int>(scan.couples.size()), "every couple counted");
    bool full = false;
    for (const vf::VrmlCouple& couple : scan.couples) {
        Check(couple.outline.size() >= 2 && couple.outline.size() <= vf::kMaxPoints,
              "a couple holds 1 to 5999 points and its closing copy");
        Check(couple.outline.front() == couple.outline.back(), "a couple is closed");
        full = full || couple.outline.size() == vf::kMaxPoints;
        for (const vf::VrmlPair& pair : couple.outline) {
            Check(std::isfinite(pair.y) && std::isfinite(pair.z), "finite pairs");
        }
    }
    Check(!scan.stop.AtPointLimit() || full, "the limit stops a full couple");
    if (scan.fuselagePoints > 0) {
        const vf::VrmlExtent& e = scan.extent;
        Check(std::isfinite(e.maxY - e.minY) && e.maxY >= e.minY && e.maxZ >= e.minZ,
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
            Check(kind == vf::PointLine::kNone, "not three numbers: no point line");
        } else if (!finite) {
            Check(kind == vf::PointLine::kNotFinite, "not finite: refused");
        } else {
            Check(kind == vf::PointLine::kPoint && x == cx && y == cy && z == cz,
                  "the C scan's three numbers");
        }
    }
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
    };
    return kTargets;
}

}  // namespace fuzz
