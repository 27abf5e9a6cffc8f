#include "settings/settings_store.h"

#include <algorithm>
#include <string>

#include "base/c_locale.h"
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

int ReadSettingInt(std::string_view name, int defaultValue) {
    return ParseInt(ReadSetting(name, std::to_string(defaultValue)));
}

void WriteSettingInt(std::string_view name, long value) {
    WriteSetting(name, std::to_string(value));
}

std::string ReadSetting(const Setting& setting) {
    std::string text = ReadSetting(setting.name, setting.defaultText);
    if (setting.suppliedDefault) return text;
    // A hand-edited value must not reach past what the program can draw or hold: a text
    // without a number keeps the default, a number out of range is brought to its bound.
    const char* cursor = text.c_str();
    long long value = 0;
    if (!ScanInteger(cursor, value)) return std::string(setting.defaultText);
    const bool ranged = setting.minimum != 0 || setting.maximum != 0;
    if (ranged && (value < setting.minimum || value > setting.maximum)) {
        return std::to_string(std::clamp<long long>(value, setting.minimum, setting.maximum));
    }
    return text;
}

std::string ReadSetting(const Setting& setting, std::string_view suppliedDefault) {
    return ReadSetting(setting.name, suppliedDefault);
}

void WriteSetting(const Setting& setting, std::string_view text) {
    WriteSetting(setting.name, text);
}

int ReadSettingInt(const Setting& setting) { return ParseInt(ReadSetting(setting)); }

void WriteSettingInt(const Setting& setting, long value) { WriteSettingInt(setting.name, value); }

std::uint32_t ColourFromText(std::string_view text) {
    // Colours are written as "%ld" of 0x00BBGGRR; the conversion keeps the low 32 bits.
    return static_cast<std::uint32_t>(ParseInt(text));
}

}  // namespace vf
