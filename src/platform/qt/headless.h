// The platform without a screen, for the command line: no window, no box, no dialog and
// nothing written to the user's settings.
//
// While headless, MessageBox shows nothing and answers as the box's default button would
// (OK, or Yes): what the command line reports comes from the outcomes of its steps, not from
// boxes. File, colour and folder choosers answer "cancelled"; settings live in memory for
// the run (reads see only what the run wrote); beeps, pop-up menus and the window, menu and
// bar calls do nothing.
#pragma once

#include <string>
#include <string_view>

namespace platform::qt {

void SetHeadless(bool headless);
bool IsHeadless();

// The box's answer while headless: its first button, which the box makes its default.
int HeadlessAnswer(unsigned style);

// The in-memory settings of a headless run; names match without regard to case.
bool ReadHeadlessValue(std::string_view name, std::string& value);
void WriteHeadlessValue(std::string_view name, std::string_view value);

// The program with arguments: headless, no platform plug-in needed; returns the exit status.
int RunCommandLineProgram(int argc, char** argv);

}  // namespace platform::qt
