// The settings store's backend, the system language and the per-user data folder.
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/qt/headless.h"
#include "platform/qt/text.h"

namespace platform {
namespace {

// ~/.config/Voliform/parameters.conf; a new object each time so that a change of the
// settings path (the tests make one) is always followed.
QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Voliform"),
                     QStringLiteral("parameters"));
}

// Keys of the top level only: a value name never contains a group.
QString FindKey(const QSettings& store, const QString& name) {
    if (store.contains(name)) return name;
    for (const QString& key : store.childKeys()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) return key;
    }
    return {};
}

// Values are texts; a hand-edited "a, b" reads back as a list and is joined again.
std::string AsText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return qt::ToUtf8(value.toStringList().join(QStringLiteral(", ")));
    }
    return value.canConvert<QString>() ? qt::ToUtf8(value.toString()) : std::string();
}

}  // namespace

bool ReadStoredValue(std::string_view name, std::string& value) {
    // A headless run neither reads nor writes the user's settings: its own stay in memory.
    if (qt::IsHeadless()) return qt::ReadHeadlessValue(name, value);
    const QSettings store = Store();
    const QString key = FindKey(store, qt::ToQString(name));
    if (key.isEmpty()) return false;
    value = AsText(store.value(key));
    return true;
}

void WriteStoredValue(std::string_view name, std::string_view value) {
    if (qt::IsHeadless()) {
        qt::WriteHeadlessValue(name, value);
        return;
    }
    QSettings store = Store();
    const QString wanted = qt::ToQString(name);
    // One value per name whatever its letter case: the new spelling replaces the old.
    for (const QString& key : store.childKeys()) {
        if (key.compare(wanted, Qt::CaseInsensitive) == 0) store.remove(key);
    }
    store.setValue(wanted, qt::ToQString(value));
    store.sync();
}

std::string SystemLanguageName() {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(variable);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // "fr", "fr_CA.UTF-8", "fr.UTF-8", "fr@euro": the language is what precedes _ . @
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    struct Name {
        const char* code;
        const char* english;
    };
    constexpr Name kNames[] = {{"fr", "French"},  {"de", "German"}, {"es", "Spanish"},
                               {"it", "Italian"}, {"nl", "Dutch"},  {"pt", "Portuguese"}};
    for (const Name& n : kNames) {
        if (language == n.code) return n.english;
    }
    return "English";
}

std::string UserDataFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = QDir::cleanPath(base + QStringLiteral("/voliform"));
    QDir().mkpath(folder);
    return qt::ToUtf8(folder);
}

}  // namespace platform
