/*
 * Describes the outline-tracing dialog as constant data: a template with French texts, and a short
 * list of English texts tied to the same controls by id.
 */
#include "resources/trace_all_dialog.h"

namespace res {
namespace {

using K = platform::ControlKind;

// The two labels need ids of their own, distinct from those in the header, so that the English
// list can address them.
constexpr int kListLabel = 1834;
constexpr int kNameLabel = 1835;

}  // namespace

// Built on the first call, then the same object is returned each time. The right margin is 7
// units: the list ends at 7 + 266 = 273 in a width of 280, as do the name field (80 + 193) and the
// Cancel button (223 + 50).
const platform::DialogTemplate& TraceAllDialog() {
    static const platform::DialogTemplate dialog{
        kTraceAllId,
        "Tracer tous les contours",
        "MS Sans Serif",
        8,
        280,
        186,
        platform::kDialogNoFlags,
        {
            {K::Static, kListLabel,
             "Contours de l'image, dans l'ordre de lecture (Espace ou double-clic : cocher)", 7, 6,
             266, 9},
            {K::ListBox, kTraceAllList, "", 7, 17, 266, 98,
             platform::kWantKeys | platform::kFixedPitch},
            {K::Button, kTraceAllTick, "&Cocher / décocher", 7, 118, 80, 14},
            {K::Static, kNameLabel, "&Nom des fichiers :", 7, 141, 70, 9},
            {K::Edit, kTraceAllName, "", 80, 139, 193, 12},
            {K::Static, kTraceAllFiles, "", 7, 154, 266, 9},
            {K::DefaultButton, kTraceAllOk, "OK", 168, 166, 50, 14},
            {K::Button, kTraceAllCancel, "Annuler", 223, 166, 50, 14},
        }};
    return dialog;
}

// OK reads the same in both languages, and the list, name field and file line start empty, so none
// of them has an entry.
std::span<const ControlText> TraceAllEnglishTexts() {
    static constexpr ControlText kTexts[] = {
        {kListLabel, "Outlines of the picture, in reading order (Space or double-click: tick)"},
        {kTraceAllTick, "&Tick / untick"},
        {kNameLabel, "&Name of the files:"},
        {kTraceAllCancel, "Cancel"},
    };
    return kTexts;
}

}  // namespace res
