// The settings store: named text values, read when needed with a default, written at once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vf {

// Capacity of a read value, terminator included: longer stored values keep the default.
constexpr std::size_t kSettingCapacity = 128;

// The stored text of `name`, or `defaultText` when it is absent or too long.
std::string ReadSetting(std::string_view name, std::string_view defaultText);
void WriteSetting(std::string_view name, std::string_view text);

// The leading decimal number as the C library's atoi reads it (blanks, one sign, digits;
// no digits give 0; out-of-range values are clamped to the int range).
int ParseInt(std::string_view text);
// ReadSetting over the "%d" text of the default, converted with ParseInt.
int ReadSettingInt(std::string_view name, int defaultValue);
void WriteSettingInt(std::string_view name, long value);

// Reads colours as one group through a shared buffer that starts at "0": an absent colour
// takes the text of the one read before it.
template <std::size_t N>
std::array<std::uint32_t, N> ReadColourChain(const std::array<std::string_view, N>& names);
std::uint32_t ColourFromText(std::string_view text);

}  // namespace vf

#include "settings/settings_store_inl.h"
