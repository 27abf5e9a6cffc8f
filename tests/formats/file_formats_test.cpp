// The one table of file types: which format an extension names, and the file each reader
// and writer makes of the name the user chose.
#include "formats/file_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/file_fixture.h"

namespace vf {
namespace {

TEST(FileFormatsTest, AnExtensionNamesItsFormatInAnyLetterCase) {
    struct Case {
        const char* path;
        const FileFormat* format;
    } cases[] = {
        {"naca.DAT", &FormatById(FormatId::kDat)},  // an airfoil before a Visuaero profile
        {"/w/e387.koo", &FormatById(FormatId::kKoo)},
        {"both.Vfm", &FormatById(FormatId::kProject)},
        {"rib.v2.DXF", &FormatById(FormatId::kDxf)},
        {"rib.plt", &FormatById(FormatId::kHpgl)},
        {"root.wNg", &FormatById(FormatId::kWng)},
        {"plane.WRL", &FormatById(FormatId::kVrml)},
        {"profiles.dat/naca", nullptr},  // the dot of a folder is no extension
        {"naca", nullptr},
        {"naca.", nullptr},
        {"notes.txt", nullptr},
        {"NACA.DAT\xC3\x89", nullptr},  // a letter beyond ASCII is kept as it is
    };
    for (const Case& c : cases) EXPECT_EQ(FormatOfPath(c.path), c.format) << c.path;
    EXPECT_EQ(LowerExtension("/w/SCAN.JPEG"), "jpeg");
    EXPECT_TRUE(IsPictureExtension(LowerExtension("/w/SCAN.JPEG")));
    EXPECT_FALSE(IsPictureExtension("dat"));
}

TEST(FileFormatsTest, EachWriterNamesItsFileByItsRule) {
    struct Case {
        FormatId format;
        const char* chosen;
        const char* written;
    } cases[] = {
        // From the first dot of the file name, the folder's dots aside.
        {FormatId::kDat, "/w/naca.4412.dat", "/w/naca.DAT"},
        {FormatId::kDat, "/w.old/plain", "/w.old/plain.DAT"},
        {FormatId::kDxf, "rib.v2.dxf", "rib.DXF"},
        // The last three characters, whatever they were.
        {FormatId::kProject, "TEMP0003.Dat", "TEMP0003.VFM"},
        {FormatId::kWng, "/w/root.wng", "/w/root.WNG"},
        {FormatId::kWng, "/w/ab", "/w/WNG"},  // a short name is replaced whole
        // Not written: the name as chosen.
        {FormatId::kKoo, "e387.koo", "e387.koo"},
        {FormatId::kHpgl, "rib.plt", "rib.plt"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileToWrite(c.format, c.chosen), c.written) << c.chosen;
}

class FileToReadTest : public FileTest {};

// The reader asks for its own spelling and finds the file in any letter case.
TEST_F(FileToReadTest, TheReadRuleFindsTheFileInAnyLetterCase) {
    Write("wing.dxf", "");
    Write("wing.WNG", "");
    EXPECT_EQ(FileToRead(FormatId::kDxf, Path("wing.dxf")), Path("wing.dxf"));
    EXPECT_EQ(FileToRead(FormatId::kDxf, Path("wing.txt")), Path("wing.dxf"));
    EXPECT_EQ(FileToRead(FormatId::kWng, Path("wing.wng")), Path("wing.WNG"));
    EXPECT_EQ(FileToRead(FormatId::kProject, Path("wing.bak")), Path("wing.VFM")) << "none there";
}

}  // namespace
}  // namespace vf
