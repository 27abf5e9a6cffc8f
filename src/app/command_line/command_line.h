// The command-line mode: `voliform convert|trace|info ...` reads, traces and writes files
// with the very readers, writers and recognition of the window's commands, in a fresh
// program state per input, without a window, and exits.
//
// The window state that the readers scale and fit to is given by options (CommandLineWindow
// has their defaults: the client area of the window maximised on a 1280 x 1024 screen).
// Each input is reported on its own line on `out`; each failure on `err`, naming the file.
// Messages are in the interface language of the environment (French for fr, fr_*).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vf {

enum ExitStatus { kExitDone = 0, kExitSomeFailed = 1, kExitUsage = 2 };

// The maximised window's client area on a 1280 x 1024 screen: 14-pixel scroll bars at the
// right and bottom, a 19-row menu bar at the top.
struct CommandLineWindow {
    int clientWidth = 1266;
    int clientHeight = 990;
    int originOffsetX = 10;  // as the window's creation sets it
    bool toolbarShown = true;
    bool statusBarShown = true;
    int drawing = 1;       // the active drawing
    int arcPrecision = 5;  // "VALEURPTS"
};

// `arguments` without the program name. Returns an ExitStatus: kExitDone when every input
// was done, kExitSomeFailed when at least one failed (the others are still done),
// kExitUsage for a command line that cannot be run (nothing is read then).
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace vf
