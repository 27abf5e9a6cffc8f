#include "formats/hpgl.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/file_formats.h"

namespace vf {
namespace {

void Scale(HpglContent& content, const ReadContext& context) {
    std::vector<ModelPoint>& points = content.points;
    if (points.empty()) {
        content.scaling = HpglScaling::kNoPoints;
        return;
    }
    std::int64_t xMin = points[0].x, xMax = points[0].x;
    for (const ModelPoint& p : points) {
        xMin = std::min<std::int64_t>(xMin, p.x);
        xMax = std::max<std::int64_t>(xMax, p.x);
    }
    // Dividing the width by 1000 here leaves the results in thousandths of a pixel: x from 500 to
    // 10500 gives d = 10, and with w = 1000 the point x = 5500 becomes 5000 x 1000 / 10 = 500000.
    const std::int64_t d = (xMax - xMin) / 1000;
    const std::int64_t w = std::int64_t{context.clientWidth} - context.originOffsetX - 150;
    if (d == 0) {
        content.scaling = HpglScaling::kTooNarrow;
        points.clear();
        return;
    }
    // A window with no room right of the origin would mirror the plot or flatten it.
    bool fits = w > 0;
    for (ModelPoint& p : points) {
        if (!fits) break;
        const std::int64_t x = (p.x - xMin) * w / d;
        // The same factor as x keeps the proportions; y is not shifted, so plotter y 0 stays 0.
        const std::int64_t y = p.y * w / d;
        fits = FitsInt32(x) && FitsInt32(y);
        p = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    }
    content.scaling = fits ? HpglScaling::kScaled : HpglScaling::kOutOfRange;
    // The loop may have stopped halfway, leaving scaled and raw points mixed, so none are kept.
    if (!fits) points.clear();
}

// LineReader's default read: a piece this long was cut from a longer line, which the next
// piece continues.
constexpr std::size_t kPiece = 127;

struct Piece {
    std::string text;
    int lineNumber;
};

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the line holds more than one command: two pieces of text between semicolons.
bool HoldsSeveralCommands(const std::vector<Piece>& line) {
    int commands = 0;
    bool inCommand = false;
    for (const Piece& piece : line) {
        for (const char c : piece.text) {
            if (c == ';') {
                inCommand = false;
            } else if (!inCommand && !IsBlank(c)) {
                inCommand = true;
                if (++commands > 1) return true;
            }
        }
    }
    return false;
}

char FirstNonBlank(const std::vector<Piece>& line) {
    for (const Piece& piece : line) {
        for (const char c : piece.text) {
            if (!IsBlank(c)) return c;
        }
    }
    return 0;
}

// Reads the plot into content.points: lines of one command each as "%2c%f%1c%f" (the first
// pair of any two-letter command), lines of several commands command by command, each
// ended by its semicolon even past the end of its line, and a pair for each pair of PU, PD,
// PA and PR. PR and PA set whether the pairs of PU and PD that follow are relative, as a
// plotter takes them; a relative pair moves from the last point read.
class Reader {
  public:
    explicit Reader(HpglContent& content) : content_(content) {}

    bool Stopped() const { return content_.stop.AtPointLimit(); }

    void Line(const std::vector<Piece>& line) {
        if (open_) {
            // A parameter list goes on past the line end; a letter starts the next command.
            if (IsLetter(FirstNonBlank(line))) {
                EndCommand(line.front().lineNumber);
            } else {
                Commands(line);
                return;
            }
        }
        if (HoldsSeveralCommands(line)) {
            Commands(line);
        } else {
            for (const Piece& piece : line) OneCommand(piece);
        }
    }

    // A last command without its semicolon ends with the text.
    void End(int lineNumber) {
        if (open_) EndCommand(lineNumber);
    }

  private:
    void OneCommand(const Piece& piece) {
        if (piece.text.empty() || Stopped()) return;
        char command[2];
        char separator = 0;
        // In double precision: a float would take 2147483647 for 2^31, and -2147483649 for
        // -2^31, moving the 32-bit limit.
        double x = 0, y = 0;
        if (ScanInCLocale(piece.text.c_str(), "%2c%lf%1c%lf", command, &x, &separator, &y) != 4) {
            return;
        }
        const auto px = TruncChecked(x);
        const auto py = TruncChecked(y);
        if (px && py) {
            Add(*px, *py, piece.lineNumber);
        } else {
            ++content_.stop.nonFiniteLines;
        }
    }

