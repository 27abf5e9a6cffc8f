// Texts are UTF-8 inside the program; a cut to a byte capacity never splits a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace vf {

// At most `maxBytes` bytes of `text`, never cutting a UTF-8 character in two.
inline std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    std::size_t length = text.size() < maxBytes ? text.size() : maxBytes;
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    return text.substr(0, length);
}

}  // namespace vf
