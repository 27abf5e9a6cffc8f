/*
 * Turns the text of a number field into a value and back: TypedNumber parses what Trimmed leaves,
 * InRange tests a value, and NumberText prints one as short as its decimals allow.
 */
#include "app/dialogs/typed_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/c_locale.h"

namespace vf {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> TypedNumber(const std::string& typed) {
    std::string text = Trimmed(typed);
    // std::from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    // Only the first comma is replaced: "1,234,5" becomes "1.234,5", where the parse stops before
    // the end and the text is refused.
    if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool InRange(double value, double minimum, double maximum, int decimals) {
    return value >= minimum && value <= maximum && (decimals > 0 || value == std::floor(value));
}

std::string NumberText(double value, int decimals) {
    std::string text = FormatInCLocale("%.*f", decimals, value);
    // Without a point the zeros count: 100 at 0 decimals must not become 1.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // -0.004 at 2 decimals prints as "-0.00", which is cut to "-0".
    return text == "-0" ? "0" : text;
}

}  // namespace vf
