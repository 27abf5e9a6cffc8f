// Draws every picture of the program into <resources>/icons/ and writes <resources>/icons.qrc
// and <resources>/icons/HOTSPOTS.txt to match.
//
//   QT_QPA_PLATFORM=offscreen draw_icons <src/resources> [contact-sheet.png]
//
// The optional contact sheet shows every picture enlarged without smoothing, for review.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "pictures.h"

namespace {

using icons::Canvas;
using icons::Picture;

// Each picture draws in its own units and the painter does the enlarging, so the image is units
// times scale pixels square: 20 units at scale 2 give 40 x 40. What the picture leaves unpainted
// stays transparent.
QImage Render(const Picture& pic, int scale) {
    QImage img(pic.units * scale, pic.units * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    // The scale travels beside the painter because the drawing helpers choose their method by it,
    // such as pixel lettering at 1 and font outlines above.
    Canvas c{p, scale};
    pic.draw(c);
    // Painting ends here, so no painter is active on the image once it is handed back.
    p.end();
    return img;
}

// The bare file name serves three purposes in main: the path to save to, the entry in the resource
// list and the test for stale files.
struct Output {
    QString file;
    QImage image;
};

std::vector<Output> RenderAll() {
    std::vector<Output> out;
    // The suffix only names the file and the scale only sizes it; nothing ties the two together,
    // so each call must pass a matching pair.
    auto add = [&](const Picture& pic, const char* suffix, int scale) {
        out.push_back({QString(pic.name) + suffix + ".png", Render(pic, scale)});
    };
    for (const Picture& pic : icons::ToolbarPictures()) {
        add(pic, "", 1);
        add(pic, "@2x", 2);
    }
    // The program icon: 64 pixels under the plain name, 32 as "_32".
    add(icons::ProgramIcon(), "", 2);
    add(icons::ProgramIcon(), "_32", 1);
    for (const icons::Cursor& cur : icons::Cursors()) {
        add(cur.picture, "", 1);
        add(cur.picture, "@2x", 2);
    }
    return out;
}

bool WriteText(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    // The temporary stream flushes when it is destroyed at the end of this statement, so the error
    // check that follows sees a failed write too.
    QTextStream(&f) << text;
    return f.error() == QFile::NoError;
}

// Builds the list from the same outputs that were saved. One arg call fills both places in the
// line, so cursor_magnifier.png is stored as icons/cursor_magnifier.png and reached in the program
// as :/icons/cursor_magnifier.png.
QString Qrc(const std::vector<Output>& outputs) {
    QString s = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/icons\">\n";
    auto line = [&](const QString& file) {
        s += QString("    <file alias=\"%1\">icons/%1</file>\n").arg(file);
    };
    for (const Output& o : outputs) line(o.file);
    line("HOTSPOTS.txt");
    s += "</qresource>\n</RCC>\n";
    return s;
}

// One line per cursor, name then x and y, as in "cursor_crosshair 16 16". The numbers are in base
// units, so whoever uses the "@2x" picture has to allow for its scale.
QString Hotspots() {
    QString s;
    for (const icons::Cursor& cur : icons::Cursors())
        s += QString("%1 %2 %3\n").arg(cur.picture.name).arg(cur.hotX).arg(cur.hotY);
    return s;
}

// Enlarged copies (4x the base picture, 2x the "@2x" one) next to the real sizes, on a
// toolbar-grey ground; cursors also on black and white.
QImage ContactSheet() {
    const auto toolbar = icons::ToolbarPictures();
    const int cols = 6, cellW = 190, cellH = 150;
    // Rounds up, so a partly filled last row still gets its space: 13 pictures give 18 / 6 = 3
    // rows.
    const int rows = int(toolbar.size() + cols - 1) / cols;
    // The double-size strip below advances 44 pixels a picture and outgrows the six columns of
    // cells (1140 pixels) from 26 pictures on, hence the larger of the two widths.
    QImage sheet(std::max(cols * cellW, 16 + int(toolbar.size()) * 44), rows * cellH + 380, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xee, 0xee, 0xee));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QFont label("DejaVu Sans");
    label.setPixelSize(11);
    p.setFont(label);

    auto cell = [&](int i, const Picture& pic, int extraW) {
        const int x = (i % cols) * cellW + 8, y = (i / cols) * cellH + 8;
        const QImage one = Render(pic, 1), two = Render(pic, 2);
        // Both renderings are stretched to this same size, which lets them be compared side by
        // side.
        const int big = pic.units * 4;
        p.drawImage(QRect(x, y, big, big), one);
        p.drawImage(QRect(x + big + 6, y, big, big), two);
        p.drawImage(x, y + big + 6, one);
        p.drawImage(x + pic.units + 8, y + big + 6, two);
        p.setPen(Qt::black);
        p.drawText(x + extraW, y + big + 6 + 2 * pic.units + 12, pic.name);
    };
    for (size_t i = 0; i < toolbar.size(); ++i) cell(int(i), toolbar[i], 0);

    // The toolbar as a user sees it, at both densities, and the base row magnified 3x.
    const int stripY = rows * cellH + 4;
    for (size_t i = 0; i < toolbar.size(); ++i) {
        const int x = 8 + int(i) * 23;
        p.drawImage(x, stripY, Render(toolbar[i], 1));
        p.drawImage(8 + int(i) * 44, stripY + 24, Render(toolbar[i], 2));
        // Wraps after 15 pictures. The icon and cursors below start two such rows further down, so
        // 30 pictures fit here without running into them.
        p.drawImage(QRect(8 + int(i % 15) * 66, stripY + 72 + int(i / 15) * 66, 60, 60),
                    Render(toolbar[i], 1));
    }

    // Program icon and cursors.
    const int baseY = stripY + 72 + 2 * 66 + 8;
    p.drawImage(8, baseY, Render(icons::ProgramIcon(), 2));
    p.drawImage(80, baseY, Render(icons::ProgramIcon(), 1));
    p.drawImage(QRect(120, baseY, 128, 128), Render(icons::ProgramIcon(), 1));
    int cx = 260;
    for (const icons::Cursor& cur : icons::Cursors()) {
        for (QColor ground : {QColor(Qt::white), QColor(Qt::black)}) {
            p.fillRect(cx, baseY, 64, 64, ground);
            p.drawImage(cx, baseY, Render(cur.picture, 2));
            p.fillRect(cx, baseY + 68, 32, 32, ground);
            p.drawImage(cx, baseY + 68, Render(cur.picture, 1));
            cx += 70;
        }
        // The hot spot, marked on the enlarged base picture.
        p.fillRect(cx, baseY, 96, 96, QColor(0xb0, 0xc0, 0xd0));
        p.drawImage(QRect(cx, baseY, 96, 96), Render(cur.picture, 1));
        // The base picture is magnified three times here, so one of its pixels is a 3 x 3 block:
        // hot spot 16 marks pixels 48 to 50 of the 96.
        p.fillRect(cx + cur.hotX * 3, baseY + cur.hotY * 3, 3, 3, Qt::magenta);
        cx += 104;
    }
    p.end();
    return sheet;
}

}  // namespace

