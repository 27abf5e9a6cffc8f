/*
 * Holds the main menu and its keyboard shortcuts as constant tables and hands them out as spans.
 * The tree is stored flat: a Popup at depth d owns the entries after it that are deeper than d, up
 * to the next one at depth d or less. The popup "Générer le fichier" at depth 1 thus owns the
 * three depth 2 items below it, and the hot-wire item at depth 1 ends it. Places matter as well as
 * depth: strings.cpp names some entries by their position, so a row inserted ahead of them shifts
 * those references.
 */
#include "resources/menu.h"

#include "resources/command_ids.h"

namespace res {
namespace {

using K = MenuEntry::Kind;

// The menu as built: the French texts of the resource, before relabelling.
constexpr MenuEntry kMenu[] = {
    {0, K::Popup, 0, "&Fichier"},
    {1, K::Popup, 0, "Ouvrir le fichier"},
    {2, K::Item, cmd::kOpenVfm, "Fichier &VFM"},
    {2, K::Item, cmd::kOpenWng, "Fichier &WNG"},
    {2, K::Item, cmd::kOpenDat, "Fichier &DAT"},
    {2, K::Item, cmd::kOpenKoo, "Fichier &KOO (WinFoil)"},
    {2, K::Item, cmd::kOpenDxf, "Fichier &DXF (AutoCad)"},
    {2, K::Item, cmd::kOpenHpgl, "Fichier &HPGL"},
    {2, K::Item, cmd::kOpenVisuaero, "Fichier DAT (Visuaéro)"},
    {2, K::Item, cmd::kOpenVrml, "Fichier &VRML"},
    {1, K::Popup, 0, "Générer le fichier"},
    {2, K::Item, cmd::kGenerateDat, "Fichier .DAT"},
    {2, K::Item, cmd::kGenerateWng, "Fichier .WNG"},
    {2, K::Item, cmd::kGenerateDxf, "Fichier .DXF"},
    {1, K::Item, cmd::kHotWireCut, "Découpe au fil chaud"},
    {1, K::Item, cmd::kSaveProject, "Enregistrer le projet"},
    {1, K::Separator},
    {1, K::Item, cmd::kOpenPicture, "&Ouvrir une image\tCtrl+O"},
    {1, K::Item, cmd::kClosePicture, "&Fermer l'image"},
    {1, K::Item, cmd::kAccurateTracing, "Tracé précis"},
    {1, K::Item, cmd::kTraceAllOutlines, "Tracer tous les contours"},
    {1, K::Item, cmd::kStraightenPhoto, "Redresser la photo"},
    {1, K::Item, cmd::kSetScale, "Échelle"},
    {1, K::Separator},
    {1, K::Item, cmd::kResetCoordinates, "&Remise à Zéro des coordonnées"},
    {1, K::Separator},
    {1, K::Item, cmd::kUndo, "Undo\tCtrl+Z"},
    // Greyed until there is something to redo.
    {1, K::Item, cmd::kRedo, "Rétablir\tCtrl+Y", false, true, true},
    {1, K::Item, cmd::kExit, "&Quitter"},
    {0, K::Popup, 0, "&Affichage"},
    {1, K::Item, cmd::kCoordinatesList, "&Liste des coordonnées\tCtrl+L"},
    {1, K::Item, cmd::kDeformations, "&Déformations\tCtrl+D"},
    {1, K::Item, cmd::kCenterDrawing, "&Centrer le dessin"},
    {1, K::Separator},
    {1, K::Item, cmd::kShowToolbar, "Barre d'outils", true},
    {1, K::Item, cmd::kShowStatusBar, "Barre d'état", true},
    {1, K::Item, cmd::kDrawingTools, "Outils de dessin"},
    {1, K::Separator},
    {1, K::Item, cmd::kTipsAtStartup, "Astuces au démarrage"},
    {0, K::Popup, 0, "&Grille"},
    {1, K::Item, cmd::kNoGrid, "&Pas de grille", true},
    {1, K::Item, cmd::kGrid20, "Grille au pas de &20"},
    {1, K::Item, cmd::kGrid50, "Grille au pas de &50"},
    {1, K::Item, cmd::kGrid100, "Grille au pas de &100"},
    {1, K::Item, cmd::kRadialGrid, "Grille radiale"},
    // Each tool acts on the active drawing; only Normalise opens no dialog.
    {0, K::Popup, 0, "P&rofil"},
    {1, K::Item, cmd::kAirfoilNormalise, "Normaliser", false, false, true},
    {1, K::Item, cmd::kAirfoilRepanel, "Répartir les points", false, false, true},
    {1, K::Item, cmd::kAirfoilThicknessCamber, "Épaisseur et cambrure", false, false, true},
    {1, K::Item, cmd::kAirfoilTrailingEdgeGap, "Épaisseur de bord de fuite", false, false, true},
    {1, K::Separator},
    {1, K::Item, cmd::kAirfoilBlend, "Mélanger avec l'autre dessin", false, false, true},
    {0, K::Popup, 0, "&Paramètres"},
    {1, K::Item, cmd::kGraphicsParameters, "Paramètres graphiques"},
    {1, K::Item, cmd::kOtherParameters, "Autres paramètres"},
    {1, K::Item, cmd::kRadialGridOrigin, "Origine grille radiale", false, true},
    {1, K::Item, cmd::kSuppressUseless, "Suppression points inutiles", true},
    {0, K::Item, cmd::kAbout, "A propos"},
};

// Z stands here twice: Ctrl+Z undoes, while Ctrl+Shift+Z redoes, as Ctrl+Y does. A lookup must
// compare `shift` as well as the letter, or the first Z row would answer for both. The shortcut
// text after the tab in a menu entry is only a label, so a key changed here must also be changed
// in kMenu and in the labels of strings.cpp.
constexpr Accelerator kAccelerators[] = {
    {'D', cmd::kDeformations}, {'L', cmd::kCoordinatesList},
    {'O', cmd::kOpenPicture},  {'Z', cmd::kUndo},
    {'Y', cmd::kRedo},         {'Z', cmd::kRedo, true},
};

}  // namespace

// The span points into a constant array that lives for the whole run, so nothing is copied or
// freed. `checked` and `greyed` are starting states; later changes cannot be stored here.
std::span<const MenuEntry> MainMenu() { return kMenu; }
std::span<const Accelerator> Accelerators() { return kAccelerators; }

}  // namespace res
