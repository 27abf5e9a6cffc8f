// The toolbar's pictures, read ahead on another thread while the window is built or read by
// the toolbar itself: the same pixels as the picture files.
#include "platform/qt/icons.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <thread>

#include "resources/toolbar.h"

namespace {

QImage ShowOutcome(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(QSize(20, 20), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(IconsTest, PicturesReadAheadWhileTheToolbarAsksAreThoseOfTheFiles) {
    // The toolbar may ask before, while or after the thread reads: each picture either waits
    // for the reading or is read on the spot, never lost.
    std::thread ahead(platform::qt::ReadToolbarPicturesAhead);
    for (int pass = 0; pass < 2; ++pass) {
        for (const res::ToolbarEntry& entry : res::ToolbarButtons()) {
            if (entry.style == res::ToolbarEntry::Separator) continue;
            SCOPED_TRACE(entry.iconName);
            const QIcon file(QStringLiteral(":/icons/%1.png").arg(entry.iconName));
            const QIcon icon = platform::qt::ToolbarIcon(entry.iconName);
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(icon.availableSizes(), file.availableSizes());
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                EXPECT_EQ(ShowOutcome(icon, mode), ShowOutcome(file, mode));
            }
        }
        if (pass == 0) ahead.join();
    }
    EXPECT_TRUE(platform::qt::ToolbarIcon("no_such_picture").isNull());
    EXPECT_FALSE(platform::qt::ProgramIcon().isNull());
}

}  // namespace
