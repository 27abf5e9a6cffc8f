/*
 * Turns doubles into integers without ever casting a value that does not fit, which C++ leaves
 * undefined. The nearest-integer forms shift by a half and hand over to the truncating ones, which
 * alone hold the range policy.
 */
#include "base/numeric.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vf {
namespace {

constexpr double kBelowInt = -2147483649.0;  // the largest doubles with no int truncation
constexpr double kAboveInt = 2147483648.0;

// NaN fails both comparisons and so never fits.
bool TruncFits(double value) { return value > kBelowInt && value < kAboveInt; }

}  // namespace

std::int32_t TruncSaturating(double value) {
    if (value <= INT32_MIN) return INT32_MIN;
    if (value >= INT32_MAX) return INT32_MAX;
    // NaN passes the two range tests above unnoticed and must be caught before the cast.
    if (value != value) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> TruncChecked(double value) {
    if (!TruncFits(value)) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int64_t TruncOrIntMin(double value) {
    if (!TruncFits(value)) return INT32_MIN;
    return static_cast<std::int64_t>(value);
}

std::int32_t NintSaturating(double value) {
    // 2.5 becomes 3.0 and gives 3; -2.5 becomes -3.0 and gives -3.
    return TruncSaturating(value > 0 ? value + 0.5 : value - 0.5);
}

std::optional<std::int32_t> NintChecked(double value) {
    return TruncChecked(value > 0 ? value + 0.5 : value - 0.5);
}

// Unlike the nearest-integer forms, -2.5 becomes -2.0 and gives -2.
std::int64_t TruncHalfUpOrIntMin(double value) { return TruncOrIntMin(value + 0.5); }

std::int32_t AddSaturating(std::int32_t a, std::int64_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum < INT32_MIN) return INT32_MIN;
    if (sum > INT32_MAX) return INT32_MAX;
    return static_cast<std::int32_t>(sum);
}

bool FitsInt32(long long value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

bool IsUsableFileNumber(double value) { return std::abs(value) <= kMaxFileMagnitude; }

bool IsUsableFileNumber(float value) {
    return std::abs(value) <= static_cast<float>(kMaxFileMagnitude);
}

}  // namespace vf
