/*
 * Reads a run of stored colours, passing each text on as the default of the next.
 */
#pragma once

namespace vf {

template <std::size_t N>
std::array<std::uint32_t, N> ReadColourChain(const std::array<std::string_view, N>& names) {
    std::array<std::uint32_t, N> values{};
    std::string buffer = "0";
    for (std::size_t i = 0; i < N; ++i) {
        // With only the first of two names stored, as "255", both values become 255.
        buffer = ReadSetting(names[i], buffer);
        values[i] = ColourFromText(buffer);
    }
    return values;
}

}  // namespace vf
