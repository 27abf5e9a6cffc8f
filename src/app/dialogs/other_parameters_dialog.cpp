// Dialog 108: the default folder, the point sound and the interface language.
#include <string>

#include "app/commands/file_commands.h"
#include "app/commands/readout.h"
#include "app/dialogs/english_texts.h"
#include "app/dialogs/parameters_dialogs.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "platform/platform.h"
#include "resources/message_ids.h"
#include "resources/parameters_dialogs.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

using platform::DialogHandle;

// The store gives back values shorter than its reading capacity only: a longer folder
// would be stored and never read.
constexpr std::size_t kLongestFolder = kSettingCapacity - 1;

// The sound radios in the order of the sounds.
constexpr int kSoundRadios[] = {res::kNoSound,          res::kSoundBeep, res::kSoundAsterisk,
                                res::kSoundExclamation, res::kSoundHand, res::kSoundOk,
                                res::kSoundQuestion};

int RadioOfSound(PointSound sound) { return kSoundRadios[static_cast<int>(sound)]; }

// The checked sound radio's sound; the simple beep when none is checked.
PointSound CheckedSound(DialogHandle dialog) {
    for (int choice = 0; choice <= 6; ++choice) {
        if (platform::IsDlgButtonChecked(dialog, kSoundRadios[choice])) {
            return static_cast<PointSound>(choice);
        }
    }
    return PointSound::kBeep;
}

void Open(const Session& s, DialogHandle dialog) {
    platform::SetDlgItemText(dialog, res::kFolderEdit, DefaultFolder());
    // The radio shows the language in use, which may differ from the stored one.
    if (s.prefs.language != Language::kFrench) {
        ShowEnglishTexts(dialog, "Other parameters", res::OtherParametersEnglishTexts());
        platform::CheckRadioButton(dialog, res::kFrench, res::kEnglish, res::kEnglish);
    } else {
        platform::CheckRadioButton(dialog, res::kFrench, res::kEnglish, res::kFrench);
    }
    platform::CheckRadioButton(dialog, res::kNoSound, res::kSoundQuestion,
                               RadioOfSound(s.prefs.sound));
}

void Search(DialogHandle dialog) {
    std::string folder = platform::GetDlgItemText(dialog, res::kFolderEdit);
    if (platform::BrowseForFolder(folder)) {
        platform::SetDlgItemText(dialog, res::kFolderEdit, folder);
    }
}

void Ok(Session& s, DialogHandle dialog) {
    const std::string folder = platform::GetDlgItemText(dialog, res::kFolderEdit);
    if (folder.size() > kLongestFolder) {
        // Nothing is stored: the dialog stays for a shorter folder, or CANCEL.
        ShowMessage(s, msg::kFolderTooLong, folder);
        platform::SetDlgItemFocus(dialog, res::kFolderEdit);
        return;
    }
    WriteSetting(settings::kDefaultFolder, folder);
    if (platform::IsDlgButtonChecked(dialog, res::kFrench)) {
        WriteSetting(settings::kLanguage, "1");
        SetLanguage(s, Language::kFrench);
    } else if (platform::IsDlgButtonChecked(dialog, res::kEnglish)) {
        WriteSetting(settings::kLanguage, "2");
        SetLanguage(s, Language::kEnglish);
    }
    const PointSound sound = CheckedSound(dialog);
    WriteSettingInt(settings::kSound, static_cast<int>(sound));
    SetPointSound(s, sound);
    platform::EndDialog(dialog, 1);
}

void Command(Session& s, DialogHandle dialog, int control) {
    switch (control) {
        case res::kFolderSearch: Search(dialog); break;
        case res::kSoundTest: {
            // Taken at once, without storing: CANCEL afterwards keeps it for this run.
            const PointSound sound = CheckedSound(dialog);
            SetPointSound(s, sound);
            PlayPointSound(sound);
            break;
        }
        case res::kOtherOk: Ok(s, dialog); break;
        case res::kOtherCancel: platform::EndDialog(dialog, 1); break;
        default: break;
    }
}

void Procedure(Session& s, DialogHandle dialog, const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, dialog); break;
        case Kind::Command: Command(s, dialog, event.control); break;
        // No close box; Escape is CANCEL.
        case Kind::Close: platform::EndDialog(dialog, 1); break;
        default: break;
    }
}

}  // namespace

void OtherParametersDialog(Session& s) {
    platform::RunModalDialog(res::OtherParametersDialog(),
                             [&s](DialogHandle dialog, const platform::DialogEvent& event) {
                                 Procedure(s, dialog, event);
                             });
}

}  // namespace vf
