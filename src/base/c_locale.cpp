/*
 * Converts numbers to and from text with a decimal point, whatever locale the process runs in. The
 * scanf and printf wrappers switch the calling thread to a cached "C" locale for one call and put
 * the previous one back before returning. The integer readers share one hand-written parser, and
 * the two append functions rely on std::to_chars, which ignores the locale.
 */
#include "base/c_locale.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace vf {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Blanks, one sign and decimal digits, clamped to the 64-bit range: the one integer reader
// of "%d" and atoi alike. Returns how many characters it read, 0 (value 0) without digits.
std::size_t ReadDecimal(std::string_view text, long long& value) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    value = 0;
    // Reports 0 even after blanks or a sign were passed, so that ScanInteger leaves its caller's
    // pointer where it was.
    if (i == text.size() || text[i] < '0' || text[i] > '9') return 0;
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tested before multiplying, so the product cannot overflow: at 922337203685477580 a
        // further 7 still gives the maximum exactly, while an 8 clamps. Once clamped, the
        // magnitude stays at kMax for the remaining digits.
        magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
    }
    value = negative ? -magnitude : magnitude;
    return i;
}

}  // namespace

// ---- Scanning -----------------------------------------------------------------------

int ScanInCLocale(const char* text, const char* format, ...) {
    const locale_t previous = uselocale(CLocale());
    va_list fields;
    va_start(fields, format);
    const int read = std::vsscanf(text, format, fields);
    va_end(fields);
    uselocale(previous);
    // vsscanf returns EOF, a negative value, when the text ends before the first conversion.
    return read < 0 ? 0 : read;
}

bool ScanInteger(const char*& text, long long& value) {
    const std::size_t read = ReadDecimal(text, value);
    text += read;
    return read > 0;
}

bool ScanWord(const char*& text, std::string_view& word) {
    const char* p = text;
    while (IsSpace(*p)) ++p;
    const char* start = p;
    while (*p != '\0' && !IsSpace(*p)) ++p;
    if (p == start) return false;
    // A view into the caller's text, not a copy: it is valid only as long as that text.
    word = std::string_view(start, static_cast<std::size_t>(p - start));
    text = p;
    return true;
}

int ScanTwoFloats(const char* text, float& a, float& b) {
    return ScanInCLocale(text, "%f %f", &a, &b);
}

int ParseInt(std::string_view text) {
    long long value = 0;
    ReadDecimal(text, value);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// ---- Formatting ---------------------------------------------------------------------

std::string FormatInCLocale(const char* format, ...) {
    const locale_t previous = uselocale(CLocale());
    va_list fields;
    va_start(fields, format);
    va_list again;
    // The first vsnprintf uses up `fields`, so the second pass for a long text needs its own copy,
    // taken beforehand.
    va_copy(again, fields);
    char shortText[128];
    const int length = std::vsnprintf(shortText, sizeof shortText, format, fields);
    va_end(fields);
    std::string text;
    if (length > 0 && static_cast<std::size_t>(length) < sizeof shortText) {
        text.assign(shortText, static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The extra byte lets the terminator land on the string's own closing null; without it the
        // last character would be lost.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    uselocale(previous);
    return text;
}

void AppendFixed(std::string& out, double value, int width, int decimals) {
    char digits[400];  // the widest double in fixed notation, with its decimals
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    // A failed conversion counts as no digits, leaving just the padding blanks.
    const std::size_t length =
        result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - digits) : 0;
    if (static_cast<int>(length) < width) out.append(static_cast<std::size_t>(width) - length, ' ');
    out.append(digits, length);
}

void AppendInteger(std::string& out, long long value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

}  // namespace vf
