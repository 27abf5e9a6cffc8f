#include "platform/qt/headless.h"

#include <QCoreApplication>
#include <iostream>

#include "app/command_line/command_line.h"
#include "platform/headless/memory_settings.h"
#include "platform/platform.h"

namespace platform::qt {
namespace {

bool g_headless = false;

}  // namespace

void SetHeadless(bool headless) {
    g_headless = headless;
    headless::ClearMemoryValues();
}

bool IsHeadless() { return g_headless; }

int HeadlessAnswer(unsigned style) {
    switch (style & 0xF) {
        case kMbYesNo:
        case kMbYesNoCancel: return kIdYes;
        default: return kIdOk;
    }
}

bool ReadHeadlessValue(std::string_view name, std::string& value) {
    return headless::ReadMemoryValue(name, value);
}

void WriteHeadlessValue(std::string_view name, std::string_view value) {
    headless::WriteMemoryValue(name, value);
}

int RunCommandLineProgram(int argc, char** argv) {
    // Qt's own arguments stay out of its reach: every argument is the command line's. A core
    // application needs no platform plug-in, so no display; the picture readers need it.
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    SetHeadless(true);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return vf::RunCommandLine(arguments, std::cout, std::cerr);
}

}  // namespace platform::qt
