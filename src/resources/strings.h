// Bilingual text tables: the message table and the menu texts.
#pragma once

#include <span>

#include "platform/platform.h"

namespace res {

struct Message {
    int number;
    const char* french;
    const char* english;
    bool appendsDetail;
};
std::span<const Message> Messages();
const Message* FindMessage(int number);

// One relabelled menu entry; a null text is not relabelled in that language.
struct MenuText {
    platform::MenuRef ref;
    const char* french;
    const char* english;
};
std::span<const MenuText> MenuTexts();

constexpr const char* kProgramTitle = "VoliForm";  // window class name, first title, box titles

}  // namespace res
