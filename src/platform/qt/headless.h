// The platform without a screen, for the command line: no window, no box, no dialog and
// nothing written to the user's settings.
//
// While headless, MessageBox shows nothing: it keeps the box for the command line to report
// and answers as the box's default button would (OK, or Yes); file, colour and folder
// choosers answer "cancelled"; settings live in memory for the run (reads see only what the
// run wrote); beeps, pop-up menus and the window, menu and bar calls do nothing.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"

namespace platform::qt {

void SetHeadless(bool headless);
bool IsHeadless();

// The boxes shown since the last call, oldest first.
std::vector<vf::ShownBox> TakeHeadlessBoxes();
// The box's answer while headless: its first button, which the box makes its default.
int HeadlessAnswer(unsigned style);
void KeepHeadlessBox(std::string_view body, std::string_view title, unsigned style);

// The in-memory settings of a headless run; names match without regard to case.
bool ReadHeadlessValue(std::string_view name, std::string& value);
void WriteHeadlessValue(std::string_view name, std::string_view value);

// The program with arguments: headless, no platform plug-in needed; returns the exit status.
int RunCommandLineProgram(int argc, char** argv);

}  // namespace platform::qt
