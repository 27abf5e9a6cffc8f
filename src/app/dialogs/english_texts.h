// The dialogs are built from their French templates; in English each one gets its title and
// its controls' texts from its table.
#pragma once

#include <span>

#include "platform/platform.h"
#include "resources/deformations_dialog.h"

namespace vf {

void ShowEnglishTexts(platform::DialogHandle dialog, const char* title,
                      std::span<const res::ControlText> texts);

}  // namespace vf
