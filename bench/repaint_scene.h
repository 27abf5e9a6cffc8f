// The window that the repaint benchmarks draw: 1920 x 1080 over an 1800 x 1000 picture, with
// the 20-step and radial grids, the reticule and two drawings of 6000 points.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "model/drawing_store.h"
#include "model/picture.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "support/scripted_platform.h"

namespace bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// An outline of 6000 points around an ellipse, every other one a little outside it so that
// no three are aligned and the thinning keeps them all.
inline void GiveEllipse(vf::Session& session, int number, double rx, double ry, double cx,
                        double cy) {
    vf::Drawing& d = vf::DrawingNumber(session.store, number);
    d.count = vf::kMaxPoints;
    for (int k = 0; k < d.count; ++k) {
        const double a = 6.283185307 * k / d.count;
        const double r = 1.0 + (k % 2) * 0.003;
        d.points[k] = {static_cast<std::int32_t>((cx + r * rx * std::cos(a)) * 1000),
                       static_cast<std::int32_t>((cy + r * ry * std::sin(a)) * 1000)};
    }
}

// The scene on a fresh scripted platform; `beforeScene` runs first (on the platform, before
// the session is set up), the window surface is sized but not painted.
template <typename BeforeScene>
void SetUpRepaintScene(vf::Session& session, BeforeScene beforeScene) {
    scripted::Reset();
    beforeScene();
    vf::SetClientSize(session, kWidth, kHeight);
    vf::SetGridChoice(session, cmd::kGrid20);
    vf::SetRadialGridShown(session, true);
    vf::SetReticule(session, true);
    vf::SetReticulePosition(session, 900, 500);
    vf::MonoBitmap picture;
    picture.width = 1800;
    picture.height = 1000;
    picture.black.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.black[static_cast<std::size_t>(y) * picture.width + x] =
                (x / 7 + y / 5) % 9 == 0;
        }
    }
    vf::ShowPicture(session, std::move(picture));
    // With a picture the origin is its top-left corner: the outlines lie below it (y < 0).
    GiveEllipse(session, 1, 800, 400, 950, -520);
    GiveEllipse(session, 2, 600, 300, 950, -520);
    vf::Resize(session.surface, kWidth, kHeight);
}

inline void SetUpRepaintScene(vf::Session& session) {
    SetUpRepaintScene(session, [] {});
}

}  // namespace bench
