// Message boxes, the file, colour and folder choosers, and the pop-up menu.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>

#include "ui/ui_support.h"

namespace {

// Drives the modal boxes of the platform layer through the Qt widgets behind them. A test first
// hands ui::WhenModal a callback that inspects and answers the dialog, and only then makes the
// platform call, which returns once the callback has closed it. The callbacks copy what they see
// into locals of the test, so the expectations can run after the dialog is gone. The file chooser
// tests share a fixture that supplies a folder of sample files and a request, which serves as both
// input and output of the calls.
TEST(MessageBox, ButtonsOfTheStyleGiveTheirAnswers) {
    const struct {
        unsigned style;
        int key;  // a button to press, or Qt::Key_Escape
        // Read only when key is 0; the Escape rows leave it empty.
        QMessageBox::StandardButton button;
        int answer;
        QMessageBox::StandardButtons shown;
    } cases[] = {
        {platform::kMbOk, 0, QMessageBox::Ok, platform::kIdOk, QMessageBox::Ok},
        {platform::kMbOkCancel, 0, QMessageBox::Cancel, platform::kIdCancel,
         QMessageBox::Ok | QMessageBox::Cancel},
        {platform::kMbYesNoCancel, 0, QMessageBox::Yes, platform::kIdYes,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {platform::kMbYesNoCancel, 0, QMessageBox::No, platform::kIdNo,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {platform::kMbYesNoCancel,
         Qt::Key_Escape,
         {},
         platform::kIdCancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {platform::kMbOkCancel,
         Qt::Key_Escape,
         {},
         platform::kIdCancel,
         QMessageBox::Ok | QMessageBox::Cancel},
        {platform::kMbOk, Qt::Key_Escape, {}, platform::kIdOk, QMessageBox::Ok},
    };
    // Escape answers kIdCancel where the box has a Cancel button, but kIdOk on a box with OK
    // alone, as if its single button had been pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " key " << c.key);
        QMessageBox::StandardButtons shown;
        ui::WhenModal([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            shown = box->standardButtons();
            if (c.key)
                QTest::keyClick(box, Qt::Key(c.key));
            else
                box->button(c.button)->click();
        });
        // The icon flag shares one number with the button choice, so each row also shows that
        // adding it changes neither the buttons nor the answer.
        EXPECT_EQ(platform::MessageBox("body", "title", c.style | platform::kMbIconExclamation),
                  c.answer);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(MessageBox, ShowsTitleBodyAndIconWithoutAnOwner) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // A non-null marker that is not dereferenced: the check for nullptr at the end can pass only
    // if the callback ran and stored the real parent.
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    ui::WhenModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    // The body holds an accented letter and angle brackets, so a wrong encoding or an escaped
    // bracket would show in the comparison.
    platform::MessageBox("Impossible de créer : /tmp/<a>.dat", "VoliForm",
                         platform::kMbOkCancel | platform::kMbIconExclamation);
    EXPECT_EQ(title, "VoliForm");
    EXPECT_EQ(text, "Impossible de créer : /tmp/<a>.dat");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(parent, nullptr);
}

// Two of the three files match *.dat, in different case, and one does not. GoogleTest builds a new
// fixture object for each test, so a test may change the request or add files without affecting
// the others.
class FileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"naca.DAT", "clark.dat", "notes.txt"}) {
            // Opening for writing is enough to create an empty file, and QFile closes it at the
            // end of each turn.
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Each filter pairs the text shown to the user with its patterns. The pattern is in lower
        // case on purpose of the checks below: it has to find naca.DAT as well.
        request.filters = {{"DAT (*.DAT)", "*.dat"}, {"WNG (*.WNG)", "*.wng"}};
        request.initialFolder = folder.path().toStdString();
    }
    // The names the dialog lists in its folder, once it has read it.
    static QStringList Listed(QFileDialog* dialog) {
        // The dialog keeps its entries in a child model. Without one the list stays empty, and the
        // caller's comparison fails instead of a null pointer being used.
        auto* model = dialog->findChild<QFileSystemModel*>();
        QStringList names;
        if (!model) return names;
        // QFileSystemModel reads folders in the background, so the rows come some time after the
        // dialog opens. The result of the wait is dropped because a list that stays empty shows up
        // in the caller's comparison.
        const QModelIndex root = model->index(dialog->directory().absolutePath());
        (void)QTest::qWaitFor([&] { return model->rowCount(root) > 0; }, 3000);
        for (int row = 0; row < model->rowCount(root); ++row)
            names << model->index(row, 0, root).data().toString();
        // Sorting makes the result independent of the order in which the model holds its rows.
        names.sort();
        return names;
    }

    QTemporaryDir folder;
    // The calls read filters, folder and initial text from it, and a successful one writes the
    // chosen path and title back.
    platform::FileDialogRequest request;
};

TEST_F(FileDialogTest, OpenShowsMatchingFilesWhateverTheirCaseAndGivesPathAndTitle) {
    request.title = "Ouvrir un .DAT";
    // A pattern in place of a name chooses the filter to start with: *.DAT selects the entry whose
    // pattern is *.dat.
    request.fileName = "*.DAT";
    QString title, filter;
    QStringList filters, listed;
    ui::WhenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        filter = dialog->selectedNameFilter();
        listed = Listed(dialog);
        // This comes last because it ends the dialog; everything read from the dialog must be
        // copied before.
        ui::ChooseFile(dialog, "naca.DAT");
    });
    ASSERT_TRUE(platform::GetOpenFileName(request));
    EXPECT_EQ(title, "Ouvrir un .DAT");
    EXPECT_EQ(filters, (QStringList{"DAT (*.DAT)", "WNG (*.WNG)"}));
    EXPECT_EQ(filter, "DAT (*.DAT)");
    EXPECT_EQ(listed, (QStringList{"clark.dat", "naca.DAT"}));
    // The full path has replaced the pattern that was in the same field, while the title is the
    // bare name.
    EXPECT_EQ(request.fileName, folder.filePath("naca.DAT").toStdString());
    EXPECT_EQ(request.fileTitle, "naca.DAT");
}

