// Straightening a photo taken at an angle from four corners of a rectangle of known size.
#pragma once

namespace vf {

struct Session;

void StraightenPhotoCommand(Session& s);

}  // namespace vf
