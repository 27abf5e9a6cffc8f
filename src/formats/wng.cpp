/*
 * Converts between a drawing's points and a table of upper and lower heights by x. For writing,
 * FormatWng makes one station of each point, sorts them by x, scales them and merges neighbours of
 * equal x into one line. For reading, ParseWng gathers the two surfaces separately and joins them
 * into one outline. Both directions use the same factor q, dividing on the way out and multiplying
 * on the way in, so the two file functions take it from PercentScale.
 */
#include "formats/wng.h"

#include <algorithm>
#include <cstdint>

#include "base/c_locale.h"
#include "base/numeric.h"
#include "formats/file_formats.h"

namespace vf {

std::vector<WngStation> StationsOf(const ModelPoint* points, int count) {
    std::vector<WngStation> stations;
    // Guards the read of points[0] below; a negative count gives an empty table too.
    if (count <= 0) return stations;
    stations.reserve(static_cast<std::size_t>(count));
    // The first point is upper. A point left of the one before is upper, right of it lower;
    // straight above or below it, it stays on that point's surface: a flattened curve (an
    // Inkscape plot) repeats x along one surface, whose points would else cross over.
    std::int32_t previous = points[0].x;
    bool upper = true;
    for (int k = 0; k < count; ++k) {
        const ModelPoint& p = points[k];
        // With x of 100, 50, 0, 50, 100 the first three points are upper and the last two lower.
        // The test uses the whole numbers, as a float holds them exactly only up to 16777216.
        if (p.x != previous) upper = p.x < previous;
        WngStation station;
        station.x = static_cast<float>(p.x);
        if (upper) {
            station.upper = static_cast<float>(p.y);
        } else {
            station.lower = static_cast<float>(p.y);
        }
        previous = p.x;
        stations.push_back(station);
    }
    return stations;
}

void SortStations(std::vector<WngStation>& stations) {
    const std::size_t n = stations.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < n; ++j) {
            // Strictly smaller, so the first of equal x wins. The swap can still reverse equals:
            // 3a, 3b, 1 becomes 1, 3b, 3a.
            if (stations[j].x < stations[smallest].x) smallest = j;
        }
        std::swap(stations[i], stations[smallest]);
    }
}

void SortStationsFast(std::vector<WngStation>& stations) {
    const std::size_t n = stations.size();
    if (n < 2) return;
    // A tournament tree over the positions still to sort: each node holds the position of
    // the first smallest x below it, so the root answers the selection step of
    // SortStations at once, and a swap touches two leaves.
    std::size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    constexpr std::size_t kNone = SIZE_MAX;
    // The root is node 1, the children of node n are 2n and 2n + 1, and the leaves fill the second
    // half. Five stations take 8 leaves in 16 entries; the three spare leaves stay kNone, which
    // loses to any position.
    std::vector<std::size_t> tree(2 * leaves, kNone);
    const auto better = [&](std::size_t a, std::size_t b) {
        if (a == kNone) return b;
        if (b == kNone) return a;
        if (stations[b].x < stations[a].x) return b;
        if (stations[a].x < stations[b].x) return a;
        // On equal x the lower position wins, as the strict comparison in SortStations has it;
        // another choice here would change which stations get merged.
        return std::min(a, b);
    };
    const auto update = [&](std::size_t position, std::size_t value) {
        std::size_t node = leaves + position;
        tree[node] = value;
        // Replays the matches from the leaf's parent up to the root; halving 1 gives 0, which ends
        // the loop.
        for (node /= 2; node >= 1; node /= 2)
            tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    };
    for (std::size_t k = 0; k < n; ++k) tree[leaves + k] = k;
    // Runs downwards so that both children are settled before their parent.
    for (std::size_t node = leaves - 1; node >= 1; --node) {
        tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::size_t smallest = tree[1];
        // The swap must precede the updates, because they compare the x now stored at each
        // position.
        std::swap(stations[i], stations[smallest]);
        update(i, kNone);
        // The station that stood at i now sits at `smallest`, so that leaf keeps its number but
        // has a new x to compete with. When the two are the same, this call would put the finished
        // position back.
        if (smallest != i) update(smallest, smallest);
    }
}

namespace {

void AppendValue(std::string& out, float value) { AppendFixed(out, value, 7, 2); }

// Header lines 1 to 7.
void AppendHeader(std::string& out, std::string_view fileName, int count) {
    out += "Content-Type: application/octet-stream;\n    name=\"";
    out += fileName;
    out += "\"\ncontent-disposition: attachment;\n    filename=\"";
    out += fileName;
    out += "\"\ncontent-transfer-encoding: 7bit\n\n";
    AppendInteger(out, count);
    out += '\n';
}

void AppendStation(std::string& out, const WngStation& s) {
    AppendValue(out, s.x);
    out += ", ";
    if (s.upper) {
        AppendValue(out, *s.upper);
    } else {
        // ParseWng reads the star back through its %c, as a surface missing at this x.
        out += '*';
    }
    out += ", ";
    if (s.lower) {
        AppendValue(out, *s.lower);
    } else {
        out += '*';
    }
    out += '\n';
}

}  // namespace

