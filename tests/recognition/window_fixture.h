// A window surface for the recognition tests: client size, painted pixels, the traced result.
#pragma once

#include <cstdint>
#include <vector>

#include "app/frame.h"
#include "app/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "support/scripted_platform.h"

class WindowTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Where a shown picture pins the origin.
        vf::View().offsetX = 1;
        vf::View().offsetY = 33;
    }
    // A white client area of width x height pixels.
    static void Window(int width, int height) {
        vf::SetClientSize(width, height);
        vf::Resize(vf::WindowSurface(), width, height);
    }
    static void Paint(int x, int y, vf::Colour colour = vf::kBlack) {
        vf::SetPixel(vf::WindowSurface(), x, y, colour);
    }
    static vf::ModelPoint At(int x, int y) { return vf::ModelFromWindow(x, y); }
    static std::vector<vf::ModelPoint> At(const std::vector<vf::WindowPoint>& pixels) {
        std::vector<vf::ModelPoint> points;
        for (auto p : pixels) points.push_back(At(p.x, p.y));
        return points;
    }
    // The active drawing's points.
    static std::vector<vf::ModelPoint> Traced() {
        const vf::Drawing& d = vf::ActiveDrawing();
        return {d.points.begin(), d.points.begin() + d.count};
    }
};
