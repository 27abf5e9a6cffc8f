// A window surface for the recognition tests: client size, painted pixels, the traced result.
#pragma once

#include <cstdint>
#include <vector>

#include "app/session/frame.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "render/surface.h"
#include "support/scripted_platform.h"

class WindowTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Where a shown picture pins the origin.
        session.view.offsetX = 1;
        session.view.offsetY = 33;
    }
    // A white client area of width x height pixels.
    void Window(int width, int height) {
        vf::SetClientSize(session, width, height);
        vf::Resize(session.surface, width, height);
    }
    void Paint(int x, int y, vf::Colour colour = vf::kBlack) {
        vf::SetPixel(session.surface, x, y, colour);
    }
    vf::ModelPoint At(int x, int y) const { return vf::ModelFromWindow(session.view, x, y); }
    std::vector<vf::ModelPoint> At(const std::vector<vf::WindowPoint>& pixels) const {
        std::vector<vf::ModelPoint> points;
        for (auto p : pixels) points.push_back(At(p.x, p.y));
        return points;
    }
    // The active drawing's points.
    std::vector<vf::ModelPoint> Traced() const {
        const vf::Drawing& d = vf::ActiveDrawing(session.store);
        return {d.points.begin(), d.points.begin() + d.count};
    }
};
