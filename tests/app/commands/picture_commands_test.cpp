#include "app/commands/editing.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "app/shell_fixture.h"
#include "model/picture.h"
#include "render/surface.h"
#include "resources/command_ids.h"
#include "support/ppm_picture.h"

namespace vf {
namespace {

class PictureCommandsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        p.decoder = scripted::DecodePpm;
    }
    std::string PicturePath(int width, int height) {
        return WriteFile("scan.bmp", scripted::PpmBytes(scripted::Plain(width, height, kBlack)));
    }
};

TEST_F(PictureCommandsTest, PictureDialogStartsInTheDefaultFolder) {
    WriteSetting("REP_INSTALL", "/data/scans");
    SetLanguage(session, Language::kFrench);
    OnCommand(session, cmd::kOpenPicture);  // cancelled: nothing happens
    ASSERT_EQ(p.fileDialogs.size(), 1u);
    const platform::FileDialogRequest& r = p.fileDialogs[0].request;
    EXPECT_FALSE(p.fileDialogs[0].save);
    EXPECT_EQ(r.title, "Ouvrir un .BMP");
    EXPECT_EQ(r.fileName, "/data/scans/*.BMP");
    EXPECT_EQ(r.initialFolder, "/data/scans");
    // Every picture type first (the dialog lists them whatever their case), then one per type.
    const std::vector<std::pair<std::string, std::string>> filters = {
        {"Toutes les images (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)",
         "*.bmp;*.dib;*.jpg;*.jpeg;*.gif;*.png"},
        {"Bitmap (*.BMP)", "*.bmp"},
        {"DIB (*.DIB)", "*.dib"},
        {"JPEG (*.JPG *.JPEG)", "*.jpg;*.jpeg"},
        {"GIF (*.GIF)", "*.gif"},
        {"PNG (*.PNG)", "*.png"}};
    ASSERT_EQ(r.filters.size(), filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i) {
        EXPECT_EQ(r.filters[i].description, filters[i].first);
        EXPECT_EQ(r.filters[i].pattern, filters[i].second);
    }
    EXPECT_FALSE(session.doc.picture);
    EXPECT_EQ(p.invalidations, 0);
    SetLanguage(session, Language::kEnglish);
    OnCommand(session, cmd::kOpenPicture);
    const platform::FileDialogRequest& english = p.fileDialogs[1].request;
    EXPECT_EQ(english.title, "Open a .BMP");
    ASSERT_EQ(english.filters.size(), filters.size());
    EXPECT_EQ(english.filters[0].description,
              "All pictures (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)");
    EXPECT_EQ(english.filters[0].pattern, filters[0].second);
    EXPECT_EQ(english.filters[3].description, filters[3].first);
}

TEST_F(PictureCommandsTest, OpenedPictureEmptiesTheActiveDrawingOnly) {
    GivePoints(1, {{1000, 0}});
    GivePoints(2, {{1000, 0}, {2000, 0}});
    session.store.active = DrawingId::kSecond;
    SetPlainView(session, true);
    SetPictureOffset(session, 7, session.doc.pictureOffsetY);
    p.fileAnswers.push_back(PicturePath(30, 20));
    OnCommand(session, cmd::kOpenPicture);
    ASSERT_TRUE(session.doc.picture);
    EXPECT_EQ(session.doc.picture->width, 30);
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 0);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 1);
    EXPECT_EQ(session.doc.labels[1], "scan.bmp");
    EXPECT_EQ(p.title, "scan.bmp");
    EXPECT_EQ(p.statusTexts[0], "scan.bmp");
    EXPECT_EQ(session.doc.pictureOffsetX, 0);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_TRUE(session.doc.pictureLoaded);
    EXPECT_FALSE(session.toggles.plainView);
    EXPECT_EQ(p.toolStates[cmd::kClosePicture], platform::ToolState::Enabled);
    EXPECT_GE(p.invalidations, 1);
    EXPECT_TRUE(p.messageBoxes.empty());
}

// Opening a picture is a step of its own, with the origin the picture pins: an undo of the
// first point clicked over it comes back to the picture's empty drawing.
TEST_F(PictureCommandsTest, OpenedPictureIsAnUndoStepAtTheOriginItPins) {
    GivePoints(1, {{1000, 0}});
    session.store.active = DrawingId::kSecond;
    ShowOutcome(session, AddClickedPoint(session, 5000, -5000));
    p.fileAnswers.push_back(PicturePath(30, 20));
    OnCommand(session, cmd::kOpenPicture);
    ASSERT_EQ(DrawingNumber(session.store, 2).count, 0);
    session.view.offsetX = 250;  // a scroll that the next display undoes
    ShowOutcome(session, AddClickedPoint(session, 3000, -3000));
    Undo(session);
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 0);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 1);
    EXPECT_EQ(session.view.offsetX, 1);
    EXPECT_EQ(session.view.offsetY, 33);
    Undo(session);
    EXPECT_EQ(DrawingNumber(session.store, 2).count, 1) << "then the drawing from before it";
}

