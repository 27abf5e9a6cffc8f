// `voliform` is the command line without Qt; the window and `trace` run in the window's
// program, which it becomes by exec. Both must see the same folders of the user.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/headless/paths.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = fs::read_symlink("/proc/self/exe").parent_path();

struct ProgramRun {
    std::string output;  // standard output and error
    int status = -1;
};

ProgramRun Shell(const std::string& command) {
    ProgramRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// No display and no platform plug-in: what a terminal without graphics gives.
std::string NoDisplay(const fs::path& program) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C '" + program.string() +
           "' ";
}

TEST(ProgramSplit, OnlyTheWindowsProgramLinksQt) {
    const ProgramRun line = Shell("readelf -d '" + (kBuild / "voliform").string() + "'");
    ASSERT_EQ(line.status, 0) << line.output;
    EXPECT_NE(line.output.find("libc.so"), std::string::npos) << line.output;
    EXPECT_EQ(line.output.find("libQt"), std::string::npos) << line.output;
    const ProgramRun window = Shell("readelf -d '" + (kBuild / "voliform-window").string() + "'");
    EXPECT_NE(window.output.find("libQt6Widgets"), std::string::npos) << window.output;
}

TEST(ProgramSplit, TheCommandLineRunsAloneAndTheWindowNeedsItsProgram) {
    // The command-line program alone in a folder: what needs no window still runs; the
    // window and `trace` say what is missing instead of failing somewhere in an exec.
    QTemporaryDir folder;
    const fs::path alone = fs::path(folder.path().toStdString()) / "voliform";
    fs::copy_file(kBuild / "voliform", alone);
    const ProgramRun version = Shell(NoDisplay(alone) + "--version");
    EXPECT_EQ(version.status, 0) << version.output;
    EXPECT_EQ(version.output.rfind("voliform ", 0), 0u) << version.output;
    EXPECT_EQ(Shell(NoDisplay(alone) + "bogus").status, 2);
    for (const char* arguments : {"", "trace in.png out.dat"}) {
        SCOPED_TRACE(arguments);
        const ProgramRun run = Shell(NoDisplay(alone) + arguments);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("the window's program is missing"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("/voliform/voliform-window"), std::string::npos) << run.output;
    }
}

TEST(ProgramSplit, TraceGoesThroughTheWindowsProgram) {
    // A picture that is no picture: only the window's program, which reads pictures, says so.
    QTemporaryDir folder;
    const std::string in = folder.path().toStdString() + "/scan.png";
    std::FILE* f = std::fopen(in.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    const ProgramRun run =
        Shell(NoDisplay(kBuild / "voliform") + "trace '" + in + "' '" + in + ".dat'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("not a picture (BMP, DIB, JPEG, GIF or PNG)"), std::string::npos)
        << run.output;
}

// The Qt platform's folders against the command-line program's rules, for the same
// environment: the settings and the journal of either program are the other's.
TEST(ProgramSplit, BothProgramsFindTheSameFolders) {
    QTemporaryDir folder;
    const std::string base = folder.path().toStdString();
    const std::optional<std::string> savedHome =
        std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    const std::optional<std::string> savedData =
        std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME"))
                                     : std::nullopt;
    struct Case {
        std::string home;
        std::optional<std::string> dataHome;  // nullopt: unset
    };
    const Case cases[] = {
        {base + "/home", std::nullopt},
        {base + "/home/", std::string()},
        {base + "//home/./x/..", std::nullopt},
        {base + "/home", base + "/data"},
        {base + "/home", base + "//data/../other/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home + " | " + c.dataHome.value_or("(unset)"));
        ::setenv("HOME", c.home.c_str(), 1);
        if (c.dataHome) {
            ::setenv("XDG_DATA_HOME", c.dataHome->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        const std::string home = platform::HomeFolder();
        EXPECT_EQ(platform::headless::CleanPath(c.home), home);
        EXPECT_EQ(platform::headless::DataFolderOf(c.dataHome.value_or(""), home),
                  platform::UserDataFolder());
    }
    // No home: the root, as Qt says.
    for (const char* home : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        if (home) {
            ::setenv("HOME", home, 1);
        } else {
            ::unsetenv("HOME");
        }
        EXPECT_EQ(platform::HomeFolder(), "/");
    }
    if (savedHome) ::setenv("HOME", savedHome->c_str(), 1);
    if (savedData) {
        ::setenv("XDG_DATA_HOME", savedData->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(ProgramSplit, CleanPathAsQtCleansIt) {
    // Each pair as QDir::cleanPath gives it.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},          {"/", "/"},   {"//", "/"},       {"/a/../..", "/.."},
        {"a/../..", ".."}, {"./a", "a"}, {"a/./b/", "a/b"}, {"../x", "../x"},
        {"/a/b/..", "/a"}, {".", "."},   {"a/..", "."},     {"//server/x", "/server/x"},
        {"a//b", "a/b"},
    };
    for (const auto& [path, clean] : cases) {
        EXPECT_EQ(platform::headless::CleanPath(path), clean) << path;
        EXPECT_EQ(QDir::cleanPath(QString::fromUtf8(path)).toStdString(), clean) << path;
    }
}

}  // namespace
