// The toolbar and the status bar in windows too narrow for them: buttons keep their size
// and are cut off at the right; part texts that do not fit end in an ellipsis.
#include "platform/qt/bars.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

#include "resources/toolbar.h"
#include "ui/ui_support.h"

namespace {

using platform::qt::StatusBarWidget;
using platform::qt::ToolbarWidget;

class BarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings.Write("Tips", "0");
        settings.Write("Langue", "2");
        window = ui::StartProgram(session);
    }
    void TearDown() override {
        if (window) {
            EXPECT_TRUE(ui::CloseProgram(window));
        }
    }
    ToolbarWidget* Toolbar() const { return window->client->toolbar; }
    StatusBarWidget* StatusBar() const { return window->client->statusBar; }
    // Resizes the window until its client is `width` wide.
    bool SetClientWidth(int width) {
        const int frame = window->width() - window->client->width();
        window->resize(width + frame, 480);
        return QTest::qWaitFor([&] { return window->client->width() == width; }, 2000);
    }
    std::vector<QToolButton*> Buttons() const {
        std::vector<QToolButton*> buttons;
        for (const res::ToolbarEntry& entry : res::ToolbarButtons()) {
            if (entry.style != res::ToolbarEntry::Separator)
                buttons.push_back(Toolbar()->Button(entry.command));
        }
        return buttons;
    }

    ui::IsolatedSettings settings;
    vf::Session session;
    QPointer<platform::qt::MainWindow> window;
};

TEST_F(BarsTest, NarrowToolbarKeepsItsButtonsWholeAndCutsOffTheRest) {
    ASSERT_TRUE(SetClientWidth(1280));
    std::vector<QRect> wide;
    for (QToolButton* button : Buttons()) {
        ASSERT_NE(button, nullptr);
        wide.push_back(button->geometry());
    }
    // The whole row fits in 1280 pixels, so it is the picture every narrower bar must show.
    ASSERT_LT(wide.back().right(), 1280 - 2);
    const QImage full = Toolbar()->grab().toImage();

    for (const int width : {640, 250}) {
        SCOPED_TRACE(width);
        ASSERT_TRUE(SetClientWidth(width));
        ASSERT_EQ(Toolbar()->width(), width);
        const std::vector<QToolButton*> buttons = Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->geometry(), wide[i]) << "button " << i;
        }
        // Nothing but the frame line differs from the wide bar: no squeezed or overlapping
        // button, no extension button, and the frame line is drawn over the cut button.
        const QImage narrow = Toolbar()->grab().toImage();
        ASSERT_EQ(narrow.height(), full.height());
        const QRect inside(0, 0, width - 1, narrow.height());
        EXPECT_EQ(narrow.copy(inside), full.copy(inside));
        const QRect frameLine(width - 1, 0, 1, narrow.height());
        EXPECT_EQ(narrow.copy(frameLine), full.copy(frameLine.translated(1280 - width, 0)));
    }
}

TEST_F(BarsTest, ZoomPartEndsInAnEllipsisOnlyWhenTooNarrow) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusBar()->Text(5) == "Zoom   100%"; }, 2000));
    ASSERT_TRUE(SetClientWidth(1280));
    for (int part = 0; part < static_cast<int>(StatusBar()->Parts().size()); ++part) {
        // Whole, without the leading tab that centres the readouts.
        QString text = StatusBar()->Text(part);
        if (text.startsWith(u'\t')) text.remove(0, 1);
        EXPECT_EQ(StatusBar()->ShownText(part), text) << "part " << part;
    }

    ASSERT_TRUE(SetClientWidth(640));
    const QString shown = StatusBar()->ShownText(5);
    EXPECT_TRUE(shown.startsWith("Zoom")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_EQ(StatusBar()->Text(5), "Zoom   100%");  // the text itself is kept whole
}