std::string FormatWng(const ModelPoint* points, int count, double q, std::string_view fileName) {
    std::vector<WngStation> stations = StationsOf(points, count);
    SortStationsFast(stations);
    for (WngStation& s : stations) {
        // q must be positive: zero would divide by zero and a negative value would reverse the
        // order just sorted.
        s.x = static_cast<float>(s.x / q);
        if (s.upper) *s.upper = static_cast<float>(*s.upper / q);
        if (s.lower) *s.lower = static_cast<float>(*s.lower / q);
    }
    std::string text;
    text.reserve(200 + stations.size() * 26 + fileName.size() * 2);
    // The header gives the number of points, not of lines: five points at x 100, 50, 0, 50, 100
    // are announced as 5 but merge into three lines.
    AppendHeader(text, fileName, std::max(count, 0));
    for (std::size_t k = 0; k < stations.size(); ++k) {
        // Equal x are merged by pairs: the missing values of the second come from the first.
        if (k + 1 < stations.size() && stations[k + 1].x == stations[k].x) {
            WngStation merged = stations[k + 1];
            // Where both stations have a value for the same surface, the second's is kept. Three
            // stations of equal x give one merged line, and the third starts the next comparison.
            if (!merged.upper) merged.upper = stations[k].upper;
            if (!merged.lower) merged.lower = stations[k].lower;
            AppendStation(text, merged);
            ++k;
        } else {
            AppendStation(text, stations[k]);
        }
    }
    text += "100\n\n\n------=_NextPart_000_0087_01BF92A8.F1D51D60\n";
    return text;
}

namespace {

struct Pair {
    ModelPoint point;
    NormalisedPair normalised;
};

// One table entry in both units, or none if either coordinate does not fit. With q = 10, an x of
// 50 percent becomes 500 model units and 0.5 chords; the chord value does not depend on q.
std::optional<Pair> PairOf(float x, float y, double q) {
    const auto mx = TruncChecked(x * q);
    const auto my = TruncChecked(y * q);
    if (!mx || !my) return std::nullopt;
    return Pair{{*mx, *my}, {static_cast<float>(x * 0.01), static_cast<float>(y * 0.01)}};
}

}  // namespace

WngContent ParseWng(LineReader& lines, double q) {
    WngContent content;
    std::vector<Pair> upper, lower;
    std::string line;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        // Lets the scans below work with blanks alone as separators.
        std::replace(line.begin(), line.end(), ',', ' ');
        float x = 0, yu = 0, yl = 0;
        char mark = 0;
        std::optional<Pair> top, bottom;
        bool placed = true;
        // Three numbers must be tried first: "50 4 -2" would also match the second pattern, with
        // the minus sign taken as the mark, and lose its lower value.
        if (ScanInCLocale(line.c_str(), "%f %f %f", &x, &yu, &yl) == 3) {
            top = PairOf(x, yu, q);
            bottom = PairOf(x, yl, q);
            // A station is read whole or not at all.
            placed = top && bottom;
        } else if (ScanInCLocale(line.c_str(), "%f %f %c", &x, &yu, &mark) == 3) {
            placed = (top = PairOf(x, yu, q)).has_value();
        } else if (ScanInCLocale(line.c_str(), "%f %c %f", &x, &mark, &yl) == 3) {
            placed = (bottom = PairOf(x, yl, q)).has_value();
        } else {
            // The written header lines, the count and the closing "100" match none of the patterns
            // and end here.
            continue;
        }
        // `top` may hold a value while `bottom` failed; leaving here keeps the half station out of
        // both lists.
        if (!placed) {
            ++content.stop.nonFiniteLines;
            continue;
        }
        // Counted before anything is added, so a station of two points is never split by the
        // limit.
        const std::size_t adding = (top ? 1 : 0) + (bottom ? 1 : 0);
        if (upper.size() + lower.size() + adding > kMaxPoints) {
            content.stop.StopAtLimit(lines.LineNumber());
            for (const Pair& p : upper) content.points.push_back(p.point);
            return content;
        }
        if (top) upper.push_back(*top);
        if (bottom) lower.push_back(*bottom);
    }
    // The upper surface as listed, then the lower one back, without its last station (the
    // trailing edge on a table from the leading edge, which the upper one gave already).
    std::vector<Pair> outline = upper;
    // k is tested before it is lowered, so lower[k - 1] starts at the last but one: three entries
    // give lower[1], lower[0]. None or one adds nothing.
    for (std::size_t k = lower.size(); k-- > 1;) outline.push_back(lower[k - 1]);
    for (const Pair& p : outline) {
        // Filled together, so an index means the same point in both lists.
        content.points.push_back(p.point);
        content.pairs.push_back(p.normalised);
    }
    return content;
}

// A chord scale of 1 gives 10 model units per percent, or 1000 for the whole chord.
double PercentScale(const ReadContext& context) { return ChordScale(context) * 0.01 * 1000; }

FileRead<WngContent> ReadWngFile(const std::string& path, const ReadContext& context) {
    FileRead<WngContent> read;
    InputFile in(FileToRead(FormatId::kWng, path));
    read.status = in.Status();
    if (!read.Opened()) return read;
    LineReader lines(in.Descriptor());
    read.content = ParseWng(lines, PercentScale(context));
    return read;
}

WriteResult WriteWngFile(const std::string& path, const Drawing& drawing,
                         const ReadContext& context) {
    WriteResult result;
    result.path = FileToWrite(FormatId::kWng, path);
    const std::size_t slash = result.path.rfind('/');
    // The name is a view into result.path, which must stay unchanged until the text is built.
    const std::string_view name = slash == std::string::npos
                                      ? std::string_view(result.path)
                                      : std::string_view(result.path).substr(slash + 1);
    result.status = WriteWholeFile(
        result.path, FormatWng(drawing.points.data(), drawing.count, PercentScale(context), name));
    return result;
}

}  // namespace vf
