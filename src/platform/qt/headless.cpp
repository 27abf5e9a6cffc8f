#include "platform/qt/headless.h"

#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <map>

#include "app/command_line/command_line.h"
#include "base/ascii.h"
#include "platform/platform.h"

namespace platform::qt {
namespace {

bool g_headless = false;

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                return static_cast<unsigned char>(vf::LowerAscii(x)) <
                       static_cast<unsigned char>(vf::LowerAscii(y));
            });
    }
};

std::map<std::string, std::string, NoCaseLess>& Values() {
    static std::map<std::string, std::string, NoCaseLess> values;
    return values;
}

}  // namespace

void SetHeadless(bool headless) {
    g_headless = headless;
    Values().clear();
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
    const auto it = Values().find(std::string(name));
    if (it == Values().end()) return false;
    value = it->second;
    return true;
}

void WriteHeadlessValue(std::string_view name, std::string_view value) {
    // The new spelling of a name replaces the old one, as in the real store.
    Values().erase(std::string(name));
    Values().emplace(std::string(name), std::string(value));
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
