// Text between the system (UTF-8 bytes) and Qt (QString).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

// UTF-8 when the bytes are valid UTF-8, else Windows-1252: a text read from an old file
// keeps its accents on screen.
QString ToQString(std::string_view text);
std::string ToUtf8(const QString& text);

// The text a Win32 label shows for `text`: "&x" marks an access letter and "&&" is "&".
QString WithoutMnemonics(const QString& text);

}  // namespace platform::qt
