// "Set scale": the real size of the drawings from the picture, asked of the user.
#pragma once

#include <optional>
#include <string>

namespace vf {

struct Session;

// With no picture shown, message 100. With a resolution recorded in the picture's file,
// asks first whether to take it (Yes sets it, No goes on to the clicks, Cancel ends). Then
// a pick of two points on the picture (two on one spot: message 104 and the pick again) and
// dialog 180 for the millimetres between them; each scale set is one journaled step.
void SetScaleCommand(Session& s);

// The whole text as a length in millimetres: a finite decimal above 0 with a point (never a
// comma, whatever the locale), blanks around it allowed. None otherwise.
std::optional<double> LengthFromText(const std::string& text);

// Runs dialog 180 modally: the millimetres typed, or none when cancelled. OK with a length
// refused shows message 103 and keeps the dialog open.
std::optional<double> ScaleLengthDialog(Session& s);

}  // namespace vf
