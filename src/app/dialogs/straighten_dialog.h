// "Straighten photo": the four corners clicked on the picture and the rectangle's size asked.
#pragma once

#include <optional>

namespace vf {

struct Session;

// With no picture shown, message 110. Then a pick of the four corners on the picture (in any
// order; Escape ends it), message 111 for corners that are not a convex quadrilateral, and
// dialog 182 for the rectangle's width and height in mm; the picture is then straightened
// and the scale set as one journaled step (StraightenShownPicture).
void StraightenPhotoCommand(Session& s);

struct RectangleSize {
    double widthMm = 0, heightMm = 0;
};
// Runs dialog 182 modally, offering the size last given: the size typed, or none when
// cancelled. OK with a side refused (not a decimal with a point above 0) shows message 112
// naming the field, gives it the focus and keeps the dialog open.
std::optional<RectangleSize> StraightenSizeDialog(Session& s);

}  // namespace vf
