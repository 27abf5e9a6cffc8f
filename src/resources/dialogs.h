// Dialog templates of the small dialogs, in dialog units.
#pragma once

#include "resources/dialog_template.h"

namespace res {

// Control identifiers.
constexpr int kIdOk = 1;
constexpr int kTipEdit = 101;
constexpr int kTipNext = 1012;
constexpr int kTipShowAtStartup = 1013;
constexpr int kTipHeading = 1026;
constexpr int kCommentEdit = 1044;

const platform::DialogTemplate& TipDialog();       // 152
const platform::DialogTemplate& AboutDialog();     // 103
const platform::DialogTemplate& CommentsDialog();  // 161

}  // namespace res