// Returns 2 for wrong usage and 1 for a folder or file that fails. The application object comes
// first because the lettering needs Qt's font system.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: draw_icons <src/resources folder> [contact-sheet.png]\n");
        return 2;
    }
    QDir resources(QString::fromLocal8Bit(argv[1]));
    // The resources folder must exist already, which catches a mistyped path; only the icons
    // folder inside it is created when absent.
    if (!resources.exists() || !resources.mkpath("icons")) {
        std::fprintf(stderr, "draw_icons: cannot use %s\n", argv[1]);
        return 1;
    }
    QDir iconDir(resources.filePath("icons"));

    const std::vector<Output> outputs = RenderAll();
    QSet<QString> written;
    for (const Output& o : outputs) {
        // A failed save leaves before the cleanup below, so the older pictures are not deleted
        // after an incomplete run.
        if (!o.image.save(iconDir.filePath(o.file), "PNG")) {
            std::fprintf(stderr, "draw_icons: cannot write %s\n", qPrintable(o.file));
            return 1;
        }
        // Only PNG files absent from this set are removed below, so a hand-made PNG kept in the
        // icons folder would be deleted as well.
        written.insert(o.file);
    }
    // A renamed picture must not leave its old file behind in the resources.
    for (const QString& f : iconDir.entryList({"*.png"}, QDir::Files))
        if (!written.contains(f)) iconDir.remove(f);

    if (!WriteText(iconDir.filePath("HOTSPOTS.txt"), Hotspots()) ||
        !WriteText(resources.filePath("icons.qrc"), Qrc(outputs))) {
        std::fprintf(stderr, "draw_icons: cannot write the resource list\n");
        return 1;
    }
    // The contact sheet is rendered only when its path is given, after the resources themselves
    // are complete.
    if (argc == 3 && !ContactSheet().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "draw_icons: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("draw_icons: %zu pictures written\n", outputs.size());
    return 0;
}
