// The tip of the day, the About box and the DAT comments dialog.
#pragma once

namespace vf {

struct Session;

void TipOfTheDayDialog(Session& s);  // dialog 152
void AboutDialog(Session& s);        // dialog 103, command 119
void DatCommentsDialog(Session& s);  // dialog 161, command 40045

}  // namespace vf
