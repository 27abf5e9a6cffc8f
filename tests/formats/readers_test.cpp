// What the three text readers share, as the user meets it: which file of several spellings
// is read, and how a file too large to read is refused.
#include <unistd.h>

#include "app/commands/file_readers.h"
#include "app/session/frame.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "formats/file_fixture.h"
#include "formats/text_file.h"

namespace vf {
namespace {

struct Reader {
    const char* what;
    const char* lower;  // extension as the user may have typed it
    const char* upper;  // extension the reader asks for
    std::string (*text)(int points);
    void (*read)(Session& s, const std::string& path);
};

std::string DatText(int points) {
    std::string text;
    for (int k = 0; k < points; ++k) text += "0.5 0.0\n";
    return text;
}
std::string KooText(int points) {
    std::string text = "100 0\n";
    for (int k = 1; k < points; ++k) text += "50 0\n";
    return text;
}
std::string VfmText(int points) {
    std::string text;
    for (int k = 0; k < points; ++k) text += "ECRAN1 5 5\n";
    return text;
}

const Reader kReaders[] = {
    {"DAT", "dat", "DAT", DatText,
     [](Session& s, const std::string& path) { ShowOutcome(s, ReadDat(s, path, 800)); }},
    {"KOO", "koo", "KOO", KooText,
     [](Session& s, const std::string& path) {
         ShowOutcome(s, ReadPercentProfile(s, path, 800, FormatId::kKoo));
     }},
    {"Visuaero", "dat", "DAT", KooText,
     [](Session& s, const std::string& path) {
         ShowOutcome(s, ReadPercentProfile(s, path, 800, FormatId::kVisuaero));
     }},
    {"VFM", "vfm", "VFM", VfmText,
     [](Session& s, const std::string& path) { ShowOutcome(s, ReadProject(s, path)); }},
};

class ReadersTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        SetClientSize(session, 800, 600);
        SetLanguage(session, Language::kEnglish);
    }
};

// foil.dat and foil.DAT side by side (told apart by their number of points): each reader
// reads the one the user picked.
TEST_F(ReadersTest, ThePickedSpellingIsRead) {
    for (const Reader& r : kReaders) {
        const std::string lower = std::string("foil.") + r.lower;
        const std::string upper = std::string("foil.") + r.upper;
        Write(lower, r.text(2));
        Write(upper, r.text(3));
        r.read(session, Path(lower));
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 2) << r.what << ": " << lower;
        r.read(session, Path(upper));
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 3) << r.what << ": " << upper;
        // Only the other spelling: the reader finds it as before.
        std::filesystem::remove(Path(upper));
        r.read(session, Path(upper));
        EXPECT_EQ(DrawingNumber(session.store, 1).count, 2)
            << r.what << ": " << upper << " missing";
        std::filesystem::remove(Path(lower));
    }
    EXPECT_TRUE(scripted::Platform().messageBoxes.empty());
}

TEST_F(ReadersTest, TooLargeFilesAreRefusedUnread) {
    for (const Reader& r : kReaders) {
        scripted::Platform().messageBoxes.clear();
        Load(1, {{5, 5}});
        const std::string name = std::string("huge.") + r.lower;
        Write(name, r.text(2));
        ASSERT_EQ(::truncate(Path(name).c_str(), kMaxTextFileBytes + 1), 0);
        r.read(session, Path(name));
        ASSERT_EQ(scripted::Platform().messageBoxes.size(), 1u) << r.what;
        EXPECT_EQ(scripted::LastMessageBox().body, "File too large (over 64 MB): " + Path(name))
            << r.what;
        EXPECT_EQ(PointsOf(1), (std::vector<ModelPoint>{{5, 5}})) << r.what;
        EXPECT_FALSE(Exists("hugeC.DAT")) << r.what;
    }
    SetLanguage(session, Language::kFrench);
    kReaders[0].read(session, Path("huge.dat"));
    EXPECT_EQ(scripted::LastMessageBox().body,
              "Fichier trop grand (plus de 64 Mo) : " + Path("huge.dat"));
}

}  // namespace
}  // namespace vf
