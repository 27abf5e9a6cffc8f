#include "fuzz/entry_points.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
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
#include "formats/picture_file.h"
#include "formats/project.h"
#include "formats/text_file.h"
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

std::span<const Target> Targets() {
    static constexpr Target kTargets[] = {
        {"dat", Dat},           {"koo", Percent}, {"visuaero", Percent}, {"vfm", Project},
        {"settings", Settings}, {"lines", Lines}, {"picture", Picture},
    };
    return kTargets;
}

}  // namespace fuzz
