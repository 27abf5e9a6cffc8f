/*
 * Builds four dialog templates with their French texts and, beside each, a table of English texts
 * keyed by control number. Each template function lists its own controls, has WithButtons add OK
 * and Cancel, and keeps the result in a function-local static that later calls return again. A
 * template and its table are joined only by the control numbers, so a label must carry the same
 * constant in both.
 */
#include "resources/airfoil_dialogs.h"

namespace res {
namespace {

using K = platform::ControlKind;
using platform::kCentred;

// The OK and Cancel pair centred on a dialog `width` wide, at `y`.
std::vector<platform::ControlTemplate> WithButtons(std::vector<platform::ControlTemplate> controls,
                                                   int width, int y) {
    // Each button is 50 wide and stands 5 from the middle. In a dialog 252 wide the middle is 126,
    // so OK covers 71 to 121 and Annuler 131 to 181. Both go after the dialog's own controls in
    // the list.
    controls.push_back({K::DefaultButton, kAirfoilOk, "OK", width / 2 - 55, y, 50, 14});
    controls.push_back({K::Button, kAirfoilCancel, "Annuler", width / 2 + 5, y, 50, 14});
    return controls;
}

// A fixed label needs a number of its own because the English table finds it by that number.
constexpr int kRepanelNodesLabel = 1101;
constexpr int kRepanelBunchingLabel = 1102;
constexpr int kRepanelRatioLabel = 1103;

// These carry on from 1110 to 1115 in the header, which belong to the same dialog, so a new
// control must avoid both sets.
constexpr int kNewGroup = 1116;
constexpr int kNewThicknessLabel = 1117;
constexpr int kNewCamberLabel = 1118;
constexpr int kNewThicknessAt = 1119;
constexpr int kNewCamberAt = 1120;
constexpr int kNewThicknessUnit = 1121;
constexpr int kNewCamberUnit = 1122;
constexpr int kKeptHint = 1123;

constexpr int kGapLabel = 1131;
constexpr int kGapBlendLabel = 1132;

// Sits between kBlendEnds (1140) and kBlendResult (1142) of the header, so 1142 is already taken.
constexpr int kFractionLabel = 1141;

}  // namespace

const platform::DialogTemplate& RepanelDialog() {
    // Serves both the dialog and the centring of its buttons, so the two agree. The controls'
    // positions are plain numbers and do not follow it: the edit fields end at 190 + 55 = 245,
    // leaving 7 on the right as on the left.
    constexpr int kWidth = 252;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const platform::DialogTemplate dialog{
        kRepanelId,
        "Répartir les points",
        "MS Sans Serif",
        8,
        kWidth,
        84,
        platform::kDialogNoFlags,
        WithButtons(
            {
                {K::Static, kRepanelNodesLabel, "Nombre de points (20 à 1000)", 7, 9, 180, 9},
                {K::Edit, kRepanelNodesEdit, "", 190, 7, 55, 12, kCentred},
                {K::Static, kRepanelBunchingLabel, "Resserrement selon la courbure (0 à 5)", 7, 27,
                 180, 9},
                {K::Edit, kRepanelBunchingEdit, "", 190, 25, 55, 12, kCentred},
                {K::Static, kRepanelRatioLabel, "Densité bord de fuite / bord d'attaque (0 à 5)", 7,
                 45, 180, 9},
                {K::Edit, kRepanelRatioEdit, "", 190, 43, 55, 12, kCentred},
            },
            kWidth, 64)};
    return dialog;
}

// The limits are written into the label texts of both languages, so a changed limit has to be
// changed here and in the template.
std::span<const ControlText> RepanelEnglishTexts() {
    // The span only points at this array; static storage keeps it alive after the return.
    static constexpr ControlText kTexts[] = {
        {kRepanelNodesLabel, "Number of points (20 to 1000)"},
        {kRepanelBunchingLabel, "Bunching by curvature (0 to 5)"},
        {kRepanelRatioLabel, "TE/LE density ratio (0 to 5)"},
        {kAirfoilCancel, "Cancel"},
    };
    return kTexts;
}

const platform::DialogTemplate& ThicknessCamberDialog() {
    constexpr int kWidth = 260;
    // The upper frame ends at 4 + 70 = 74 and the lower one runs from 78 to 140, which leaves 6
    // above the buttons at 146. Another line in either frame means moving everything below it and
    // raising the height of 168.
    static const platform::DialogTemplate dialog{
        kThicknessCamberId,
        "Épaisseur et cambrure",
        "MS Sans Serif",
        8,
        kWidth,
        168,
        platform::kDialogNoFlags,
        WithButtons(
            {
                {K::GroupBox, kCurrentGroup, "Profil actuel", 6, 4, 248, 70},
                {K::Static, kCurrentThickness, "", 14, 16, 234, 9},
                {K::Static, kCurrentCamber, "", 14, 27, 234, 9},
                {K::Static, kCurrentLeadingEdge, "", 14, 38, 234, 9},
                {K::Static, kCurrentTrailingEdge, "", 14, 49, 234, 9},
                {K::Static, kCurrentArea, "", 14, 60, 234, 9},
                {K::GroupBox, kNewGroup, "Nouvelles valeurs", 6, 78, 248, 62},
                {K::Static, kNewThicknessLabel, "Épaisseur maxi", 14, 92, 72, 9},
                {K::Edit, kNewThicknessEdit, "", 88, 90, 40, 12, kCentred},
                {K::Static, kNewThicknessAt, "% à", 132, 92, 20, 9},
                {K::Edit, kNewThicknessXEdit, "", 154, 90, 40, 12, kCentred},
                {K::Static, kNewThicknessUnit, "% de la corde", 198, 92, 54, 9},
                {K::Static, kNewCamberLabel, "Cambrure maxi", 14, 110, 72, 9},
                {K::Edit, kNewCamberEdit, "", 88, 108, 40, 12, kCentred},
                {K::Static, kNewCamberAt, "% à", 132, 110, 20, 9},
                {K::Edit, kNewCamberXEdit, "", 154, 108, 40, 12, kCentred},
                {K::Static, kNewCamberUnit, "% de la corde", 198, 110, 54, 9},
                {K::Static, kKeptHint, "Une valeur vide ou inchangée reste ce qu'elle est", 14, 126,
                 234, 9},
            },
            kWidth, 146)};
    return dialog;
}

// The frame kCurrentGroup has a French text but no entry here, so this table alone leaves it in
// French. The five figure lines under it start empty and have nothing to translate.
std::span<const ControlText> ThicknessCamberEnglishTexts() {
    static constexpr ControlText kTexts[] = {
        {kNewGroup, "New values"},       {kNewThicknessLabel, "Max thickness"},
        {kNewThicknessAt, "% at"},       {kNewThicknessUnit, "% of chord"},
        {kNewCamberLabel, "Max camber"}, {kNewCamberAt, "% at"},
        {kNewCamberUnit, "% of chord"},  {kKeptHint, "An empty or unchanged value stays as it is"},
        {kAirfoilCancel, "Cancel"},
    };
    return kTexts;
}

// The two fields use different units: the gap is a percentage of the chord, the blending distance
// a fraction of it. A 1 in the first means a hundredth of the chord, in the second the whole
// chord.
const platform::DialogTemplate& TrailingEdgeGapDialog() {
    constexpr int kWidth = 252;
    static const platform::DialogTemplate dialog{
        kTrailingEdgeGapId,
        "Épaisseur de bord de fuite",
        "MS Sans Serif",
        8,
        kWidth,
        84,
        platform::kDialogNoFlags,
        WithButtons(
            {
                {K::Static, kCurrentGap, "", 7, 9, 238, 9},
                {K::Static, kGapLabel, "Nouvelle épaisseur en % de la corde (0 à 5)", 7, 27, 180,
                 9},
                {K::Edit, kGapEdit, "", 190, 25, 55, 12, kCentred},
                {K::Static, kGapBlendLabel, "Raccord sur une fraction de la corde (0 à 1)", 7, 45,
                 180, 9},
                {K::Edit, kGapBlendEdit, "", 190, 43, 55, 12, kCentred},
            },
            kWidth, 64)};
    return dialog;
}

std::span<const ControlText> TrailingEdgeGapEnglishTexts() {
    static constexpr ControlText kTexts[] = {
        {kGapLabel, "New gap in % of chord (0 to 5)"},
        {kGapBlendLabel, "Blending distance, a chord fraction (0 to 1)"},
        {kAirfoilCancel, "Cancel"},
    };
    return kTexts;
}

const platform::DialogTemplate& BlendDialog() {
    constexpr int kWidth = 252;
    // The lines kBlendEnds and kBlendResult start empty and span the full 238 units, as their
    // texts are put in later.
    static const platform::DialogTemplate dialog{
        kBlendId,
        "Mélanger avec l'autre dessin",
        "MS Sans Serif",
        8,
        kWidth,
        84,
        platform::kDialogNoFlags,
        WithButtons(
            {
                {K::Static, kBlendEnds, "", 7, 9, 238, 9},
                {K::Static, kFractionLabel, "Fraction vers l'autre dessin (0 à 1)", 7, 27, 180, 9},
                {K::Edit, kFractionEdit, "", 190, 25, 55, 12, kCentred},
                {K::Static, kBlendResult, "", 7, 45, 238, 9},
            },
            kWidth, 64)};
    return dialog;
}

// Only the fixed label and the Cancel button are listed; OK reads the same in both languages.
std::span<const ControlText> BlendEnglishTexts() {
    static constexpr ControlText kTexts[] = {
        {kFractionLabel, "Fraction towards the other drawing (0 to 1)"},
        {kAirfoilCancel, "Cancel"},
    };
    return kTexts;
}

}  // namespace res
