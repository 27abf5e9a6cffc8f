// Voliform as users type it: the command line without Qt, so that a conversion starts as
// fast as a small tool. The window, a file given alone (as a desktop's "open with" gives
// it) and `trace`, which reads pictures through Qt, run in the window's program: this one
// becomes it, with the same arguments and the same process.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/commands/file_commands.h"
#include "platform/headless/paths.h"

namespace {

bool ForTheWindowProgram(int argc, char** argv) {
    if (argc == 1) return true;
    const std::string first = argv[1];
    return first == "trace" || (argc == 2 && vf::IsFileToOpen(first));
}

// Returns only when the window's program could not be run.
int RunWindowProgram(char** argv) {
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) {
        std::cerr << "voliform: cannot find its own program: " << error.message() << '\n';
        return 1;
    }
    // The user's argv[0] stays: the window's class and the messages keep the program's name.
    const std::vector<std::string> candidates =
        platform::headless::WindowProgramCandidates(self, VOLIFORM_WINDOW_FROM_BIN);
    for (const std::string& program : candidates) {
        if (::access(program.c_str(), X_OK) == 0) {
            ::execv(program.c_str(), argv);
            std::cerr << "voliform: cannot run " << program << ": " << std::strerror(errno) << '\n';
            return 1;
        }
    }
    std::cerr << "voliform: the window's program is missing (looked for " << candidates[0]
              << " and " << candidates[1] << ")\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (ForTheWindowProgram(argc, argv)) return RunWindowProgram(argv);
    // The locale of the environment, as Qt's application object sets it in the window's
    // program: both programs run a command line alike.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return vf::RunCommandLine(arguments, std::cout, std::cerr);
}
