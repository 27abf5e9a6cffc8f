#include "platform/qt/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextStream>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "resources/toolbar.h"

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

// Every picture here is a PNG: read as such, without asking each image plug-in whether it
// knows the format, which loads them all (and their libraries) before the window can open.
QImage ReadImage(const QString& path) {
    if (!QFile::exists(path)) return {};  // quietly: each has a plain fallback
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString PicturePath(const QString& name) { return QStringLiteral(":/icons/%1.png").arg(name); }

QPixmap ReadPicture(const QString& path) { return QPixmap::fromImage(ReadImage(path)); }

// The toolbar's pictures read ahead on another thread (QImage, unlike QPixmap, may be made
// there), and whether they are.
struct PicturesAhead {
    enum class Stage { NotAsked, Reading, Read, Declined };
    std::mutex mutex;
    std::condition_variable read;
    Stage stage = Stage::NotAsked;
    std::map<std::string, QImage> pictures;
};

PicturesAhead& Ahead() {
    static PicturesAhead ahead;
    return ahead;
}

std::optional<QImage> TakePictureReadAhead(const char* name) {
    PicturesAhead& ahead = Ahead();
    std::unique_lock lock(ahead.mutex);
    if (ahead.stage == PicturesAhead::Stage::NotAsked) ahead.stage = PicturesAhead::Stage::Declined;
    if (ahead.stage == PicturesAhead::Stage::Declined) return std::nullopt;
    ahead.read.wait(lock, [&] { return ahead.stage == PicturesAhead::Stage::Read; });
    const auto it = ahead.pictures.find(name);
    if (it == ahead.pictures.end()) return std::nullopt;
    QImage picture = std::move(it->second);
    ahead.pictures.erase(it);
    return picture;
}

// The picture `base` as QIcon(path) makes it: with the @2x picture only on a screen that can
// show it.
QIcon IconOf(const QString& base, const QPixmap& picture) {
    if (picture.isNull()) return QIcon();
    QIcon icon(picture);
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const QPixmap twice = ReadPicture(PicturePath(base + QStringLiteral("@2x")));
        if (!twice.isNull()) icon.addPixmap(twice);
    }
    return icon;
}

QCursor LoadCursor(const CursorPicture& picture) {
    const QString name = QString::fromLatin1(picture.name);
    const QPixmap pixmap = ReadPicture(PicturePath(name));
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

void ReadToolbarPicturesAhead() {
    InitResources();
    PicturesAhead& ahead = Ahead();
    {
        const std::lock_guard lock(ahead.mutex);
        if (ahead.stage != PicturesAhead::Stage::NotAsked) return;
        ahead.stage = PicturesAhead::Stage::Reading;
    }
    std::map<std::string, QImage> pictures;
    for (const res::ToolbarEntry& entry : res::ToolbarButtons()) {
        if (entry.style == res::ToolbarEntry::Separator) continue;
        pictures[entry.iconName] = ReadImage(PicturePath(QString::fromLatin1(entry.iconName)));
    }
    {
        const std::lock_guard lock(ahead.mutex);
        ahead.pictures = std::move(pictures);
        ahead.stage = PicturesAhead::Stage::Read;
    }
    ahead.read.notify_all();
}

QIcon ToolbarIcon(const char* name) {
    InitResources();
    const QString base = QString::fromLatin1(name);
    const std::optional<QImage> readAhead = TakePictureReadAhead(name);
    return IconOf(base,
                  readAhead ? QPixmap::fromImage(*readAhead) : ReadPicture(PicturePath(base)));
}

QIcon ProgramIcon() {
    InitResources();
    const QString base = QStringLiteral("voliform");
    return IconOf(base, ReadPicture(PicturePath(base)));
}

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