TEST_F(FileDialogTest, FolderAndPatternInTheInitialTextChooseFolderAndFilter) {
    QDir(folder.path()).mkdir("pictures");
    // initialFolder still names the parent folder, so the check on the directory shows that a
    // folder in the initial text wins over it.
    request.fileName = folder.filePath("pictures").toStdString() + "/*.WNG";
    // This description has no patterns in brackets, so they are added to it with the semicolon
    // turned into a space.
    request.filters.push_back({"Bitmap", "*.bmp;*.dib"});
    QString directory, filter;
    QStringList filters;
    ui::WhenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        directory = dialog->directory().absolutePath();
        filter = dialog->selectedNameFilter();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    // The call takes the request itself and may write to it, so the comparison needs a copy made
    // beforehand.
    const platform::FileDialogRequest before = request;
    EXPECT_FALSE(platform::GetOpenFileName(request));
    EXPECT_EQ(request.fileName, before.fileName);  // a cancelled dialog changes nothing
    EXPECT_EQ(directory, folder.filePath("pictures"));
    EXPECT_EQ(filter, "WNG (*.WNG)");
    EXPECT_EQ(filters.back(), "Bitmap (*.bmp *.dib)");

    // A pattern that no filter names becomes a filter of its own.
    request.fileName = "*.KOO";
    ui::WhenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        filter = dialog->selectedNameFilter();
        dialog->reject();
    });
    platform::GetOpenFileName(request);
    EXPECT_EQ(filter, "*.KOO");
}

