// Numeric conventions shared by every layer: the two roundings (nint and trunc), each with
// a named policy for values beyond the int range, the angle factors and the margins of the
// client area that the geometry relies on.
#pragma once

#include <cstdint>
#include <optional>

namespace vf {

// ---- Angles -------------------------------------------------------------------------

inline constexpr double kPi = 3.1415926535;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kRadiansPerDegree = 0.017453292519444445;
inline constexpr double kDegreesPerRadian = 57.29577951471995;

// ---- Client area margins (window pixels) --------------------------------------------

// Rows covered by the toolbar at the top and by the status bar at the bottom of the client
// area; a hidden bar leaves one row.
inline constexpr int kBarMargin = 33;
inline constexpr int kHiddenBarMargin = 1;

// ---- Rounding -----------------------------------------------------------------------
//
// Every conversion of a double to an integer goes through one of these. The name says the
// rounding, the suffix what happens beyond the int range (or for NaN):
//   Saturating: stops at the range's ends (NaN gives INT32_MIN);
//   Checked:    no value;
//   OrIntMin:   INT32_MIN, a value every pixel test then refuses;
//   Wrap32:     the low 32 bits, as integer sums wrap.

// Truncation toward zero.
std::int32_t TruncSaturating(double value);
std::optional<std::int32_t> TruncChecked(double value);
std::int64_t TruncOrIntMin(double value);
// Nearest integer, halves away from zero (+0.5 for positive values, -0.5 otherwise, then
// truncated).
std::int32_t NintSaturating(double value);
std::optional<std::int32_t> NintChecked(double value);
// trunc(value + 0.5): halves up for positive values, towards zero for negative ones.
std::int64_t TruncHalfUpOrIntMin(double value);

inline std::int32_t Wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }
// a + b stopped at the ends of the int range.
std::int32_t AddSaturating(std::int32_t a, std::int64_t b);
bool FitsInt32(long long value);

// ---- Numbers read from files --------------------------------------------------------

// No drawing holds a number larger than this: beyond it a number read from a file is out of
// range, as one that is not finite is.
inline constexpr double kMaxFileMagnitude = 1e30;
// Whether a number read from a file may be used: finite and within kMaxFileMagnitude. The
// readers count what they leave out for a number that may not (ParseStop::nonFiniteLines).
bool IsUsableFileNumber(double value);
// The same for a number read in single precision: "1e30" read so is a little beyond 1e30.
bool IsUsableFileNumber(float value);

}  // namespace vf
