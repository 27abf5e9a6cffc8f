// The message table: numbered bilingual messages shown in message boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace vf {

struct Session;

// Body of message `number` in the interface language, with the detail appended for the
// entries that take one; "err # %d" for a number without an entry.
std::string MessageText(const Session& s, int number,
                        std::optional<std::string_view> detail = std::nullopt);
// Shows the message with the exclamation icon and at least OK and Cancel; `style` adds the
// caller's buttons (platform::kMbYesNoCancel). Returns the button pressed.
int ShowMessage(const Session& s, int number, std::optional<std::string_view> detail = std::nullopt,
                unsigned style = platform::kMbIconExclamation);
// "Pas plus de 6000 points", always in French, title "Erreur". Returns 0.
int ShowPointLimitMessage();

// Sets the menu texts of the interface language (1 French, 2 English, else as built).
void RelabelMenus(const Session& s);
// Replaces one entry's text; on failure shows the "Erreur Texte Menu" box and goes on.
void SetMenuText(const Session& s, const platform::MenuRef& ref, std::string_view text);

}  // namespace vf
