#include "recognition/tracing_ink.h"

#include <array>
#include <cmath>

namespace vf::tracing {
namespace {

// The median absolute deviation of normal noise times this is its standard deviation.
constexpr double kDeviationPerMedian = 1.4826;

std::vector<float> PaperLevel(const GreyView& picture, int blockSize) {
    const int w = picture.width, h = picture.height;
    const int bw = (w + blockSize - 1) / blockSize, bh = (h + blockSize - 1) / blockSize;
    std::vector<float> block(static_cast<std::size_t>(bw) * bh);
    std::array<int, 256> histogram{};
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            histogram.fill(0);
            int count = 0;
            for (int y = by * blockSize; y < std::min(h, (by + 1) * blockSize); ++y) {
                const std::uint8_t* row = &picture.grey[static_cast<std::size_t>(y) * w];
                for (int x = bx * blockSize; x < std::min(w, (bx + 1) * blockSize); ++x) {
                    ++histogram[row[x]];
                    ++count;
                }
            }
            int seen = 0, level = 0;
            while (level < 255 && (seen += histogram[level]) * 2 < count) ++level;
            block[static_cast<std::size_t>(by) * bw + bx] = static_cast<float>(level);
        }
    }
    // Where each column falls between the blocks' centres, worked out once for all rows.
    struct Between {
        int first = 0, second = 0;
        double f = 0;
    };
    auto between = [&](int i, int blocks) {
        const double g = std::clamp((i + 0.5) / blockSize - 0.5, 0.0, blocks - 1.0);
        Between b;
        b.first = std::min(static_cast<int>(g), std::max(0, blocks - 2));
        b.second = std::min(b.first + 1, blocks - 1);
        b.f = g - b.first;
        return b;
    };
    std::vector<Between> columns(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) columns[static_cast<std::size_t>(x)] = between(x, bw);
    std::vector<float> paper(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const Between row = between(y, bh);
        const int y0 = row.first, y1 = row.second;
        const double fy = row.f;
        for (int x = 0; x < w; ++x) {
            const Between& column = columns[static_cast<std::size_t>(x)];
            const int x0 = column.first, x1 = column.second;
            const double fx = column.f;
            auto at = [&](int i, int j) { return block[static_cast<std::size_t>(j) * bw + i]; };
            paper[static_cast<std::size_t>(y) * w + x] =
                static_cast<float>((at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                                   (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy);
        }
    }
    return paper;
}

}  // namespace

double Percentile(std::vector<float> values, double share) {
    if (values.empty()) return 0;
    const auto k = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<Index>(k), values.end());
    return values[k];
}

Ink FindInk(const GreyView& picture, const InkParameters& p,
            const std::vector<std::uint8_t>& leaveOut) {
    Ink ink;
    ink.width = picture.width;
    ink.height = picture.height;
    const std::vector<float> paper = PaperLevel(picture, p.paperBlock);
    const bool leaving = leaveOut.size() == paper.size();
    const auto sampleStep = static_cast<std::size_t>(p.noiseSampleStep);
    std::vector<float> sample;
    for (std::size_t i = 0; i < paper.size(); i += sampleStep) sample.push_back(paper[i]);
    // Light falls on the ink as on the paper: in a shadow both are darker by the same share.
    // Darkness is measured against the local paper and brought to the page's middle light,
    // so that the one threshold holds a line in the shade as in full light.
    const float light = static_cast<float>(Percentile(sample, 0.5));
    const float dimmest = std::max(1.0f, light / std::max(1.0f, p.largestGain));
    auto darkness = [&](std::size_t i) {
        return (paper[i] - static_cast<float>(picture.grey[i])) * light /
               std::max(paper[i], dimmest);
    };
    ink.dark.resize(paper.size());
    for (std::size_t i = 0; i < paper.size(); ++i) ink.dark[i] = std::max(0.0f, darkness(i));
    sample.clear();
    for (std::size_t i = 0; i < paper.size(); i += sampleStep) {
        if (!leaving || !leaveOut[i]) sample.push_back(std::abs(darkness(i)));
    }
    // Most of a drawing is paper: the median deviation is the paper's noise.
    ink.noise = static_cast<float>(kDeviationPerMedian * Percentile(sample, 0.5));
    std::vector<float> strong;
    const float floor = std::max(p.strongFloor, p.strongNoise * ink.noise);
    for (std::size_t i = 0; i < paper.size(); ++i) {
        if (ink.dark[i] > floor && (!leaving || !leaveOut[i])) strong.push_back(ink.dark[i]);
    }
    if (strong.size() < p.fewestStrongPixels) return ink;  // no ink at all
    // The contrast of the ink itself, whatever share of the page it covers.
    const double contrast = Percentile(strong, p.contrastPercentile);
    ink.threshold =
        static_cast<float>(std::max(p.thresholdShare * contrast, p.thresholdNoise * ink.noise));
    ink.mask.resize(paper.size());
    for (std::size_t i = 0; i < paper.size(); ++i) ink.mask[i] = ink.dark[i] > ink.threshold;
    return ink;
}

}  // namespace vf::tracing