// A bar of its own, so that part widths can be set to the pixel around a text's width.
class StatusPartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bar.resize(600, bar.PreferredHeight());
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }
    // Part 1 is `width` pixels wide; its text room is `width - 6`.
    void SetPartWidth(int width) { bar.SetParts({100, 100 + 2 + width, -1}); }
    bool TipShows(int part) {
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000);
        const QPoint at = bar.PartRect(part).center();
        QHelpEvent help(QEvent::ToolTip, at, bar.mapToGlobal(at));
        QApplication::sendEvent(&bar, &help);
        const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 300);
        QToolTip::hideText();
        return shown;
    }
    QImage PartPixels(int part) { return bar.grab(bar.PartRect(part)).toImage(); }

    StatusBarWidget bar{nullptr};
};

TEST_F(StatusPartTest, EllipsisAndTipAgreeAtTheEdgeOfFitting) {
    const QFontMetrics metrics = bar.fontMetrics();
    struct Case {
        QString text;
        int spare;  // pixels of text room beyond the text's own width
        bool cut;
    };
    const QString zoom = QStringLiteral("Zoom   100%");
    const Case cases[] = {
        {zoom, 0, false},
        {zoom, 5, false},
        {zoom, -1, true},
        {zoom, -30, true},
        {QStringLiteral("x"), 0, false},
        {QString(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " spare " + std::to_string(c.spare));
        SetPartWidth(metrics.horizontalAdvance(c.text) + 6 + c.spare);
        bar.SetText(1, c.text, false);
        bar.SetTip(1, QStringLiteral("Zoom of the drawing"));
        const QString shown = bar.ShownText(1);
        if (c.cut) {
            EXPECT_TRUE(shown.endsWith(u'…'));
            EXPECT_TRUE(c.text.startsWith(shown.chopped(1)));
            EXPECT_LE(metrics.horizontalAdvance(shown), bar.PartRect(1).width() - 6);
        } else {
            EXPECT_EQ(shown, c.text);
        }
        // Where the text is cut, the tip is there to show it whole; nowhere else.
        EXPECT_EQ(TipShows(1), c.cut);
    }
}

TEST_F(StatusPartTest, LeadingTabsPlaceTheTextAndOuterBlanksNeverCutIt) {
    const QFontMetrics metrics = bar.fontMetrics();
    const QString seen = QStringLiteral("x:00630 y:00014 nb pts:     3");
    struct Case {
        QString text;
        int width;  // of the part's text room
        QString shown;
        Qt::Alignment alignment;
    };
    const Case cases[] = {
        // The readout pads itself with blanks: they go before the text is cut.
        {"\t     " + seen + "     ", metrics.horizontalAdvance(seen), seen, Qt::AlignHCenter},
        {"\t     " + seen + "     ", 2000, "     " + seen + "     ", Qt::AlignHCenter},
        {QString(26, u' '), 10, QString(), Qt::AlignLeft},
        {QStringLiteral("\t\tRFP"), 200, QStringLiteral("RFP"), Qt::AlignRight},
        {QStringLiteral("Zoom   100%"), 200, QStringLiteral("Zoom   100%"), Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SetPartWidth(c.width + 6);
        bar.SetText(1, c.text, false);
        bar.SetTip(1, QStringLiteral("tip"));
        EXPECT_EQ(bar.ShownText(1), c.shown);
        EXPECT_EQ(bar.TextAlignment(1), c.alignment);
        EXPECT_FALSE(TipShows(1)) << "nothing is cut";
    }
}

TEST_F(StatusPartTest, CutTextIsDrawnWithItsEllipsis) {
    const QString text = QStringLiteral("Zoom   100%");
    SetPartWidth(bar.fontMetrics().horizontalAdvance(text) / 2);
    bar.SetText(1, text, false);
    const QString shown = bar.ShownText(1);
    ASSERT_NE(shown, text);
    const QImage cut = PartPixels(1);
    bar.SetText(1, shown, false);  // the shortened text fits, so it is drawn as it is
    EXPECT_EQ(PartPixels(1), cut);
    bar.SetText(1, shown.chopped(1), false);
    EXPECT_NE(PartPixels(1), cut);
}

}  // namespace
