// Dialog 106 (the coordinates list) and dialog 107 (one point's coordinates), in dialog
// units.
#pragma once

#include "resources/dialog_template.h"

namespace res {

constexpr int kCoordinatesListId = 106;
constexpr int kListHeading = 102;  // the drawings' names
constexpr int kListColumns = 103;  // the column names
constexpr int kCoordinatesLines = 402;
constexpr int kListInsert = 403;
constexpr int kListEdit = 1009;
constexpr int kListDelete = 404;
constexpr int kListEnd = 401;

constexpr int kPointDialogId = 107;
constexpr int kPointXEdit = 101;
constexpr int kPointYEdit = 102;
constexpr int kPointOk = 103;
constexpr int kPointCancel = 104;
constexpr int kPointVerticalSteps = 1007;
constexpr int kPointHorizontalSteps = 1008;

const platform::DialogTemplate& CoordinatesListDialog();
const platform::DialogTemplate& PointDialog();

}  // namespace res
