// The message table: numbered bilingual messages shown in message boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/session/outcome.h"
#include "platform/platform.h"

namespace vf {

struct Session;

// Body of message `number` in the interface language, filled with the detail for the
// entries that take one (FillMessage); "err # %d" for a number without an entry.
std::string MessageText(const Session& s, int number,
                        std::optional<std::string_view> detail = std::nullopt);
// A body with "%s" or "%d" places gets the detail's tab-separated fields in them, in turn
// ("8192\t8192" into "(%d x %d)"); a body without one gets the detail appended.
std::string FillMessage(std::string_view body, std::string_view detail);
// Shows the message with the exclamation icon and at least OK and Cancel; `style` adds the
// caller's buttons (platform::kMbYesNoCancel). Returns the button pressed.
int ShowMessage(const Session& s, int number, std::optional<std::string_view> detail = std::nullopt,
                unsigned style = platform::kMbIconExclamation);
// "Pas plus de 6000 points", always in French, title "Erreur". Returns 0.
int ShowPointLimitMessage();

// Shows the notices of `outcome` one box after the other, in order: a message as
// ShowMessage shows it, the point limit as ShowPointLimitMessage, a recognition's point
// count as "Nombre de points : <count>" (always in French, OK only) under its title.
// Returns whether the outcome's work was done.
bool ShowOutcome(const Session& s, const Outcome& outcome);
// A writer's question in the window: the message with Yes, No and Cancel; true for Yes.
bool AskInWindow(const Session& s, const Notice& question);
// The same as the hook the writers take.
Ask WindowAsk(const Session& s);

// Sets the menu texts of the interface language.
void RelabelMenus(const Session& s);
// Replaces one entry's text; on failure shows the "Erreur Texte Menu" box and goes on.
void SetMenuText(const Session& s, const platform::MenuRef& ref, std::string_view text);

}  // namespace vf
