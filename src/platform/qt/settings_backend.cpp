// The settings store's backend, the system language and the per-user data folder.
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "platform/headless/paths.h"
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

// The same rule as the command-line program's, which has no Qt to ask.
std::string SystemLanguageName() {
    return headless::LanguageNameOf(
        {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

std::string UserDataFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = QDir::cleanPath(base + QStringLiteral("/voliform"));
    QDir().mkpath(folder);
    return qt::ToUtf8(folder);
}

}  // namespace platform
