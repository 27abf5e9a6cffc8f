/*
 * Looks up numbered messages and menu labels in the resource tables and shows them in the
 * interface language. MessageText builds the body that ShowMessage puts in a box, while the
 * point-limit notice has its own fixed text. RelabelMenus sends its entries through SetMenuText,
 * where a failed entry does not stop the later ones.
 */
#include "app/messages.h"

#include <cstdio>

#include "app/language.h"
#include "model/drawing_store.h"
#include "resources/strings.h"

namespace vf {

std::string MessageText(const Session& s, int number, std::optional<std::string_view> detail) {
    const res::Message* entry = res::FindMessage(number);
    if (!entry) return "err # " + std::to_string(number);
    std::string body = IsFrench(s) ? entry->french : entry->english;
    // The body is held whole: a long path is never cut.
    if (entry->appendsDetail && detail) body += *detail;
    return body;
}

int ShowMessage(const Session& s, int number, std::optional<std::string_view> detail,
                unsigned style) {
    return platform::MessageBox(MessageText(s, number, detail), res::kProgramTitle,
                                style | platform::kMbOkCancel | platform::kMbIconExclamation);
}

int ShowPointLimitMessage() {
    char text[64];
    // With a 32-bit int the text takes at most 12 + 11 + 7 = 30 characters, well within the 64.
    std::snprintf(text, sizeof text, "Pas plus de %d points", kMaxPoints);
    platform::MessageBox(text, "Erreur", platform::kMbOk | platform::kMbIconExclamation);
    return 0;
}

void SetMenuText(const Session& /*s*/, const platform::MenuRef& ref, std::string_view text) {
    if (!platform::SetMenuItemText(ref, text)) {
        platform::MessageBox("VOLIFORM", "Erreur Texte Menu", platform::kMbOk);
    }
}

void RelabelMenus(const Session& s) {
    const int language = s.prefs.language;
    if (language != 1 && language != 2) return;
    for (const res::MenuText& entry : res::MenuTexts()) {
        const char* text = language == 1 ? entry.french : entry.english;
        // An entry with no text in this language keeps the label it has.
        if (text) SetMenuText(s, entry.ref, text);
    }
}

}  // namespace vf