    void Commands(const std::vector<Piece>& line) {
        for (const Piece& piece : line) {
            for (const char c : piece.text) {
                if (Stopped()) return;
                Feed(c, piece.lineNumber);
            }
        }
        // The line end separates numbers as a blank does.
        if (open_ && !Stopped()) Feed('\n', line.back().lineNumber);
    }

    void Feed(char c, int lineNumber) {
        if (c == ';') {
            EndCommand(lineNumber);
            return;
        }
        if (!open_) {
            if (IsBlank(c)) return;
            open_ = true;
            mnemonic_.clear();
        }
        if (mnemonic_.size() < 2) {
            mnemonic_.push_back(Upper(c));
            if (mnemonic_.size() == 2) StartParameters();
            return;
        }
        if (IsBlank(c) || c == ',') {
            EndNumber(lineNumber);
        } else if (number_.size() < kNumberLength) {
            number_.push_back(c);
        } else {
            broken_ = true;  // no number is this long: the list ends here
        }
    }

    void StartParameters() {
        number_.clear();
        havePairX_ = false;
        broken_ = false;
        pairs_ = mnemonic_ == "PU" || mnemonic_ == "PD" || mnemonic_ == "PA" || mnemonic_ == "PR";
        if (mnemonic_ == "PA" || mnemonic_ == "IN") relative_ = false;
        if (mnemonic_ == "PR") relative_ = true;
        if (mnemonic_ == "IN") position_ = {0, 0};
    }

    // "1-2" holds two numbers: a sign may separate them as well.
    void EndNumber(int lineNumber) {
        if (number_.empty()) return;
        const std::string text = std::move(number_);
        number_.clear();
        if (!pairs_ || broken_) return;
        const char* p = text.c_str();
        while (*p != '\0') {
            double value = 0;
            int used = 0;
            if (ScanInCLocale(p, "%lf%n", &value, &used) != 1 || used <= 0) {
                broken_ = true;
                return;
            }
            p += used;
            Value(value, lineNumber);
            if (Stopped()) return;
        }
    }

    void Value(double value, int lineNumber) {
        if (!havePairX_) {
            pairX_ = value;
            havePairX_ = true;
            return;
        }
        havePairX_ = false;
        const auto px = TruncChecked(pairX_);
        const auto py = TruncChecked(value);
        // Beyond 32 bits: the pair is passed over, and its command counted.
        if (!px || !py) {
            pairLost_ = true;
            return;
        }
        std::int64_t x = *px, y = *py;
        if (relative_) {
            x += position_.x;
            y += position_.y;
            if (!FitsInt32(x) || !FitsInt32(y)) {
                pairLost_ = true;
                return;
            }
        }
        Add(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), lineNumber);
    }

    void EndCommand(int lineNumber) {
        if (open_ && mnemonic_.size() == 2) EndNumber(lineNumber);
        if (pairLost_) ++content_.stop.nonFiniteLines;
        pairLost_ = false;
        open_ = false;
        mnemonic_.clear();
        number_.clear();
    }

    void Add(std::int32_t x, std::int32_t y, int lineNumber) {
        if (content_.points.size() >= kMaxPoints) {
            content_.stop.StopAtLimit(lineNumber);
            return;
        }
        content_.points.push_back({x, y});
        position_ = {x, y};
    }

    static constexpr std::size_t kNumberLength = 64;

    HpglContent& content_;
    bool open_ = false;  // a command of a line of several, its semicolon not yet read
    std::string mnemonic_;
    std::string number_;
    bool pairs_ = false;
    bool broken_ = false;
    bool havePairX_ = false;
    double pairX_ = 0;
    bool pairLost_ = false;  // a pair of the open command was beyond 32 bits
    bool relative_ = false;
    ModelPoint position_{0, 0};
};

}  // namespace

HpglContent ParseHpgl(LineReader& lines, const ReadContext& context) {
    HpglContent content;
    Reader reader(content);
    std::vector<Piece> line;
    std::string text;
    while (!reader.Stopped() && lines.Next(text)) {
        const bool cut = text.size() == kPiece;
        line.push_back({std::move(text), lines.LineNumber()});
        text.clear();
        if (cut) continue;
        reader.Line(line);
        line.clear();
    }
    if (!line.empty() && !reader.Stopped()) reader.Line(line);
    if (!reader.Stopped()) reader.End(lines.LineNumber());
    Scale(content, context);
    return content;
}

FileRead<HpglContent> ReadHpglFile(const std::string& path, const ReadContext& context) {
    FileRead<HpglContent> read;
    InputFile in(FileToRead(FormatId::kHpgl, path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor());
    read.content = ParseHpgl(lines, context);
    return read;
}

}  // namespace vf