TEST_F(FileDialogTest, FilterOfSeveralPatternsListsTheFilesOfEachWhateverTheirCase) {
    for (const char* name :
         {"old.BMP", "raw.dib", "photo.jpg", "scan.JPEG", "wing.Gif", "plan.png"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const platform::FileFilter all = {"All pictures (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)",
                                      "*.bmp;*.dib;*.jpg;*.jpeg;*.gif;*.png"};
    const platform::FileFilter jpeg = {"JPEG (*.JPG *.JPEG)", "*.jpg;*.jpeg"};
    const struct {
        std::vector<platform::FileFilter> filters;
        const char* initial;
        QStringList listed;
    } cases[] = {
        {{all, jpeg},
         "*.BMP",
         {"old.BMP", "photo.jpg", "plan.png", "raw.dib", "scan.JPEG", "wing.Gif"}},
        {{jpeg}, "*.JPG", {"photo.jpg", "scan.JPEG"}},
    };
    // The first row lists six pictures and leaves out the fixture's .dat and .txt files; the
    // second leaves only the two JPEG names. The expected names stand in the sorted order that
    // Listed gives.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filters.front().description);
        request.filters = c.filters;
        request.fileName = c.initial;
        QString filter;
        QStringList listed;
        ui::WhenModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            filter = dialog->selectedNameFilter();
            listed = Listed(dialog);
            dialog->reject();
        });
        platform::GetOpenFileName(request);
        EXPECT_EQ(filter, QString::fromStdString(c.filters.front().description))
            << "shown as it is: its brackets name its patterns";
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionToANameWithoutOne) {
    request.fileName = "*.dat";
    request.defaultExtension = "dat";
    // "profile" has no extension and gains .dat, "profile.v2" keeps the one it has, and "naca.DAT"
    // is a file that SetUp has already created.
    const struct {
        const char* typed;
        const char* title;
    } cases[] = {
        {"profile", "profile.dat"}, {"profile.v2", "profile.v2"}, {"naca.DAT", "naca.DAT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::WhenModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ui::ChooseFile(dialog, c.typed);  // an existing file is replaced without a question
        });
        ASSERT_TRUE(platform::GetSaveFileName(request));
        EXPECT_EQ(request.fileTitle, c.title);
        EXPECT_EQ(request.fileName, folder.filePath(c.title).toStdString());
        // The accepted call left a full path here; the pattern is put back so that the next turn
        // starts as the first did.
        request.fileName = "*.dat";
    }
}

TEST(Choosers, ColourIsGivenAndReturnedAsBlueGreenRed) {
    std::uint32_t colour = 0x00332211;  // red 0x11, green 0x22, blue 0x33
    QColor initial;
    ui::WhenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QColorDialog*>(widget);
        initial = dialog->currentColor();
        dialog->setCurrentColor(QColor(200, 100, 50));
        static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_TRUE(platform::ChooseColour(colour));
    EXPECT_EQ(initial, QColor(0x11, 0x22, 0x33));
    // Red 200 is 0xC8 in the lowest byte, green 100 is 0x64 above it and blue 50 is 0x32 above
    // that.
    EXPECT_EQ(colour, 0x003264C8u);

    // The variable now holds the colour chosen before, so a cancelled chooser that wrote to it
    // would be noticed.
    ui::WhenModal([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_FALSE(platform::ChooseColour(colour));
    EXPECT_EQ(colour, 0x003264C8u);
}

TEST(Choosers, FolderStartsAtTheGivenFolderAndGivesTheChosenOne) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("profiles");
    // Passed by reference: the folder to start in goes in, and the chosen one comes out.
    std::string chosen = folder.path().toStdString();
    QString start;
    ui::WhenModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        start = dialog->directory().absolutePath();
        ui::ChooseFile(dialog, folder.filePath("profiles"));
    });
    ASSERT_TRUE(platform::BrowseForFolder(chosen));
    EXPECT_EQ(start, folder.path());
    EXPECT_EQ(chosen, folder.filePath("profiles").toStdString());
}

TEST(PopupMenu, ReturnsTheChosenItemOrZero) {
    // The first number of each item is what the call returns when it is chosen. The numbers start
    // at 1, which leaves 0 to mean that the menu was dismissed.
    const std::vector<platform::PopupItem> items = {
        {1, "&Delete the point"}, {2, "&Show coordinates"}, {3, "&Insert an intermediate point"}};
    QStringList texts;
    ui::WhenModal([&](QWidget* widget) {
        for (QAction* a : widget->actions()) texts << a->text();
        // Nothing is highlighted at first, so the first Down reaches item 1, the second reaches
        // item 2, and Return chooses it.
        QTest::keyClick(widget, Qt::Key_Down);
        QTest::keyClick(widget, Qt::Key_Down);
        QTest::keyClick(widget, Qt::Key_Return);
    });
    EXPECT_EQ(platform::TrackPopupMenu(items), 2);
    EXPECT_EQ(texts, (QStringList{"&Delete the point", "&Show coordinates",
                                  "&Insert an intermediate point"}));

    ui::WhenModal([](QWidget* widget) { QTest::keyClick(widget, Qt::Key_Escape); });
    EXPECT_EQ(platform::TrackPopupMenu(items), 0);
}

}  // namespace
