// The small dialogs of the settings subsystem.
#pragma once

namespace vf {

void TipOfTheDayDialog();  // dialog 152
void AboutDialog();        // dialog 103, command 119
void DatCommentsDialog();  // dialog 161, command 40045

}  // namespace vf
