// Every setting the program stores: its value name, its default text and, where one is
// given, the range of its values. Settings are read and written by these constants.
#pragma once

#include <span>
#include <string_view>

namespace vf {

struct Setting {
    std::string_view name;         // matched without regard to case
    std::string_view defaultText;  // empty with `suppliedDefault`: the reader supplies it
    int minimum = 0;               // minimum == maximum == 0: no range
    int maximum = 0;
    bool suppliedDefault = false;  // the language, the folder and the colour chain
};

namespace settings {

// The system locale's language decides the default (1 French, 2 English).
inline constexpr Setting kLanguage{"Langue", "", 0, 0, true};
// A value stored as "Son" by earlier versions reads the same: names match in any case.
inline constexpr Setting kSound{"SON", "1", 0, 6};
// The user's home folder.
inline constexpr Setting kDefaultFolder{"REP_INSTALL", "", 0, 0, true};
inline constexpr Setting kTips{"Tips", "1", 0, 1};
inline constexpr Setting kTipNumber{"NumTip", "0"};
inline constexpr Setting kSuppressUseless{"SUPPR", "1", 0, 1};
inline constexpr Setting kCrossSize{"Taille_Croix", "5", 1, 20};
// The six mark and line colours take their defaults from the colour read before them.
inline constexpr Setting kPointColour1{"Couleur_Croix_Point1", "", 0, 0, true};
inline constexpr Setting kPointColour2{"Couleur_Croix_Point2", "", 0, 0, true};
inline constexpr Setting kEndColour1{"Couleur_Croix_Fin1", "", 0, 0, true};
inline constexpr Setting kEndColour2{"Couleur_Croix_Fin2", "", 0, 0, true};
inline constexpr Setting kLineColour1{"Couleur_Trait1", "", 0, 0, true};
inline constexpr Setting kLineColour2{"Couleur_Trait2", "", 0, 0, true};
inline constexpr Setting kRadialGridColour{"Couleur_GR", "11711154"};
inline constexpr Setting kZoomBig{"ZOOM_GRAND", "110", 1, 500};
inline constexpr Setting kZoomSmall{"ZOOM_PETIT", "105", 1, 500};
inline constexpr Setting kMoveBig{"DEP_GRAND", "10", 1, 100};
inline constexpr Setting kMoveSmall{"DEP_PETIT", "1", 1, 100};
inline constexpr Setting kRayCount{"VALEURGR", "36", 1, 100};
inline constexpr Setting kArcPrecision{"VALEURPTS", "5", 1, 100};
inline constexpr Setting kRadialGridX{"X_Grille", "20"};
inline constexpr Setting kRadialGridY{"Y_Grille", "150"};
inline constexpr Setting kChamfer{"CHANFREIN", "0", 0, 2};
inline constexpr Setting kReinforcement{"TYPE_RENFORT", "0", 0, 2};
inline constexpr Setting kCoupleMode{"COUPLE", "0", 0, 1};
inline constexpr Setting kCoupleThickness{"COUPLE_EPAISSEUR", "10"};
inline constexpr Setting kCouplePercentage{"COUPLE_EPAISSEURH", "80"};
inline constexpr Setting kSegmentLength{"SEGMENT_LG", "40"};
inline constexpr Setting kArcRadius{"ARC_RAYON", "40"};
inline constexpr Setting kArcPoints{"ARC_NBPTS", "30"};
// The most points the accurate tracing gives an outline.
inline constexpr Setting kTracePoints{"TRACE_NBPTS", "160", 8, 6000};
// The airfoil tools' last values, each a number with a decimal point. The node count is
// held to the range the repanelling accepts; the others are checked where they are read.
inline constexpr Setting kRepanelNodes{"PROFIL_NBPTS", "160", 20, 1000};
inline constexpr Setting kRepanelBunching{"PROFIL_RESSERREMENT", "1"};
inline constexpr Setting kRepanelRatio{"PROFIL_RAPPORT_BF_BA", "0.15"};
// The thickness, camber and gap last set, in % of chord; absent, the dialog shows the
// drawing's own figures.
inline constexpr Setting kAirfoilThickness{"PROFIL_EPAISSEUR", "", 0, 0, true};
inline constexpr Setting kAirfoilCamber{"PROFIL_CAMBRURE", "", 0, 0, true};
inline constexpr Setting kTrailingEdgeGap{"PROFIL_BF_EPAISSEUR", "", 0, 0, true};
inline constexpr Setting kTrailingEdgeBlend{"PROFIL_BF_RACCORD", "0.8"};
inline constexpr Setting kBlendFraction{"PROFIL_MELANGE", "0.5"};
// The rectangle last straightened, in millimetres with a decimal point: an A4 sheet.
inline constexpr Setting kStraightenWidth{"REDRESSER_LARGEUR", "210"};
inline constexpr Setting kStraightenHeight{"REDRESSER_HAUTEUR", "297"};

// The hot-wire cut's last values, numbers with a decimal point; the root gap and the tip
// kerf may be empty (the block centred, the root's kerf). Side, axes and feed mode: 0 or 1.
inline constexpr Setting kWireRootChord{"FIL_CORDE_EMPLANTURE", "200"};
inline constexpr Setting kWireTipChord{"FIL_CORDE_SAUMON", "150"};
inline constexpr Setting kWireSpan{"FIL_ENVERGURE", "500"};
inline constexpr Setting kWireSweep{"FIL_FLECHE", "0"};
inline constexpr Setting kWireWashout{"FIL_VRILLAGE", "0"};
inline constexpr Setting kWirePivot{"FIL_PIVOT", "25"};
inline constexpr Setting kWireRightPanel{"FIL_PANNEAU_DROIT", "0", 0, 1};
inline constexpr Setting kWireTowers{"FIL_ECART_TOURS", "1000"};
inline constexpr Setting kWireRootGap{"FIL_ECART_EMPLANTURE", "", 0, 0, true};
inline constexpr Setting kWireKerf{"FIL_SAIGNEE", "1"};
inline constexpr Setting kWireTipKerf{"FIL_SAIGNEE_SAUMON", "", 0, 0, true};
inline constexpr Setting kWireFeed{"FIL_VITESSE", "300"};
inline constexpr Setting kWireAxesXYZA{"FIL_AXES_XYZA", "0", 0, 1};
inline constexpr Setting kWirePerMinute{"FIL_AVANCE_MINUTE", "0", 0, 1};
inline constexpr Setting kWireOn{"FIL_MARCHE", "M3"};
inline constexpr Setting kWireOff{"FIL_ARRET", "M5"};
inline constexpr Setting kWirePreheat{"FIL_PRECHAUFFE", "2"};
inline constexpr Setting kWireLeadIn{"FIL_ENTREE", "10"};
inline constexpr Setting kWirePoints{"FIL_POINTS", "400", 10, 100000};

}  // namespace settings

// The table of all of them, in the order above.
std::span<const Setting> AllSettings();

}  // namespace vf
