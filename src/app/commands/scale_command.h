// Setting the real size of the drawings from the picture.
#pragma once

namespace vf {

struct Session;

void SetScaleCommand(Session& s);

}  // namespace vf
