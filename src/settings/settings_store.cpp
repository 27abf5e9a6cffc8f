#include "settings/settings_store.h"

#include <cctype>
#include <climits>
#include <string>

#include "platform/platform.h"

namespace vf {

std::string ReadSetting(std::string_view name, std::string_view defaultText) {
    std::string value;
    // A value longer than a reader's buffer keeps the default, as a refused copy would.
    if (!platform::ReadStoredValue(name, value) || value.size() >= kSettingCapacity) {
        return std::string(defaultText);
    }
    // The stored text ends at its first terminator, as a C string does.
    return value.substr(0, value.find('\0'));
}

void WriteSetting(std::string_view name, std::string_view text) {
    platform::WriteStoredValue(name, text);
}

int ParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

int ReadSettingInt(std::string_view name, int defaultValue) {
    return ParseInt(ReadSetting(name, std::to_string(defaultValue)));
}

void WriteSettingInt(std::string_view name, long value) { WriteSetting(name, std::to_string(value)); }

std::uint32_t ColourFromText(std::string_view text) {
    // Colours are written as "%ld" of 0x00BBGGRR; the conversion keeps the low 32 bits.
    return static_cast<std::uint32_t>(ParseInt(text));
}

}  // namespace vf
