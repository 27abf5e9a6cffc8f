/*
 * Turns message numbers and notices into texts in the interface language and shows them as boxes.
 * An outcome's notices pass through ShowOutcome to ShowMessage or to one of the fixed French
 * boxes, while a writer's question comes back as a yes or no through WindowAsk. The menu texts
 * follow the same language setting.
 */
#include "app/session/messages.h"

#include <cstdio>

#include "app/session/language.h"
#include "model/drawing_store.h"
#include "resources/strings.h"

namespace vf {

// An unknown number still gives a text to show. A detail passed for an entry that takes none is
// dropped.
std::string MessageText(const Session& s, int number, std::optional<std::string_view> detail) {
    const res::Message* entry = res::FindMessage(number);
    if (!entry) return "err # " + std::to_string(number);
    const std::string body = IsFrench(s) ? entry->french : entry->english;
    if (!entry->appendsDetail || !detail) return body;
    // The body is held whole: a long path is never cut.
    return FillMessage(body, *detail);
}

// Copies the body piece by piece and puts the next tab-separated field at each place. The search
// runs over the body alone, so a percent sign inside a detail is copied as it is. With fewer
// fields than places the rest stay empty: "(%d x %d)" with "10" gives "(10 x )".
std::string FillMessage(std::string_view body, std::string_view detail) {
    std::string text;
    std::size_t from = 0;
    bool filled = false;
    for (std::size_t at = body.find('%'); at != std::string_view::npos && at + 1 < body.size();
         at = body.find('%', from)) {
        // Another percent sign is ordinary text and is kept: in "100% of %s" the search goes on
        // just after the first one. A doubled sign is no escape.
        if (body[at + 1] != 's' && body[at + 1] != 'd') {
            text.append(body.substr(from, at + 1 - from));
            from = at + 1;
            continue;
        }
        text.append(body.substr(from, at - from));
        const std::size_t tab = detail.find('\t');
        text.append(detail.substr(0, tab));
        detail = tab == std::string_view::npos ? std::string_view{} : detail.substr(tab + 1);
        from = at + 2;
        filled = true;
    }
    text.append(body.substr(from));
    // Appended when the body had no place at all; fields left over after the last place are
    // dropped.
    if (!filled) text.append(detail);
    return text;
}

int ShowMessage(const Session& s, int number, std::optional<std::string_view> detail,
                unsigned style) {
    // The styles are joined bit by bit, so the caller's buttons must include the OK and Cancel
    // bits: with the Win32 values, 1 | 3 is still 3, Yes, No and Cancel.
    return platform::MessageBox(MessageText(s, number, detail), res::kProgramTitle,
                                style | platform::kMbOkCancel | platform::kMbIconExclamation);
}

int ShowPointLimitMessage() {
    char text[64];
    std::snprintf(text, sizeof text, "Pas plus de %d points", kMaxPoints);
    platform::MessageBox(text, "Erreur", platform::kMbOk | platform::kMbIconExclamation);
    return 0;
}

namespace {

void ShowPointCount(const char* title, int count) {
    char text[48];
    std::snprintf(text, sizeof text, "Nombre de points : %d", count);
    platform::MessageBox(text, title, platform::kMbOk | platform::kMbIconExclamation);
}

}  // namespace

bool ShowOutcome(const Session& s, const Outcome& outcome) {
    for (const Notice& notice : outcome.notices) {
        switch (notice.kind) {
            case Notice::Kind::kMessage: ShowMessage(s, notice.number, notice.detail); break;
            case Notice::Kind::kPointLimit: ShowPointLimitMessage(); break;
            case Notice::Kind::kPointCount: ShowPointCount("Test", notice.count); break;
            case Notice::Kind::kPointsOverLimit:
                ShowPointCount("Nombre de points > 6000", notice.count);
                break;
        }
    }
    // The result comes from the status alone: work done with notices still returns true, and the
    // buttons pressed in the boxes do not count.
    return outcome.Done();
}

bool AskInWindow(const Session& s, const Notice& question) {
    return ShowMessage(s, question.number, question.detail, platform::kMbYesNoCancel) ==
           platform::kIdYes;
}

Ask WindowAsk(const Session& s) {
    // Holds the session by reference, so the hook must not outlive it.
    return [&s](const Notice& question) { return AskInWindow(s, question); };
}

void SetMenuText(const Session& /*s*/, const platform::MenuRef& ref, std::string_view text) {
    if (!platform::SetMenuItemText(ref, text)) {
        platform::MessageBox("VOLIFORM", "Erreur Texte Menu", platform::kMbOk);
    }
}

void RelabelMenus(const Session& s) {
    for (const res::MenuText& entry : res::MenuTexts()) {
        const char* text = s.prefs.language == Language::kFrench ? entry.french : entry.english;
        // An entry without a text in this language keeps the one it has.
        if (text) SetMenuText(s, entry.ref, text);
    }
}

}  // namespace vf
