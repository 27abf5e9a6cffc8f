// stub: replaced by the coordinates list.
#include "app/point_dialog.h"

namespace vf {
void PointDialog(int) {}
}  // namespace vf
