// A started main window in the scripted platform: created, activated and sized 1000 x 700,
// with the records of the start-up cleared.
#pragma once

#include <fstream>
#include <string>

#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "settings/settings_store.h"
#include "support/scripted_platform.h"

namespace vf {

class ShellTest : public ProgramTest {
  protected:
    scripted::State& p = scripted::Platform();

    void SetUp() override {
        ProgramTest::SetUp();
        Start("English");
    }

    // Restarts the program on a system of the given language.
    void Start(const char* systemLanguage) {
        ResetProgram();
        p.systemLanguage = systemLanguage;
        WriteSetting("Tips", "0");
        StartUp(session);
        OnCreate(session);
        OnActivate(session);
        OnSize(session, 1000, 700);
        p.invalidations = 0;
        p.messageBoxes.clear();
        p.fileDialogs.clear();
    }

    // A file in the test's own temporary folder.
    std::string WriteFile(const std::string& name, const std::string& content) {
        const std::string path = p.dataFolder + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    void GivePoints(int number, std::initializer_list<ModelPoint> points) {
        Drawing& d = DrawingNumber(session.store, number);
        d.count = 0;
        for (const ModelPoint& point : points) d.points[d.count++] = point;
    }
};

}  // namespace vf
