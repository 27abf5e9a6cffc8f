// A fixture with a fresh temporary folder per test for the files the readers and writers use.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/drawing_store.h"
#include "support/scripted_platform.h"

class FileTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "voliform-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

    void Write(const std::string& name, const std::string& content) const {
        std::ofstream out(Path(name), std::ios::binary);
        out << content;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A name whose writes fail as on a full disk.
    void MakeFull(const std::string& name) const {
        std::filesystem::create_symlink("/dev/full", Path(name));
    }
    // A name that cannot be created as a file.
    void MakeFolder(const std::string& name) const {
        std::filesystem::create_directory(Path(name));
    }

    static void Load(int drawing, const std::vector<vf::ModelPoint>& points) {
        vf::Drawing& d = vf::DrawingNumber(drawing);
        d.count = 0;
        for (const vf::ModelPoint& p : points) d.points[d.count++] = p;
    }
    static std::vector<vf::ModelPoint> PointsOf(int drawing) {
        const vf::Drawing& d = vf::DrawingNumber(drawing);
        return {d.points.begin(), d.points.begin() + d.count};
    }

    std::string folder_;
};
