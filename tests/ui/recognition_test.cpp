// The real program, offscreen: a picture of a black outline shown, "Automatic drawing
// analysis" pressed, the outline found in the active drawing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <cmath>
#include <vector>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/view_toggles.h"
#include "recognition/outline_recognition.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "ui/ui_support.h"

namespace {

// A 1-pixel ellipse in a 200 x 120 black-and-white picture, clear of the picture's edges
// (the axis lines are painted over the picture's first row and column).
vf::MonoBitmap EllipsePicture() {
    vf::MonoBitmap picture{200, 120, std::vector<std::uint8_t>(200 * 120, 0)};
    for (int i = 0; i < 3000; ++i) {
        const double a = i * 6.283185307 / 3000;
        const int x = static_cast<int>(std::lround(100 + 80 * std::cos(a)));
        const int y = static_cast<int>(std::lround(60 + 40 * std::sin(a)));
        picture.black[static_cast<std::size_t>(y) * picture.width + x] = 1;
    }
    return picture;
}

TEST(RecognitionProgramTest, TracesTheOutlineOfTheShownPicture) {
    ui::IsolatedSettings settings;
    vf::Session session;
    settings.Write("Tips", "0");
    settings.Write("Langue", "2");
    settings.Write("SUPPR", "0");  // the repaint keeps every traced point
    QPointer<platform::qt::MainWindow> window = ui::StartProgram(session);
    ASSERT_GE(session.frame.clientHeight, 33 + 120 + 33);

    const vf::MonoBitmap picture = EllipsePicture();
    vf::ShowPicture(session, picture);
    vf::SetPictureLoaded(session, true);
    platform::InvalidateClient();
    // The picture sits at (1, 33) and pins the model origin to its top-left pixel.
    const vf::Surface& surface = session.surface;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return vf::GetPixel(surface, 1 + 20, 33 + 60) == vf::kBlack; }, 3000));

    // What the chaining must give: the picture's black pixels in scan order.
    std::vector<vf::ModelPoint> buffer;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.black[static_cast<std::size_t>(y) * picture.width + x]) {
                buffer.push_back({x * 1000, -y * 1000});
            }
        }
    }
    const std::vector<vf::ModelPoint> expected = vf::ChainOutlineReference(buffer);
    ASSERT_GT(expected.size(), buffer.size() * 9 / 10);

    QString report;
    ui::AnswerMessageBox(QMessageBox::Ok, &report);
    vf::OnCommand(session, cmd::kAutomaticRecognition);
    EXPECT_EQ(report, QString("Nombre de points : %1").arg(buffer.size()));

    QTest::qWait(100);  // the repaint asked for at the end
    const vf::Drawing& drawing = vf::ActiveDrawing(session.store);
    const std::vector<vf::ModelPoint> traced(drawing.points.begin(),
                                             drawing.points.begin() + drawing.count);
    EXPECT_EQ(traced, expected);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_FALSE(session.toggles.plainView);

    vf::SetModified(session, false);
    EXPECT_TRUE(ui::CloseProgram(window));
}

}  // namespace
