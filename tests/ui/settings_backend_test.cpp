// The settings backend over QSettings, the system language and the data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdlib>

#include "settings/settings_store.h"
#include "ui/ui_support.h"

namespace {

// Returns "<absent>" when the name has no stored value, so a missing entry and a stored empty text
// compare as different results.
std::string Read(const char* name) {
    std::string value;
    return platform::ReadStoredValue(name, value) ? value : "<absent>";
}

TEST(SettingsBackend, NamesMatchWithoutRegardToCaseAndKeepOneValue) {
    ui::IsolatedSettings settings;
    EXPECT_EQ(Read("Son"), "<absent>");
    platform::WriteStoredValue("Son", "3");
    EXPECT_EQ(Read("SON"), "3");
    // The fallback is 1, so getting 3 shows the stored text was found and converted.
    EXPECT_EQ(vf::ReadSettingInt("SON", 1), 3);
    platform::WriteStoredValue("SON", "4");
    EXPECT_EQ(Read("son"), "4");
    // One entry in the file, under the last spelling written.
    const QSettings file(settings.FilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.childKeys(), QStringList{"SON"});
    EXPECT_EQ(file.value("SON").toString(), "4");
}

TEST(SettingsBackend, TextsComeBackAsWritten) {
    ui::IsolatedSettings settings;
    // The empty text must come back as "" and not as "<absent>". Comma, equals sign and semicolon
    // have a meaning of their own in an INI file, so they must survive the round trip.
    for (const char* text : {"", "11711154", "-5", "/home/user/Profils été", "a, b", "x=y;z #1"}) {
        SCOPED_TRACE(text);
        platform::WriteStoredValue("REP_INSTALL", text);
        EXPECT_EQ(Read("REP_INSTALL"), text);
    }
}

TEST(SettingsBackend, HandEditedFileWithGarbageReadsWithoutHarm) {
    ui::IsolatedSettings settings;
    // Opening a QFile for writing does not create missing folders, and the temporary folder starts
    // out empty.
    QDir().mkpath(QFileInfo(settings.FilePath()).path());
    QFile file(settings.FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[General]\nTips=1, 2\nLangue=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10garbage)\n"
        "garbage line without equals\n\xff\xfe\x01=\x02\ntaille_croix=7\n"
        "[Other]\nSUPPR=0\n");
    // Closing flushes the buffered bytes, so the reads below see the whole file.
    file.close();
    std::string value;
    EXPECT_TRUE(platform::ReadStoredValue("Tips", value));
    // QSettings splits an unquoted comma value into a list; the backend must hand it back as one
    // text.
    EXPECT_EQ(value, "1, 2");
    platform::ReadStoredValue("Langue", value);  // whatever it holds, no crash
    EXPECT_EQ(Read("Taille_Croix"), "7");
    EXPECT_EQ(Read("SUPPR"), "<absent>");  // another group is not the program's
    platform::WriteStoredValue("Tips", "0");
    EXPECT_EQ(Read("Tips"), "0");
}

TEST(SystemLanguage, FromTheFirstLocaleVariableThatIsSet) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // The first variable that is not empty decides, in the order LC_ALL, LC_MESSAGES, LANG: "C" in
    // LC_ALL gives English although both others say fr_FR. The language code must match whole, so
    // "fri_NL" is not French.
    const Case cases[] = {
        {"", "", "fr_FR.UTF-8", "French"},      {"", "", "fr", "French"},
        {"", "", "fr.UTF-8", "French"},         {"", "", "fr@euro", "French"},
        {"", "fr_CA", "en_GB.UTF-8", "French"}, {"C", "fr_FR", "fr_FR", "English"},
        {"", "", "fri_NL", "English"},          {"", "", "", "English"},
        {"de_DE.UTF-8", "", "", "German"},
    };
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.all) + "|" + c.messages + "|" + c.lang);
        qputenv("LC_ALL", c.all);
        qputenv("LC_MESSAGES", c.messages);
        qputenv("LANG", c.lang);
        // EXPECT rather than ASSERT, so a failing case still reaches the restoring below.
        EXPECT_EQ(platform::SystemLanguageName(), c.expected);
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
}

TEST(UserData, FolderIsCreatedUnderTheDataHome) {
    ui::IsolatedSettings settings;
    // Read after `settings` is built, since its constructor redirects this variable.
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    const std::string folder = platform::UserDataFolder();
    EXPECT_EQ(folder, (home + "/voliform").toStdString());
    EXPECT_NE(folder.back(), '/');
    // IsolatedSettings only names the data folder, so its existence here comes from the
    // UserDataFolder call.
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
}

}  // namespace
