// The settings of a run without a screen: in memory for the run, names matched without
// regard to case as in the real store, the user's own store neither read nor written. The
// command-line program and the Qt program's headless mode keep their settings here alike.
#pragma once

#include <string>
#include <string_view>

namespace platform::headless {

bool ReadMemoryValue(std::string_view name, std::string& value);
// The new spelling of a name replaces the old one, as in the real store.
void WriteMemoryValue(std::string_view name, std::string_view value);
void ClearMemoryValues();

}  // namespace platform::headless
