// The tip of the day, the About box and the DAT comments dialog.
#pragma once

namespace vf {

void TipOfTheDayDialog();  // dialog 152
void AboutDialog();        // dialog 103, command 119
void DatCommentsDialog();  // dialog 161, command 40045

}  // namespace vf
