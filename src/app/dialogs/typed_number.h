// What a user types into a dialog's number field.
#pragma once

#include <optional>
#include <string>

namespace vf {

// The text without the blanks and tabs around it.
std::string Trimmed(const std::string& text);
// The whole text as a finite number, blanks around it allowed. The point is the decimal
// separator whatever the locale; a comma is taken for one too, as a French user types it.
std::optional<double> TypedNumber(const std::string& typed);
// Whether `value` lies from `minimum` to `maximum`, and is whole when `decimals` is 0.
bool InRange(double value, double minimum, double maximum, int decimals);
// `value` to `decimals` decimals with the decimal point, without the zeros that end it:
// 0.15, 1, 12.5.
std::string NumberText(double value, int decimals);

}  // namespace vf
