// The program's command line run in-process beside the window of the same scripted
// platform: a folder of the test's own files, the command line's output and errors, and the
// window's open command, so that each command-line result can be held to the window's.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/session/paint.h"
#include "app/shell_fixture.h"
#include "support/ppm_picture.h"

namespace vf {

class CommandLineFixture : public ShellTest {
  protected:
    std::string out_, err_;

    // The files of the test outlive the restarts of the program (each a fresh scripted
    // platform with a fresh data folder).
    std::string folder_;

    void SetUp() override {
        ShellTest::SetUp();
        p.decoder = scripted::DecodePpm;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "voliform-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        ShellTest::TearDown();
    }
    std::string Put(const std::string& name, const std::string& content) {
        std::ofstream(folder_ + "/" + name, std::ios::binary) << content;
        return folder_ + "/" + name;
    }
    std::string At(const std::string& name) const { return folder_ + "/" + name; }

    // The command line in the window state of the fixture (1000 x 700, bars shown).
    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin() + 1, {"--client", "1000x700"});
        std::ostringstream out, err;
        const int status = RunCommandLine(arguments, out, err);
        out_ = out.str();
        err_ = err.str();
        return status;
    }

    // The window: the first paint, the open command, the repaint it asks for.
    void OpenInWindow(int command, const std::string& path) {
        SettleDisplay(session);
        p.fileAnswers.push_back(path);
        OnCommand(session, command);
        SettleDisplay(session);
    }
};

// A black ring on white, as a scanned outline: an ellipse 100 x 50 pixels across.
inline std::string RingPicture() {
    scripted::RgbImage image = scripted::Plain(120, 80, 0xFFFFFF);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double dx = (x - 60) / 50.0, dy = (y - 40) / 25.0;
            const double r = dx * dx + dy * dy;
            if (r > 0.85 && r < 1.0) image.pixels[static_cast<std::size_t>(y * 120 + x)] = 0;
        }
    }
    return scripted::PpmBytes(image);
}

}  // namespace vf
