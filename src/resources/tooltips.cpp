/*
 * Pairs command ids with French and English texts in one constant table and offers two ways in:
 * the whole table as a span, or the row of a single command. Both hand out the table's own
 * storage, so nothing is copied or freed and the results stay valid for the life of the program.
 * Language choice and any clean-up of the text are left to the caller.
 */
#include "resources/tooltips.h"

#include "resources/command_ids.h"

namespace res {
namespace {

// Keep one row per command, since the lookup stops at the first match and a second row would be
// seen only through the span. The French texts keep their menu marks: kOpenPicture gives "&Ouvrir
// une image\tCtrl+O", with the access mark and the shortcut still in it.
constexpr Tooltip kTooltips[] = {
    {cmd::kOpenPicture, "&Ouvrir une image\tCtrl+O", "Open Bitmap"},
    {cmd::kOpenDat, "Ouvrir un .&DAT", "Open .DAT file"},
    {cmd::kOpenVisuaero, "Ouvrir un .&DAT (Visuaero)", "Open .DAT file (Visuaero)"},
    {cmd::kOpenDxf, "Ouvrir un .&DXF (AutoCad)", "Open .DXF file (AutoCad)"},
    {cmd::kOpenHpgl, "Ouvrir un fichier .HPGL", "Open .PLT file (HPGL)"},
    {cmd::kOpenVrml, "Ouvrir un fichier .VRML", "Open .VRML file"},
    {cmd::kClosePicture, "&Fermer l'image", "Close bitmap"},
    {cmd::kExit, "Quitter", "Exit"},
    {cmd::kGenerateDat, "Générer le .DAT", "Generate .DAT file"},
    {cmd::kCoordinatesList, "&Liste des coordonnées\tCtrl+L", "Coordinates List"},
    {cmd::kResetCoordinates, "Remise à zéro des coordonnées", "Reset coordinates"},
    {cmd::kZoomBmp, "Zoom BMP", "Zoom BMP"},
    {cmd::kZoom, "Zoom", "Zoom"},
    {cmd::kReticule, "Réticule", "Reticule"},
    {cmd::kDeformations, "Déformations\tCtrl+D", "Stretching"},
    {cmd::kCenterDrawing, "&Centrer le dessin", "Center drawing"},
    {cmd::kNoGrid, "Pas de grille", "No grid"},
    {cmd::kGrid20, "Grille au pas de 20", "20 steps grid"},
    {cmd::kGrid50, "Grille au pas de 50", "50 steps grid"},
    {cmd::kGrid100, "Grille au pas de 100", "100 steps grid"},
    {cmd::kDrawingTools, "Outils de tracé", "Drawing tools"},
    {cmd::kAutomaticRecognition, "Reconnaissance automatique", "Automatic drawing analysis"},
    {cmd::kRadialRecognition, "Reconnaissance automatique avec Grille Radiale",
     "Automatic drawing analysis with Radial Grid"},
    {cmd::kAccurateTracing, "Tracé précis", "Accurate tracing"},
    {cmd::kUndo, "Défaire", "Undo"},
    {cmd::kRedo, "Rétablir", "Redo"},  // shown by its menu entry: it has no button
    {cmd::kSuppressUseless, "Suppression des points inutiles", "Invalidate unused point deleting"},
    {cmd::kRadialGrid, "Grille &radiale", "Radial grid"},
    {cmd::kDrawing1, "Tracé n° 1", "Drawing #1"},
    {cmd::kDrawing2, "Tracé n° 2", "Drawing #2"},
    {cmd::kDatComments, "&Commentaires DAT", "DAT comments"},
    // The airfoil menu's entries, shown while they are hovered.
    {cmd::kAirfoilNormalise, "Bord d'attaque à l'origine, corde sur l'axe x",
     "Leading edge at the origin, chord on the x axis"},
    {cmd::kAirfoilRepanel, "Nouveaux points, resserrés selon la courbure",
     "New points, bunched by curvature"},
    {cmd::kAirfoilThicknessCamber, "Lire et régler l'épaisseur et la cambrure maximales",
     "Read and set the maximum thickness and camber"},
    {cmd::kAirfoilTrailingEdgeGap, "Ouvrir ou fermer le bord de fuite",
     "Open or close the trailing edge"},
    {cmd::kAirfoilBlend, "Profil intermédiaire entre les deux dessins",
     "A profile between the two drawings"},
    // English texts kept for commands that have no button today.
    {cmd::kOpenWng, "Ouvrir un .&WNG", "Open .WNG file"},
    {cmd::kOpenKoo, "Ouvrir un .&KOO (WinFoil)", "Open .KOO file (WinFoil)"},
    {40068, nullptr, "Generate couples"},
};

}  // namespace

// Includes the rows of menu entries and of commands without a button, so the span's length is not
// a count of buttons.
std::span<const Tooltip> Tooltips() { return kTooltips; }

// A linear scan from the top, so the rows need no sorting by command. A row that is found may
// still hold a null French text: 40068 returns its row, with only the English set, so test the
// pointer and then the text.
const Tooltip* FindTooltip(int command) {
    for (const Tooltip& t : kTooltips) {
        if (t.command == command) return &t;
    }
    // An unknown command is an ordinary result, not an error.
    return nullptr;
}

}  // namespace res
