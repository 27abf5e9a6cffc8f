// The program's resident size after start and after opening a 4000 x 3000 picture with two
// drawings of 6000 points, started as src/main.cpp starts it, on the real Qt platform.
//
//   memory_probe --write <picture.png>   writes the picture (in a process of its own, so that
//                                        making it weighs nothing on the sizes measured)
//   memory_probe <picture.png>           prints the two sizes
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/session/session.h"
#include "app/window/main_window.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "platform/qt/icons.h"
#include "platform/qt/main_window.h"
#include "resources/command_ids.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string name;
    long long value = -1;
    while (status >> name) {
        if (name == "VmRSS:" && status >> value) return value / 1024.0;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

// A scanned page: cream paper, a faint grid, three dark ellipses.
bool WritePicture(const QString& path) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(250, 244, 228));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(180, 200, 235), 2));
    for (int x = 0; x < kWidth; x += 250) painter.drawLine(x, 0, x, kHeight);
    for (int y = 0; y < kHeight; y += 250) painter.drawLine(0, y, kWidth, y);
    painter.setPen(QPen(QColor(30, 30, 70), 4));
    for (const double scale : {0.9, 0.6, 0.3}) {
        painter.drawEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), scale * kWidth / 2,
                            scale * kHeight / 4);
    }
    painter.end();
    return image.save(path, "PNG");
}

void Settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Answers the picture dialog with `path` as a user typing it and pressing Enter.
void AnswerFileDialog(const QString& path) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
        timer->stop();
        timer->deleteLater();
    });
    timer->start(20);
}

void GiveEllipse(vf::Session& session, int number, double rx, double ry) {
    vf::Drawing& d = vf::DrawingNumber(session.store, number);
    d.count = vf::kMaxPoints;
    for (int k = 0; k < d.count; ++k) {
        const double a = 6.283185307 * k / d.count;
        const double r = 1.0 + (k % 2) * 0.003;
        d.points[k] = {static_cast<std::int32_t>((950 + r * rx * std::cos(a)) * 1000),
                       static_cast<std::int32_t>((-520 + r * ry * std::sin(a)) * 1000)};
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write") {
        QGuiApplication app(argc, argv);
        return WritePicture(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--write] <picture.png>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // No tip of the day: its modal dialog would hold the measurement up.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Voliform"),
              QStringLiteral("parameters"))
        .setValue(QStringLiteral("Tips"), QStringLiteral("0"));
    QApplication::setWindowIcon(platform::qt::ProgramIcon());
    vf::Session session;
    vf::StartUp(session);
    auto* window = new platform::qt::MainWindow(session);
    window->showMaximized();
    window->activateWindow();
    Settle(500);
    const double started = ResidentMegabytes();

    AnswerFileDialog(QString::fromLocal8Bit(argv[1]));
    vf::OnCommand(session, cmd::kOpenPicture);
    GiveEllipse(session, 1, 800, 400);
    GiveEllipse(session, 2, 600, 300);
    platform::InvalidateClient();
    Settle(500);
    const double opened = ResidentMegabytes();
    std::printf("resident program MB %.1f after start, %.1f with the picture and the points\n",
                started, opened);
    // The window's own way out would ask about the unsaved drawings.
    std::fflush(stdout);
    std::_Exit(0);
}
