// Numbers as text, always with a decimal point: the C scan and format conventions that the
// files, the settings and the readouts share, independent of the process locale (the Qt
// program runs in the user's, where a French one would read and write "0,5").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vf {

// ---- Scanning -----------------------------------------------------------------------

// sscanf of `text` with `format` in the "C" locale. "%f" stores a single-precision float as
// the C scan does: beyond the float range an infinity, "nan" a number. Returns the number
// of fields read, 0 (not EOF) for an empty text. Give every "%s" a width.
int ScanInCLocale(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
// "%d": skips white space and reads a decimal integer; a value beyond the 64-bit range is
// clamped to it (callers check the range they need). False, `text` unmoved, without digits.
bool ScanInteger(const char*& text, long long& value);
// "%s": skips white space and reads a word up to the next white space.
bool ScanWord(const char*& text, std::string_view& word);
// "%f %f": how many of the two numbers were read (0, 1 or 2).
int ScanTwoFloats(const char* text, float& a, float& b);
// The leading decimal number as the C library's atoi reads it (blanks, one sign, digits;
// no digits give 0; out-of-range values are clamped to the int range).
int ParseInt(std::string_view text);

// ---- Formatting ---------------------------------------------------------------------

// snprintf of `format` in the "C" locale, whole however long: the readouts and every other
// number shown to the user keep their decimal point under a decimal-comma locale.
std::string FormatInCLocale(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends `value` as "%<width>.<decimals>f" does.
void AppendFixed(std::string& out, double value, int width, int decimals);
void AppendInteger(std::string& out, long long value);

}  // namespace vf
