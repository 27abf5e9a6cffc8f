// What a list window needs from the dialog engine: a resizable frame whose list grows and
// whose buttons follow the bottom edge, a fixed-pitch font, the list's own keys, and
// thousands of lines added in one go.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "resources/dialog_template.h"
#include "ui/ui_support.h"

namespace {

using platform::ControlKind;
using platform::DialogEventKind;

enum : int { kList = 10, kButton = 20 };

const platform::DialogTemplate& ListWindow() {
    using namespace platform;
    static const DialogTemplate dialog{
        910,
        "Liste",
        "Courier New",
        10,
        180,
        100,
        kResizable,
        {
            {ControlKind::ListBox, kList, "", 0, 0, 180, 80, kWantKeys | kFixedPitch | kStretch},
            {ControlKind::Button, kButton, "Fin", 10, 84, 40, 12, kFollowBottom},
        }};
    return dialog;
}

TEST(ListDialogEngineTest, TheListGrowsTheButtonsFollowAndItsKeysReachTheProcedure) {
    std::vector<int> keys;
    int lines = 0;
    QRect listBefore, listAfter, buttonBefore, buttonAfter;
    QSize smallest;
    bool fixedPitch = false;
    QString family;
    ui::WhenModal([&](QWidget* dialog) {
        auto* list = ui::Control<QListWidget>(dialog, kList);
        auto* button = ui::Control<QPushButton>(dialog, kButton);
        ASSERT_TRUE(list && button);
        // Measured: the font's own fixed-pitch flag is not reliable on every system.
        const QFontMetrics metrics(list->font());
        fixedPitch = metrics.horizontalAdvance(QStringLiteral("iiii1.")) ==
                     metrics.horizontalAdvance(QStringLiteral("MMMM0-"));
        family = QFontInfo(list->font()).family();
        listBefore = list->geometry();
        buttonBefore = button->geometry();
        dialog->resize(dialog->width() + 100, dialog->height() + 60);
        listAfter = list->geometry();
        buttonAfter = button->geometry();
        dialog->resize(10, 10);
        smallest = dialog->size();
        lines = list->count();
        list->setFocus();
        for (Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Down})
            QTest::keyClick(list, key);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    const int result = platform::RunModalDialog(
        ListWindow(), [&](platform::DialogHandle d, const platform::DialogEvent& e) {
            if (e.kind == DialogEventKind::Open) {
                std::vector<std::string> many(6000, "   1     0.000    0.000");
                EXPECT_EQ(platform::ListBoxAddStrings(d, kList, many), 6000);
            }
            if (e.kind == DialogEventKind::KeyDown) keys.push_back(e.code);
            if (e.kind == DialogEventKind::Command && e.control == kButton)
                platform::EndDialog(d, 1);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines, 6000);
    EXPECT_TRUE(fixedPitch) << family.toStdString();
    EXPECT_EQ(listAfter.size(), listBefore.size() + QSize(100, 60));
    EXPECT_EQ(listAfter.topLeft(), listBefore.topLeft());
    EXPECT_EQ(buttonAfter, buttonBefore.translated(0, 60));
    EXPECT_GE(smallest.width(), listBefore.width()) << "never below the template's size";
    // Down keeps its list meaning: only the three keys of the program are handed over.
    EXPECT_EQ(keys,
              (std::vector<int>{platform::kKeyInsert, platform::kKeyDelete, platform::kKeySpace}));
}

}  // namespace
