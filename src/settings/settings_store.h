// The settings store: named text values, read when needed with a default, written at once.
// Settings are named by the constants of settings/setting_names.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/setting_names.h"

namespace vf {

// Capacity of a read value, terminator included: longer stored values keep the default.
constexpr std::size_t kSettingCapacity = 128;

// The stored text of `name`, or `defaultText` when it is absent or too long.
std::string ReadSetting(std::string_view name, std::string_view defaultText);
void WriteSetting(std::string_view name, std::string_view text);
// ReadSetting over the "%d" text of the default, converted with ParseInt.
int ReadSettingInt(std::string_view name, int defaultValue);
void WriteSettingInt(std::string_view name, long value);

// The stored text, or the setting's default. For the numeric settings (those without a
// supplied default), a text without a leading number reads as the default, and a number
// outside the setting's range as the bound it passes.
std::string ReadSetting(const Setting& setting);
// Over a default the caller supplies (the language, the folder).
std::string ReadSetting(const Setting& setting, std::string_view suppliedDefault);
void WriteSetting(const Setting& setting, std::string_view text);
// The stored number (the leading decimal number of the text, as ParseInt reads it) held to
// the setting's range, or the default's.
int ReadSettingInt(const Setting& setting);
void WriteSettingInt(const Setting& setting, long value);

// Reads colours as one group through a shared buffer that starts at "0": an absent colour
// takes the text of the one read before it.
template <std::size_t N>
std::array<std::uint32_t, N> ReadColourChain(const std::array<std::string_view, N>& names);
std::uint32_t ColourFromText(std::string_view text);

}  // namespace vf

#include "settings/settings_store_inl.h"
