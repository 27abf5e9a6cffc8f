#include "platform/qt/icons.h"

#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextStream>

#include "platform/platform.h"

// Resources compiled into a static library are linked only when something refers to them.
#if __has_include("../../resources/icons.qrc")
static void InitIconResources() { Q_INIT_RESOURCE(icons); }
#else
static void InitIconResources() {}
#endif

namespace platform::qt {
namespace {

struct CursorPicture {
    int id;
    const char* name;
    Qt::CursorShape fallback;
};
constexpr CursorPicture kCursors[] = {
    {kCursorCrossHair, "cursor_crosshair", Qt::CrossCursor},
    {kCursorRecognition, "cursor_recognition", Qt::BusyCursor},
    {kCursorMagnifier, "cursor_magnifier", Qt::CrossCursor},
};

// Hot spot of a 32 x 32 pointer picture unless HOTSPOTS.txt names another: the centre,
// and the lens centre for the magnifier.
QPoint DefaultHotSpot(int id, QSize size) {
    if (id == kCursorMagnifier) return {size.width() * 12 / 32, size.height() * 12 / 32};
    return {size.width() / 2, size.height() / 2};
}

// A line of HOTSPOTS.txt that names the picture, followed by two numbers: x and y.
bool HotSpotFromList(const QString& name, QPoint& hotSpot) {
    QFile file(QStringLiteral(":/icons/HOTSPOTS.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    static const QRegularExpression numbers(QStringLiteral("(-?\\d+)\\D+(-?\\d+)"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype at = line.indexOf(name);
        if (at < 0) continue;
        const auto match = numbers.match(line, at + name.size());
        if (!match.hasMatch()) continue;
        hotSpot = {match.captured(1).toInt(), match.captured(2).toInt()};
        return true;
    }
    return false;
}

QCursor LoadCursor(const CursorPicture& picture) {
    const QString name = QString::fromLatin1(picture.name);
    QPixmap pixmap(QStringLiteral(":/icons/%1.png").arg(name));
    if (pixmap.isNull()) return QCursor(picture.fallback);
    QPoint hotSpot = DefaultHotSpot(picture.id, pixmap.size());
    HotSpotFromList(name, hotSpot);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

}  // namespace

void InitResources() {
    static const bool done = [] {
        InitIconResources();
        return true;
    }();
    (void)done;
}

QIcon ToolbarIcon(const char* name) {
    InitResources();
    const QString path = QStringLiteral(":/icons/%1.png").arg(QString::fromLatin1(name));
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon ProgramIcon() { return ToolbarIcon("voliform"); }

QCursor CursorFor(int cursorId) {
    InitResources();
    static QHash<int, QCursor> loaded;
    auto it = loaded.find(cursorId);
    if (it != loaded.end()) return *it;
    for (const CursorPicture& picture : kCursors) {
        if (picture.id == cursorId) return *loaded.insert(cursorId, LoadCursor(picture));
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace platform::qt
