// stub: replaced by picture loading.
#include "recognition/picture_loading.h"

namespace vf {
PictureState& Picture() {
    static PictureState state;
    return state;
}
std::optional<MonoBitmap> LoadPicture(const std::string&) { return std::nullopt; }
}  // namespace vf
