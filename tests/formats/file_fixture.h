// A fixture with a fresh temporary folder per test for the files the readers and writers use.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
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
        if (diskFilled_) {
            ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
            ::signal(SIGXFSZ, savedSignal_);
        }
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
    // From here to the end of the test, a write that takes any file of this process beyond
    // `room` bytes fails (EFBIG) as on a full disk. Writers write a new file beside their
    // target: no single name can stand for a full disk.
    void FillDisk(rlim_t room = 0) {
        if (!diskFilled_) {
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &savedLimit_), 0);
            // The signal would end the test program; ignored, the write fails instead.
            savedSignal_ = ::signal(SIGXFSZ, SIG_IGN);
            diskFilled_ = true;
        }
        rlimit limit = savedLimit_;
        limit.rlim_cur = room;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    // The names in the test's folder (or in one of its folders), to see what a write left.
    std::vector<std::string> Names(const std::string& sub = {}) const {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(sub.empty() ? folder_ : Path(sub))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // A name that cannot be created as a file.
    void MakeFolder(const std::string& name) const {
        std::filesystem::create_directory(Path(name));
    }

    void Load(int drawing, const std::vector<vf::ModelPoint>& points) {
        vf::Drawing& d = vf::DrawingNumber(session.store, drawing);
        d.count = 0;
        for (const vf::ModelPoint& p : points) d.points[d.count++] = p;
    }
    std::vector<vf::ModelPoint> PointsOf(int drawing) const {
        const vf::Drawing& d = vf::DrawingNumber(session.store, drawing);
        return {d.points.begin(), d.points.begin() + d.count};
    }

    std::string folder_;

  private:
    bool diskFilled_ = false;
    rlimit savedLimit_ = {};
    sighandler_t savedSignal_ = SIG_DFL;
};
