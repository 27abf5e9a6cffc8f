// Message boxes, sounds and the standard file, colour and folder choosers.
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/headless.h"
#include "platform/qt/main_window.h"
#include "platform/qt/text.h"
#include "render/surface.h"

namespace platform {
namespace {

struct BoxButton {
    QMessageBox::StandardButton button;
    int id;
};

// The buttons of the low four style bits, in their order on the box.
std::vector<BoxButton> ButtonsOf(unsigned style) {
    constexpr int kIdAbort = 3, kIdRetry = 4, kIdIgnore = 5;
    switch (style & 0xFu) {
        case kMbOkCancel: return {{QMessageBox::Ok, kIdOk}, {QMessageBox::Cancel, kIdCancel}};
        case 0x2:
            return {{QMessageBox::Abort, kIdAbort},
                    {QMessageBox::Retry, kIdRetry},
                    {QMessageBox::Ignore, kIdIgnore}};
        case kMbYesNoCancel:
            return {{QMessageBox::Yes, kIdYes},
                    {QMessageBox::No, kIdNo},
                    {QMessageBox::Cancel, kIdCancel}};
        case 0x4: return {{QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}};
        case 0x5: return {{QMessageBox::Retry, kIdRetry}, {QMessageBox::Cancel, kIdCancel}};
        default: return {{QMessageBox::Ok, kIdOk}};
    }
}

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & 0xF0u) {
        case kMbIconHand: return QMessageBox::Critical;
        case kMbIconQuestion: return QMessageBox::Question;
        case kMbIconExclamation: return QMessageBox::Warning;
        case kMbIconAsterisk: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QString Patterns(const FileFilter& filter) {
    return qt::ToQString(filter.pattern).replace(u';', u' ').simplified();
}

// "DAT (*.DAT)" with "*.dat" is shown as it is: its brackets already name the pattern,
// and the file list matches without regard to case. Otherwise the patterns are appended.
QString FilterName(const FileFilter& filter) {
    const QString description = qt::ToQString(filter.description).trimmed();
    const QString patterns = Patterns(filter);
    if (description.isEmpty()) return patterns;
    const qsizetype open = description.lastIndexOf(u'(');
    if (description.endsWith(u')') && open >= 0) {
        const QString named = description.mid(open + 1, description.size() - open - 2).simplified();
        if (named.compare(patterns, Qt::CaseInsensitive) == 0) return description;
    }
    return description + QStringLiteral(" (") + patterns + u')';
}

bool IsPattern(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

bool RunFileDialog(FileDialogRequest& request, bool save) {
    QFileDialog dialog(qt::DialogOwner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks nothing before replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (!request.title.empty()) dialog.setWindowTitle(qt::ToQString(request.title));

    // The initial text: a name, a pattern, or a folder followed by either.
    const QString initial = qt::ToQString(request.fileName);
    const qsizetype slash = initial.lastIndexOf(u'/');
    QString folder = slash >= 0 ? initial.left(std::max<qsizetype>(slash, 1)) : QString();
    const QString name = initial.mid(slash + 1);
    if (folder.isEmpty()) folder = qt::ToQString(request.initialFolder);
    if (!folder.isEmpty() && QDir(folder).exists()) dialog.setDirectory(folder);

    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << FilterName(filter);
    QString selected = filters.isEmpty() ? QString() : filters.front();
    if (IsPattern(name)) {
        // The pattern chooses the filter that names it, or becomes a filter of its own.
        bool found = false;
        for (std::size_t i = 0; i < request.filters.size() && !found; ++i) {
            const QStringList patterns =
                Patterns(request.filters[i]).split(u' ', Qt::SkipEmptyParts);
            if (patterns.contains(name, Qt::CaseInsensitive)) {
                selected = filters[static_cast<qsizetype>(i)];
                found = true;
            }
        }
        if (!found) {
            filters.prepend(name);
            selected = name;
        }
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(selected);
    }
    if (!IsPattern(name) && !name.isEmpty()) dialog.selectFile(name);
    if (save && !request.defaultExtension.empty()) {
        dialog.setDefaultSuffix(qt::ToQString(request.defaultExtension));
    }

    if (qt::ExecModal(dialog) != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return false;
    request.fileName = qt::ToUtf8(chosen.front());
    request.fileTitle = qt::ToUtf8(QFileInfo(chosen.front()).fileName());
    return true;
}

}  // namespace

int MessageBox(std::string_view body, std::string_view title, unsigned style) {
    if (qt::IsHeadless()) return qt::HeadlessAnswer(style);
    // No owner window, as the callers ask; the box is modal for the whole program.
    QMessageBox box;
    box.setWindowTitle(qt::ToQString(title));
    box.setText(qt::ToQString(body));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconOf(style));
    const std::vector<BoxButton> buttons = ButtonsOf(style);
    std::vector<std::pair<QAbstractButton*, int>> ids;
    for (const BoxButton& b : buttons) ids.emplace_back(box.addButton(b.button), b.id);
    box.setDefaultButton(static_cast<QPushButton*>(ids.front().first));
    // Escape answers Cancel where there is one, and OK on a box with OK alone.
    for (const auto& [button, id] : ids) {
        if (id == kIdCancel || (ids.size() == 1 && id == kIdOk)) box.setEscapeButton(button);
    }
    qt::ExecModal(box);
    for (const auto& [button, id] : ids) {
        if (button == box.clickedButton()) return id;
    }
    return ids.size() == 1 ? ids.front().second : kIdCancel;
}

void MessageBeep(unsigned) {
    if (!qt::IsHeadless()) QApplication::beep();
}

// Headless, no chooser is shown: each answers as cancelled.
bool GetOpenFileName(FileDialogRequest& request) {
    return !qt::IsHeadless() && RunFileDialog(request, false);
}
bool GetSaveFileName(FileDialogRequest& request) {
    return !qt::IsHeadless() && RunFileDialog(request, true);
}

// The program's 16 custom colours, black at start and kept for the run. Qt keeps one set
// for every program of the user, saved between runs: the program's set takes its place
// while a chooser is open, and the user's set is put back before Qt saves it.
class CustomColours {
  public:
    CustomColours() {
        for (int i = 0; i < kCount; ++i) {
            saved_[i] = QColorDialog::customColor(i);
            QColorDialog::setCustomColor(i, Colours()[i]);
        }
    }
    ~CustomColours() {
        for (int i = 0; i < kCount; ++i) {
            Colours()[i] = QColorDialog::customColor(i);
            QColorDialog::setCustomColor(i, saved_[i]);
        }
    }
    CustomColours(const CustomColours&) = delete;
    CustomColours& operator=(const CustomColours&) = delete;

  private:
    static constexpr int kCount = 16;
    static std::array<QColor, kCount>& Colours() {
        static std::array<QColor, kCount> colours = [] {
            std::array<QColor, kCount> black;
            black.fill(QColor(0, 0, 0));
            return black;
        }();
        return colours;
    }
    std::array<QColor, kCount> saved_;
};

bool ChooseColour(std::uint32_t& colour) {
    if (qt::IsHeadless()) return false;
    QColorDialog dialog(QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
    // Made after the chooser, so gone before it: the chooser, when it goes, saves the
    // user's set, not the program's. The chooser shows the set as it is when it paints.
    const CustomColours custom;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (qt::ExecModal(dialog) != QDialog::Accepted) return false;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return false;
    colour = vf::Rgb(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

bool BrowseForFolder(std::string& folder) {
    if (qt::IsHeadless()) return false;
    QFileDialog dialog(qt::DialogOwner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    const QString start = qt::ToQString(folder);
    dialog.setDirectory(!start.isEmpty() && QDir(start).exists() ? start : QDir::homePath());
    if (qt::ExecModal(dialog) != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return false;
    folder = qt::ToUtf8(QDir::cleanPath(chosen.front()));
    return true;
}

}  // namespace platform