TEST_F(PictureCommandsTest, UnreadablePictureShowsMessage9AndKeepsTheDrawing) {
    p.fileAnswers.push_back(PicturePath(30, 20));
    OnCommand(session, cmd::kOpenPicture);
    SetModified(session, false);
    GivePoints(1, {{1000, 0}, {2000, 0}});
    for (const char* content : {"", "not a picture at all\n", "P6\n30 20\n255\n\x01\x02"}) {
        p.messageBoxes.clear();
        p.fileAnswers.push_back(WriteFile("bad.png", content));
        OnCommand(session, cmd::kOpenPicture);
        EXPECT_FALSE(session.doc.picture) << "the former picture is no longer shown";
        ASSERT_EQ(p.messageBoxes.size(), 1u);
        EXPECT_EQ(p.messageBoxes[0].body, "Cannot open file") << "no path shown";
        EXPECT_EQ(p.messageBoxes[0].style & 0xF0, platform::kMbIconExclamation);
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
        EXPECT_EQ(session.doc.labels[0], "scan.bmp");
        EXPECT_FALSE(session.doc.modified);
        EXPECT_TRUE(session.doc.pictureLoaded) << "set once, never cleared";
    }
}

TEST_F(PictureCommandsTest, ClosingThePictureLeavesTheModifiedFlagAsItIs) {
    OnCommand(session, cmd::kClosePicture);  // no picture: only the button is greyed
    EXPECT_EQ(p.toolStates[cmd::kClosePicture], platform::ToolState::Indeterminate);
    EXPECT_EQ(p.invalidations, 0);

    // An outline clicked over the picture is still unsaved once the picture is closed.
    p.fileAnswers.push_back(PicturePath(8, 8));
    OnCommand(session, cmd::kOpenPicture);
    SetModified(session, false);
    OnLeftDown(session, 100, 100, false, false);
    OnLeftUp(session, 100, 100, false, false);
    OnLeftDown(session, 300, 200, false, false);
    OnLeftUp(session, 300, 200, false, false);
    ASSERT_TRUE(session.doc.modified);
    OnCommand(session, cmd::kClosePicture);
    EXPECT_FALSE(session.doc.picture);
    EXPECT_TRUE(session.doc.modified);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
    EXPECT_TRUE(session.doc.pictureLoaded);
    EXPECT_EQ(p.toolStates[cmd::kClosePicture], platform::ToolState::Indeterminate);
    p.messageBoxAnswers = {platform::kIdCancel};
    OnClose(session);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, "Do you want to save ?");
    EXPECT_FALSE(p.destroyed);

    // Nothing unsaved: closing the picture does not mark the drawing, and Exit asks nothing.
    p.messageBoxes.clear();
    p.fileAnswers.push_back(PicturePath(8, 8));
    OnCommand(session, cmd::kOpenPicture);
    SetModified(session, false);
    OnCommand(session, cmd::kClosePicture);
    EXPECT_FALSE(session.doc.picture);
    EXPECT_FALSE(session.doc.modified);
    OnClose(session);
    EXPECT_TRUE(p.messageBoxes.empty());
    EXPECT_TRUE(p.destroyed);
}

// A picture too large to load and trace is refused from its header's size, with that size
// in the box; the drawing and the former state stay as for an unreadable one.
TEST_F(PictureCommandsTest, PictureTooLargeIsRefusedWithItsSize) {
    p.fileAnswers.push_back(PicturePath(30, 20));
    OnCommand(session, cmd::kOpenPicture);
    SetModified(session, false);
    GivePoints(1, {{1000, 0}, {2000, 0}});
    bool decoded = false;
    p.decoder = [&decoded](const std::vector<unsigned char>&, platform::PictureRows& rows) {
        if (!rows.Begin(20000, 20000)) return false;  // as the header announces it
        decoded = true;
        return false;
    };
    p.fileAnswers.push_back(WriteFile("huge.gif", "GIF89a"));
    OnCommand(session, cmd::kOpenPicture);
    EXPECT_FALSE(decoded);
    EXPECT_FALSE(session.doc.picture) << "the former picture is no longer shown";
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, "Picture too large (20000 x 20000)");
    EXPECT_EQ(p.messageBoxes[0].style & 0xF0, platform::kMbIconExclamation);
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 2);
    EXPECT_FALSE(session.doc.modified);

    p.messageBoxes.clear();
    SetLanguage(session, Language::kFrench);
    p.fileAnswers.push_back(WriteFile("huge.gif", "GIF89a"));
    OnCommand(session, cmd::kOpenPicture);
    ASSERT_EQ(p.messageBoxes.size(), 1u);
    EXPECT_EQ(p.messageBoxes[0].body, "Image trop grande (20000 x 20000)");
}

}  // namespace
}  // namespace vf
