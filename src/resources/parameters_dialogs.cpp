/*
 * Describes two parameter dialogs as data: for each, a French template and a table of English
 * texts to lay over it. The two halves are joined by control id, so an id changed in a template
 * must change in its text table too, including those written as plain numbers, such as 1036.
 * Templates are built on the first call and shared afterwards, while the text tables are
 * compile-time constants. Nothing here sets a scroll bar range, a colour or a selected radio; the
 * user of the dialog supplies them.
 */
#include "resources/parameters_dialogs.h"

namespace res {

using platform::ControlKind;
using platform::kCentred;
using platform::kDisabled;
using platform::kGroup;

// Ids need to be unique only within one dialog: 120 is kRayCountDisplay here and kOtherOk in the
// other parameters dialog, so an id means nothing without its dialog. The colour button ids follow
// no pattern between the two columns (105 to 107 on the left, 122, 121 and 117 on the right), so
// go by the named constants, not by an offset.
const platform::DialogTemplate& GraphicsParametersDialog() {
    using K = ControlKind;
    // Built once, on the first call; later calls return the same object. After the text, a control
    // row gives left, top, width and height, then optional flags. The FIN button at top 215 with
    // height 26 ends at 241, exactly the dialog height, so a taller button or a row added below it
    // needs a taller dialog. The frame has id -1 because nothing has to look it up.
    static const platform::DialogTemplate dialog{
        kGraphicsParametersId,
        "Paramètres",
        "MS Sans Serif",
        8,
        215,
        241,
        platform::kNoCloseBox,
        {
            // The frame around the colours and the preview.
            {K::BorderLabel, -1, "", 0, 1, 214, 76},
            {K::CentredStatic, 1036, "Tracé n° 1", 110, 2, 51, 9},
            {K::CentredStatic, 1037, "Tracé n° 2", 155, 2, 56, 9},
            {K::Static, 1038, "Couleur des points", 39, 15, 64, 10},
            {K::Button, kPointColour1Button, "x", 110, 15, 9, 10},
            {K::Button, kPointColour2Button, "x", 161, 15, 9, 10},
            {K::Static, 1039, "Couleur croix fin", 39, 28, 64, 10},
            {K::Button, kEndColour1Button, "x", 110, 29, 9, 10},
            {K::Button, kEndColour2Button, "x", 161, 29, 9, 10},
            {K::Static, 1040, "Couleur du tracé", 39, 44, 64, 10},
            {K::Button, kLineColour1Button, "x", 110, 44, 9, 10},
            {K::Button, kLineColour2Button, "x", 161, 44, 9, 10},
            {K::Button, kShowPreview, "VOIR", 4, 22, 27, 26},
            {K::Button, kRadialGridColourButton, "Couleur grille radiale", 39, 61, 73, 10},
            {K::CentredStatic, 1029, "Taille des croix", 32, 82, 52, 11},
            {K::HorizontalScrollBar, kCrossSizeBar, "", 88, 82, 46, 12},
            {K::Edit, kCrossSizeDisplay, "", 141, 82, 21, 12, kDisabled | kCentred},
            // Meant to stand right-aligned against their bars; labels are left-aligned here.
            {K::Static, 1027, "Valeur du zoom", 6, 109, 78, 10},
            {K::HorizontalScrollBar, kZoomBigBar, "", 88, 102, 46, 12},
            {K::Edit, kZoomBigDisplay, "", 141, 103, 67, 12, kDisabled},
            {K::HorizontalScrollBar, kZoomSmallBar, "", 88, 117, 46, 12},
            {K::Edit, kZoomSmallDisplay, "", 141, 118, 67, 12, kDisabled},
            {K::Static, 1028, "Valeur déplacement", 5, 142, 79, 10},
            {K::HorizontalScrollBar, kMoveBigBar, "", 88, 135, 46, 12},
            {K::Edit, kMoveBigDisplay, "", 141, 135, 67, 12, kDisabled},
            {K::HorizontalScrollBar, kMoveSmallBar, "", 88, 149, 46, 12},
            {K::Edit, kMoveSmallDisplay, "", 141, 151, 67, 12, kDisabled},
            {K::Static, 1030, "Nb rayons grille radiale", 5, 169, 79, 10},
            {K::HorizontalScrollBar, kRayCountBar, "", 88, 167, 46, 12},
            {K::Edit, kRayCountDisplay, "", 142, 166, 66, 12, kDisabled},
            {K::Static, 1031, "Précision arc", 5, 188, 79, 10},
            {K::HorizontalScrollBar, kArcPrecisionBar, "", 88, 186, 46, 12},
            {K::Edit, kArcPrecisionDisplay, "", 142, 185, 66, 12, kDisabled},
            {K::DefaultButton, kGraphicsEnd, "FIN", 95, 215, 26, 26},
        }};
    return dialog;
}

// Controls without a row keep the text of the template. That suits the "x" colour buttons, which
// read the same in both languages, and the displays, which start empty.
std::span<const ControlText> GraphicsParametersEnglishTexts() {
    // Must stay static: the returned span only points at the array, and an automatic array would
    // be gone when the function returns.
    static constexpr ControlText kTexts[] = {
        {1036, "Drawing #1"},
        {1037, "Drawing #2"},
        {1038, "Marks colour"},
        {1039, "End mark colour"},
        {1040, "Lines colour"},
        {kShowPreview, "Show"},
        {kRadialGridColourButton, "Radial grid colour"},
        {1029, "Marks size"},
        {1027, "Zoom value"},
        {1028, "Displacement value"},
        {1030, "Nb Rays"},
        {1031, "Arcs precision"},
        {kGraphicsEnd, "End"},
    };
    return kTexts;
}

// The sound and language choices are two separate sets of radio buttons. The default button is
// CANCEL, not OK.
const platform::DialogTemplate& OtherParametersDialog() {
    using K = ControlKind;
    // kGroup marks the first radio of a set, and the radios that follow belong to it until the
    // next mark. Sound starts at kNoSound and language at kFrench; without the second mark,
    // choosing a language could clear the chosen sound. Keep each set's rows together, with the
    // marked one first.
    static const platform::DialogTemplate dialog{
        kOtherParametersId,
        "Répertoires",
        "MS Sans Serif",
        8,
        340,
        181,
        platform::kNoCloseBox,
        {
            {K::GroupBox, 1026, "Répertoire par défaut", 0, 10, 327, 29},
            {K::Edit, kFolderEdit, "", 3, 19, 236, 13},
            {K::Button, kFolderSearch, "Recherche", 250, 19, 71, 12},
            {K::GroupBox, 1025, "Son", 5, 77, 330, 37},
            {K::RadioButton, kNoSound, "Pas de son", 13, 86, 54, 8, kGroup},
            {K::RadioButton, kSoundBeep, "Bip", 77, 86, 40, 8},
            {K::RadioButton, kSoundAsterisk, "Astérisque", 127, 86, 52, 8},
            {K::RadioButton, kSoundExclamation, "Exclamation", 189, 86, 54, 8},
            {K::RadioButton, kSoundHand, "Hand", 13, 100, 40, 8},
            {K::RadioButton, kSoundOk, "OK", 77, 100, 51, 8},
            {K::RadioButton, kSoundQuestion, "Question", 127, 99, 40, 8},
            {K::Button, kSoundTest, "Test", 263, 88, 50, 18},
            {K::GroupBox, 1016, "Langue", 3, 120, 334, 22},
            {K::RadioButton, kFrench, "Français", 29, 129, 48, 10, kGroup},
            {K::RadioButton, kEnglish, "English", 91, 129, 48, 10},
            {K::Button, kOtherOk, "OK", 185, 158, 55, 16},
            {K::DefaultButton, kOtherCancel, "CANCEL", 97, 158, 55, 16},
        }};
    return dialog;
}

// Shorter than the control list because texts such as "Hand", "OK" and "Question" serve both
// languages, and each language radio names itself in its own language.
std::span<const ControlText> OtherParametersEnglishTexts() {
    // Static for the same reason as the other text table: the span outlives the call.
    static constexpr ControlText kTexts[] = {
        {1026, "Default directory"}, {kFolderSearch, "Search"},    {1025, "Sound"},
        {kNoSound, "No sound"},      {kSoundAsterisk, "Asterisk"}, {1016, "Language"},
    };
    return kTexts;
}

}  // namespace res
