// The program icon at the sizes of the desktop's hicolor icon theme, for installation:
// drawn at whole scales of its 32 units and smoothly reduced for the sizes between.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("icons");
    const icons::Picture& icon = icons::ProgramIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const int scale = std::max(1, (size + icon.units - 1) / icon.units);
        QImage drawn(icon.units * scale, icon.units * scale, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(scale, scale);
        icons::Canvas canvas{p, scale};
        icon.draw(canvas);
        p.end();
        const QImage image = drawn.width() == size
                                 ? drawn
                                 : drawn.scaled(size, size, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
        const QString folder = QString("%1/%2x%2/apps").arg(root).arg(size);
        QDir().mkpath(folder);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(folder + "/voliform.png")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
