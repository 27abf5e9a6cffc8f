/*
 * Builds, on first request, the constant description of the hot-wire dialog and hands out a
 * reference to it. The data is a flat list of controls: two groups side by side, then a summary
 * line and three buttons. Nothing here creates a window or reads a field. The band from y 170 to
 * 266 is left free of controls, because the preview is painted there from the kWirePreview
 * position and size in the header.
 */
#include "resources/hot_wire_dialog.h"

namespace res {

using platform::ControlKind;

namespace {

// A label and its edit on one row of a group.
constexpr int kRow = 13;

}  // namespace

// Row n of a group has its label at y 14 + n * kRow and its edit one unit higher. The lead-in is
// row 9, so its label is at 131 and its edit at 130. The group frames end at y 166: row 10 has its
// edit from 143 to 154, and a row 11 would reach 167 and cross the frame.
const platform::DialogTemplate& HotWireDialog() {
    using K = ControlKind;
    using platform::kGroup;
    // Label identifiers are kWireFirstLabel plus the place of the field, 0 to 14, so a field
    // inserted in the middle renumbers the labels after it. The on and off commands share label
    // 11, and the radio buttons have none. kGroup on kWireInverseTime keeps the feed mode apart
    // from the axes; without it the four machine radio buttons would form one group with a single
    // choice.
    static const platform::DialogTemplate dialog{
        kHotWireDialogId,
        "Découpe au fil chaud",
        "MS Sans Serif",
        8,
        330,
        300,
        platform::kDialogNoFlags,
        {
            {K::GroupBox, kWirePanelGroup, "Panneau (Dessin n°1 emplanture, n°2 saumon)", 4, 2, 158,
             164},
            {K::Static, kWireFirstLabel + 0, "Corde d'emplanture (mm)", 10, 14, 90, 9},
            {K::Edit, kWireRootChord, "", 104, 13, 52, 11},
            {K::Static, kWireFirstLabel + 1, "Corde de saumon (mm)", 10, 14 + kRow, 90, 9},
            {K::Edit, kWireTipChord, "", 104, 13 + kRow, 52, 11},
            {K::Static, kWireFirstLabel + 2, "Envergure (mm)", 10, 14 + 2 * kRow, 90, 9},
            {K::Edit, kWireSpan, "", 104, 13 + 2 * kRow, 52, 11},
            {K::Static, kWireFirstLabel + 3, "Flèche (mm)", 10, 14 + 3 * kRow, 90, 9},
            {K::Edit, kWireSweep, "", 104, 13 + 3 * kRow, 52, 11},
            {K::Static, kWireFirstLabel + 4, "Vrillage (°)", 10, 14 + 4 * kRow, 90, 9},
            {K::Edit, kWireWashout, "", 104, 13 + 4 * kRow, 52, 11},
            {K::Static, kWireFirstLabel + 5, "Pivot (% de corde)", 10, 14 + 5 * kRow, 90, 9},
            {K::Edit, kWirePivot, "", 104, 13 + 5 * kRow, 52, 11},
            {K::RadioButton, kWireLeftPanel, "Panneau gauche", 10, 14 + 6 * kRow, 70, 10, kGroup},
            {K::RadioButton, kWireRightPanel, "Panneau droit", 84, 14 + 6 * kRow, 70, 10},

            {K::GroupBox, kWireMachineGroup, "Machine", 166, 2, 160, 164},
            {K::Static, kWireFirstLabel + 6, "Écart des tours (mm)", 172, 14, 92, 9},
            {K::Edit, kWireTowers, "", 268, 13, 52, 11},
            {K::Static, kWireFirstLabel + 7, "Tour - emplanture (mm)", 172, 14 + kRow, 92, 9},
            {K::Edit, kWireRootGap, "", 268, 13 + kRow, 52, 11},
            {K::Static, kWireFirstLabel + 8, "Saignée (mm)", 172, 14 + 2 * kRow, 92, 9},
            {K::Edit, kWireKerf, "", 268, 13 + 2 * kRow, 52, 11},
            {K::Static, kWireFirstLabel + 9, "Saignée au saumon (mm)", 172, 14 + 3 * kRow, 92, 9},
            {K::Edit, kWireTipKerf, "", 268, 13 + 3 * kRow, 52, 11},
            {K::Static, kWireFirstLabel + 10, "Vitesse (mm/min)", 172, 14 + 4 * kRow, 92, 9},
            {K::Edit, kWireFeed, "", 268, 13 + 4 * kRow, 52, 11},
            {K::RadioButton, kWireAxesXYUV, "XYUV", 172, 14 + 5 * kRow, 60, 10, kGroup},
            {K::RadioButton, kWireAxesXYZA, "XYZA", 236, 14 + 5 * kRow, 60, 10},
            {K::RadioButton, kWireInverseTime, "Temps inverse (G93)", 172, 14 + 6 * kRow, 80, 10,
             kGroup},
            {K::RadioButton, kWirePerMinute, "Par minute (G94)", 254, 14 + 6 * kRow, 70, 10},
            {K::Static, kWireFirstLabel + 11, "Fil en marche / arrêt", 172, 14 + 7 * kRow, 92, 9},
            {K::Edit, kWireOn, "", 268, 13 + 7 * kRow, 25, 11},
            {K::Edit, kWireOff, "", 295, 13 + 7 * kRow, 25, 11},
            {K::Static, kWireFirstLabel + 12, "Préchauffage (s)", 172, 14 + 8 * kRow, 92, 9},
            {K::Edit, kWirePreheat, "", 268, 13 + 8 * kRow, 52, 11},
            {K::Static, kWireFirstLabel + 13, "Entrée (mm)", 172, 14 + 9 * kRow, 92, 9},
            {K::Edit, kWireLeadIn, "", 268, 13 + 9 * kRow, 52, 11},
            {K::Static, kWireFirstLabel + 14, "Points par surface", 172, 14 + 10 * kRow, 92, 9},
            {K::Edit, kWirePoints, "", 268, 13 + 10 * kRow, 52, 11},

            {K::Static, kWireSummary, "", 4, 269, 322, 9},
            {K::Button, kWirePreview, "Aperçu", 4, 283, 60, 13},
            {K::DefaultButton, kWireSave, "Enregistrer le G-code...", 70, 283, 100, 13},
            {K::Button, kWireClose, "Fermer", 266, 283, 60, 13},
        }};
    // The object is static, so the reference stays valid after the return and later calls give the
    // same one.
    return dialog;
}

}  // namespace res
