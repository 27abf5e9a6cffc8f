/*
 * Lists the outlines found in the shown picture, lets the user tick those wanted and type a file
 * name, then has the ticked ones written. The command builds the list and a TraceAllState, and the
 * dialog's events work on that state while the modal run lasts. Each tick is part of a line's
 * text, so a change of tick rebuilds the list. Nothing is written while the dialog is open: Accept
 * checks the name and the ticks and ends with 1, and only then does the command call
 * WriteOutlines.
 */
#include "app/dialogs/trace_all_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands/trace_all_command.h"
#include "app/dialogs/english_texts.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/drawing_scale.h"
#include "platform/platform.h"
#include "resources/message_ids.h"
#include "resources/trace_all_dialog.h"

namespace vf {
namespace {

using platform::DialogHandle;

// Shared by the event handlers while the dialog is open. `ticked` runs parallel to `outlines`, so
// the two must keep the same length and order.
struct TraceAllState {
    // A reference to the command's local vector, which outlives the modal run.
    const std::vector<ListedOutline>& outlines;
    std::vector<bool> ticked;
    OutlineFiles files;  // the name as typed, once accepted
};

// "[x] 01  airfoil  500.0 x 62.3 mm  1 hole": in mm when the scale is known, else in
// picture pixels.
std::string OutlineLine(const Session& s, const ListedOutline& outline, bool ticked) {
    std::string size;
    if (IsKnown(s.doc.scale)) {
        size = FormatInCLocale("%.1f x %.1f mm", MillimetresOf(s.doc.scale, outline.modelWidth),
                               MillimetresOf(s.doc.scale, outline.modelHeight));
    } else {
        size = FormatInCLocale("%.0f x %.0f px", outline.width, outline.height);
    }
    std::string holes;
    // Zero holes leave the text empty. One hole has its own wording because the other format is a
    // plural with a number.
    if (outline.holes == 1) holes = Tr(s, "  1 trou", "  1 hole");
    if (outline.holes > 1)
        holes = FormatInCLocale(Tr(s, "  %d trous", "  %d holes"), outline.holes);
    // The words are padded to seven characters in both languages, so that what follows starts at
    // the same column in each line.
    const char* kind = outline.airfoil ? Tr(s, "profil ", "airfoil") : Tr(s, "couple ", "former ");
    return FormatInCLocale("%s %02d  %s  %s%s", ticked ? "[x]" : "[ ]", outline.number, kind,
                           size.c_str(), holes.c_str());
}

// Rebuilds the whole list from the state. The reset is followed by setting the selection again, so
// a caller passes the line that is to be selected afterwards.
void FillList(const Session& s, const TraceAllState& state, DialogHandle dialog, int selected) {
    std::vector<std::string> lines;
    lines.reserve(state.outlines.size());
    for (std::size_t i = 0; i < state.outlines.size(); ++i)
        lines.push_back(OutlineLine(s, state.outlines[i], state.ticked[i]));
    platform::ListBoxReset(dialog, res::kTraceAllList);
    platform::ListBoxAddStrings(dialog, res::kTraceAllList, lines);
    platform::ListBoxSetSelection(dialog, res::kTraceAllList, selected);
}

void ToggleSelected(const Session& s, TraceAllState& state, DialogHandle dialog) {
    const int selected = platform::ListBoxGetSelection(dialog, res::kTraceAllList);
    // Guards the index below: a negative or too large selection changes nothing.
    if (selected < 0 || selected >= static_cast<int>(state.ticked.size())) return;
    state.ticked[static_cast<std::size_t>(selected)] =
        !state.ticked[static_cast<std::size_t>(selected)];
    FillList(s, state, dialog, selected);
}

// Cuts spaces and tabs at both ends: "  wing " has its first letter at 2 and its last at 5, so 4
// characters are kept. A blank text must return early, because substr throws when given npos as
// its start.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Checks the name first, then the ticks, and shows one message at a time. The state gets the name
// only when both pass, so a refused OK leaves the dialog open with the former name in the state.
void Accept(const Session& s, TraceAllState& state, DialogHandle dialog) {
    const std::string name = Trimmed(platform::GetDlgItemText(dialog, res::kTraceAllName));
    if (!IsOutlinesName(name)) {
        ShowMessage(s, msg::kBadOutlinesName, name);
        platform::SetDlgItemFocus(dialog, res::kTraceAllName);
        return;
    }
    if (std::find(state.ticked.begin(), state.ticked.end(), true) == state.ticked.end()) {
        ShowMessage(s, msg::kNoOutlineTicked);
        return;
    }
    state.files.name = name;
    platform::EndDialog(dialog, 1);
}

void Open(const Session& s, const TraceAllState& state, DialogHandle dialog) {
    if (!IsFrench(s)) ShowEnglishTexts(dialog, "Trace all outlines", res::TraceAllEnglishTexts());
    // Selects the first line, so the tick button has a line to act on from the start.
    FillList(s, state, dialog, 0);
    platform::SetDlgItemText(dialog, res::kTraceAllName, state.files.name);
    // An empty folder is shown as ".", which keeps the sentence complete.
    platform::SetDlgItemText(
        dialog, res::kTraceAllFiles,
        FormatInCLocale(Tr(s, "Dans %s : NOM01.DAT pour un profil, NOM02.DXF pour un couple",
                           "In %s: NAME01.DAT for an airfoil, NAME02.DXF for a former"),
                        state.files.folder.empty() ? "." : state.files.folder.c_str()));
}

void Procedure(const Session& s, TraceAllState& state, DialogHandle dialog,
               const platform::DialogEvent& event) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open: Open(s, state, dialog); break;
        case Kind::Command:
            if (event.control == res::kTraceAllTick) ToggleSelected(s, state, dialog);
            if (event.control == res::kTraceAllOk) Accept(s, state, dialog);
            if (event.control == res::kTraceAllCancel) platform::EndDialog(dialog, 0);
            break;
        case Kind::DoubleClick:
            if (event.control == res::kTraceAllList) ToggleSelected(s, state, dialog);
            break;
        case Kind::KeyDown:
            // Space does the same as a double click or the tick button, but only when the key
            // event comes from the list, so a space typed in the name field changes no tick.
            if (event.control == res::kTraceAllList && event.code == platform::kKeySpace)
                ToggleSelected(s, state, dialog);
            break;
        case Kind::Close: platform::EndDialog(dialog, 0); break;
        default: break;
    }
}

}  // namespace

void TraceAllOutlinesCommand(Session& s) {
    if (!s.doc.picture) {
        ShowMessage(s, msg::kTraceAllNeedsPicture);
        return;
    }
    const std::vector<ListedOutline> outlines = ListShownOutlines(s);
    if (outlines.empty()) {
        ShowMessage(s, msg::kNoClosedLine);
        return;
    }
    // Every outline starts ticked, and the vector gets its length from `outlines`, which keeps the
    // two parallel.
    TraceAllState state{outlines, std::vector<bool>(outlines.size(), true), DefaultOutlineFiles(s)};
    const int result = platform::RunModalDialog(
        res::TraceAllDialog(), [&s, &state](DialogHandle dialog, const platform::DialogEvent& e) {
            Procedure(s, state, dialog, e);
        });
    // Cancel and the close box end with 0 and write nothing. The list passed here is the one the
    // dialog showed, so the ticks still match it by index.
    if (result == 1) WriteOutlines(s, outlines, state.ticked, state.files);
}

}  // namespace vf
