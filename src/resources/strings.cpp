/*
 * Holds the message texts and the menu labels in French and English, as two constant tables.
 * Messages are read as a whole or looked up by number; menu labels are read as a whole, each tied
 * to its entry by a reference that Bar, InFile or Item builds. Nothing here chooses the language
 * or fills in a placeholder: a row carries both texts and the caller does the rest. Message
 * numbers must agree with message_ids.h, and menu references with the commands and the order of
 * entries in menu.cpp.
 */
#include "resources/strings.h"

#include "resources/command_ids.h"

namespace res {
namespace {

// A row is the number, the French text, the English text and a flag. The flag is true where the
// text takes a detail: it holds %s or %d, or ends with a space after which the detail follows.
// Placeholders must keep the same order and types in both languages, as one set of values serves
// either: for 102, the values 2 and 4 give "Click point 2 of 4". Rows without the flag must not
// serve as printf formats, since "5 % of its chord" holds a bare percent sign. Limits quoted in
// the texts, such as 64 MB, are fixed words in both languages.
constexpr Message kMessages[] = {
    {2, "Impossible de créer : ", "Creation failed : ", true},
    {3, "Impossible d'écrire : ", "Write failed : ", true},
    {4, "Voulez-vous sauvegarder ?", "Do you want to save ?", false},
    {9, "Impossible d'ouvrir le fichier", "Cannot open file", false},
    {10, "Barre d'état non créée !", "Status bar not created !", false},
    {11, "Barre d'outils non créée !", "Toolbar not created !", false},
    {12, "Image non chargée !", "Image not loaded !", false},
    {15, "Vous avez activé la suppression des points inutiles !",
     "Suppresssion of useless points is activated !", false},
    {16, "Aucun profil trouvé dans ", "No profile found in ", true},
    {17, "Remplacer le fichier existant ", "Replace the existing file ", true},
    {18, "Fichier trop grand (plus de 64 Mo) : ", "File too large (over 64 MB): ", true},
    {19, "Un travail non sauvegardé a été trouvé (%s). Le récupérer ?",
     "Unsaved work was found (%s). Recover it?", true},
    {20, "Récupération après incident impossible : écriture impossible dans le dossier ",
     "Crash recovery is unavailable: cannot write in the folder ", true},
    {21, "Instantané illisible, ignoré : ", "Unreadable snapshot, skipped: ", true},
    // Reading a file.
    {5, "Remplacer le fichier existant %s ?", "Replace the existing file %s?", true},
    {6, "La copie %s n'a pas pu être écrite", "The copy %s could not be written", true},
    {7, "%d ligne(s) ignorée(s) (nombre non fini)", "%d line(s) skipped (not a finite number)",
     true},
    {8, "Corde nulle : aucun fichier écrit", "Zero chord: no file written", false},
    {14, "Aucun trait à écrire (points confondus) : aucun fichier écrit",
     "No line to write (the points lie on one another): no file written", false},
    {13, "Image trop grande (%d x %d)", "Picture too large (%d x %d)", true},
    {30, "Demi-couple : le Tracé #1 doit contenir au moins 3 points",
     "Half couple: Drawing #1 must hold at least 3 points", false},
    {31, "Demi-couple impossible avec ce contour et ces valeurs",
     "No half couple can be made from this outline with these values", false},
    {32, "Déformation impossible : des points sortiraient des limites",
     "Stretching impossible: points would go out of range", false},
    {80, "Aucun trait fermé dans l'image : rien à tracer",
     "No closed line in the picture: nothing to trace", false},
    // Every outline of a sheet.
    {120, "Aucune image affichée : ouvrez d'abord la feuille dont tracer les contours",
     "No picture shown: open first the sheet whose outlines to trace", false},
    {121, "Aucun contour coché : cochez ceux à écrire", "No outline ticked: tick those to write",
     false},
    {122,
     "Nom des fichiers refusé : « %s » ; il faut un nom sans « / » ni « . », les numéros et "
     "l'extension s'y ajoutent",
     "Name of the files refused: \"%s\"; a name without \"/\" or \".\" is needed, the "
     "numbers and the extension are added to it",
     true},
    {123, "%d fichier(s) écrit(s) : %s", "%d file(s) written: %s", true},
    // The airfoil tools.
    {90,
     "Le dessin n°%d n'est pas un profil : les outils de profil demandent un contour fermé "
     "dont le seul angle vif, le bord de fuite, est à son x le plus grand",
     "Drawing #%d is not an airfoil: the airfoil tools need a closed outline whose one sharp "
     "corner, the trailing edge, lies at its largest x",
     true},
    {91, "Cet outil ne peut pas donner de profil à partir de ce dessin avec ces valeurs",
     "This tool cannot make an airfoil of this drawing with these values", false},
    {92, "%s : « %s » ne convient pas ; il faut un nombre de %s à %s",
     "%s: \"%s\" will not do; a number from %s to %s is needed", true},
    // The scale of the picture.
    {100, "Aucune image affichée : ouvrez d'abord l'image dont une longueur est connue",
     "No picture shown: open first the picture in which a length is known", false},
    {101,
     "L'image indique sa résolution : %s dpi. L'utiliser pour l'échelle ?\n\n"
     "Non : cliquer deux points d'une longueur connue.",
     "The picture records its resolution: %s dpi. Use it for the scale?\n\n"
     "No: click two points of a known length.",
     true},
    {102, "Cliquez le point %d sur %d sur l'image (Échap : annuler)",
     "Click point %d of %d on the picture (Esc: cancel)", true},
    {103,
     "Longueur refusée : « %s » ; il faut un nombre de millimètres au-dessus de 0, avec un "
     "point décimal (25.4)",
     "Length refused: \"%s\"; a number of millimetres above 0 is needed, with a decimal point "
     "(25.4)",
     true},
    {104, "Les deux points sont au même endroit : cliquez les deux bouts d'une longueur connue",
     "The two points are on the same spot: click both ends of a known length", false},
    {105, "Échelle hors limites : aucune échelle mise", "Scale out of range: no scale set", false},
    // Straightening a photo.
    {110, "Aucune image affichée : ouvrez d'abord la photo à redresser",
     "No picture shown: open first the photo to straighten", false},
    {111,
     "Les quatre coins ne forment pas un quadrilatère convexe : cliquez les quatre coins d'un "
     "rectangle de taille connue",
     "The four corners do not make a convex quadrilateral: click the four corners of a "
     "rectangle of known size",
     false},
    {112,
     "%s : « %s » refusé ; il faut un nombre de millimètres au-dessus de 0, avec un point "
     "décimal (210.5)",
     "%s: \"%s\" refused; a number of millimetres above 0 is needed, with a decimal point "
     "(210.5)",
     true},
    {113, "Image redressée trop grande (%d x %d pixels) : la photo reste telle quelle",
     "Straightened picture too large (%d x %d pixels): the photo stays as it is", true},
    {130, "Rien à enregistrer : les deux tracés sont vides",
     "Nothing to save: both drawings are empty", false},
    // The hot-wire cut: nothing is written after a refusal.
    {150,
     "Découpe refusée : un contour ouvert dont les bouts sont à plus de 5 pour cent de la corde "
     "l'un "
     "de l'autre ; rien n'est écrit",
     "Cut refused: an open outline whose ends lie more than 5 % of its chord apart; nothing "
     "written",
     false},
    {151,
     "Découpe refusée : une corde, l'envergure ou l'écart des tours vaut 0 ou moins ; rien "
     "n'est écrit",
     "Cut refused: a chord, the span or the tower distance is 0 or below; nothing written", false},
    {152, "Découpe refusée : le bloc ne tient pas entre les tours ; rien n'est écrit",
     "Cut refused: the block does not fit between the towers; nothing written", false},
    {153,
     "Découpe refusée : le chemin décalé de la saignée se croise avant 95 pour cent de la corde ; "
     "rien n'est écrit",
     "Cut refused: the kerf path crosses itself ahead of 95 % of the chord; nothing written",
     false},
    {154, "Découpe refusée : trop peu de points par surface ; rien n'est écrit",
     "Cut refused: too few points per surface; nothing written", false},
    {155, "Découpe refusée : une tour irait au-delà de ses limites de course ; rien n'est écrit",
     "Cut refused: a tower would travel beyond its limits; nothing written", false},
    {156, "%s : « %s » refusé ; il faut une commande d'une ligne, en caractères ASCII imprimables",
     "%s: \"%s\" refused; a one-line command in printable ASCII characters is needed", true},
    {157, "G-code écrit : ", "G-code written: ", true},
    {158, "G-code non écrit, impossible d'écrire : ", "G-code not written, cannot write: ", true},
    {70, "Répertoire trop long (127 octets au plus), non enregistré : ",
     "Folder too long (127 bytes at most), not stored: ", true},
    {60, "Coordonnée hors limites : ", "Coordinate out of range: ", true},
    {61, "Tracé impossible : des points sortiraient des limites",
     "Drawing impossible: points would go out of range", false},
    {62, "Pas de point courant : choisissez d'abord un point du tracé",
     "No current point: pick a point of the drawing first", false},
    {63, "Arc : l'amplitude doit être non nulle, le rayon et le nombre de points au moins 1",
     "Arc: the amplitude must not be 0, the radius and the number of points must be at least 1",
     false},
    {40, "Tracé HPGL trop étroit (moins de 1000 unités), non lu : ",
     "HPGL plot too narrow (under 1000 units), not read: ", true},
    {41, "Tracé HPGL impossible à mettre à l'échelle de cette fenêtre, non lu : ",
     "HPGL plot cannot be scaled to this window, not read: ", true},
    {42, "Aucun tracé trouvé dans ", "No drawing found in ", true},
    // The VRML import.
    {50, "Ce fichier n'est pas un fichier VRML 2.0 : ", "This file is not a VRML 2.0 file: ", true},
    {51, "Pas de ligne \"# Fuselage\" dans ce fichier : aucun couple à lister. Trouvé : ",
     "No \"# Fuselage\" line in this file: no couple to list. Found: ", true},
    {52, "Le fuselage ne contient aucun point (ligne commençant par trois nombres)",
     "The fuselage holds no point (a line that begins with three numbers)", false},
    {53, "Seuls les 300 premiers couples sont listés. Couples dans le fichier : ",
     "Only the first 300 couples are listed. Couples in the file: ", true},
    {54, "Plusieurs points par ligne : seul le premier de chaque ligne est lu. Lignes : ",
     "Several points a line: only the first one of each line is read. Lines: ", true},
    {55, "Ce couple n'a pas d'étendue : il ne peut pas être mis à l'échelle de la fenêtre",
     "This couple has no extent: it cannot be fitted to the window", false},
};

// Names an entry of the menu bar by its place, counted from 0. Popups have command 0 in menu.cpp,
// so a command could not tell them apart. The places follow the depth 0 entries of kMenu: 0 is
// "&Fichier", 3 is "P&rofil" and 5 is "A propos". A new entry on the bar shifts the numbers of
// those after it.
constexpr platform::MenuRef Bar(int position) { return {position, true, -1}; }
// Names an entry by its place inside the File popup; the last 0 is that popup's own place on the
// bar, where the other two helpers put -1. It serves the two submenus that open and generate
// files, which are the first two depth 1 entries under "&Fichier" and so have places 0 and 1. If
// the File popup moved along the bar, the last 0 would have to follow.
constexpr platform::MenuRef InFile(int position) { return {position, true, 0}; }
// Names an entry by its command; the false says that the number is not a place. Such references
// survive a reordering of menu.cpp, provided that a command stands only once in the menu.
constexpr platform::MenuRef Item(int command) { return {command, false, -1}; }

// The French labels are not copies of those in kMenu: the VFM item is built as "Fichier &VFM" and
// becomes "Ouvrir un .&VFM" here. A null text means that the row gives no label for that language,
// as with the French of the two File submenus and the English of Undo, so a reader must test for
// null before using it as a string. In a label, & marks the access key and a tab starts the
// shortcut text. A new label replaces the whole text, so it must repeat the shortcut, as both
// texts of Redo do.
constexpr MenuText kMenuTexts[] = {
    {Bar(0), "&Fichier", "&File"},
    {InFile(0), nullptr, "Open file"},
    {InFile(1), nullptr, "Generate file"},
    {Item(cmd::kOpenVfm), "Ouvrir un .&VFM", "Open .&VFM file"},
    {Item(cmd::kOpenWng), "Ouvrir un .&WNG", "Open .&WNG file"},
    {Item(cmd::kOpenDat), "Ouvrir un .&DAT", "Open .&DAT file"},
    {Item(cmd::kOpenKoo), "Ouvrir un .&KOO (WinFoil)", "Open .&KOO file (WinFoil)"},
    {Item(cmd::kOpenDxf), "Ouvrir un .&DXF (AutoCad)", "Open .&DXF file (AutoCad)"},
    {Item(cmd::kOpenHpgl), "Ouvrir un fichier .HPGL", "Open .HPGL file"},
    {Item(cmd::kOpenVisuaero), "Ouvrir un .&DAT (Visuaero)", "Open .&DAT file (Visuaero)"},
    {Item(cmd::kOpenVrml), "Ouvrir un fichier .VRML", "Open .VRML file"},
    {Item(cmd::kGenerateDat), "Générer le .DAT", "Generate .DAT file"},
    {Item(cmd::kGenerateWng), "Générer le .WNG", "Generate .WNG file"},
    {Item(cmd::kGenerateDxf), "Générer le .DXF", "Generate .DXF file"},
    {Item(cmd::kHotWireCut), "Découpe au fil chaud", "Hot-wire cut"},
    {Item(cmd::kSaveProject), "Enregistrer le projet", "Save project"},
    {Item(cmd::kOpenPicture), "&Ouvrir une image\tCtrl+O", "&Open bitmap\tCtrl+O"},
    {Item(cmd::kClosePicture), "&Fermer l'image", "&Close bitmap"},
    {Item(cmd::kAccurateTracing), "Tracé &précis", "&Accurate tracing"},
    {Item(cmd::kTraceAllOutlines), "Tracer tous les contours", "Trace all outlines"},
    {Item(cmd::kStraightenPhoto), "Redresser la photo", "Straighten photo"},
    {Item(cmd::kSetScale), "Échelle", "Set scale"},
    {Item(cmd::kResetCoordinates), "Remise à zéro des coordonnées", "Reset coo&rdinates"},
    {Item(cmd::kUndo), "Défaire", nullptr},
    {Item(cmd::kRedo), "Rétablir\tCtrl+Y", "Redo\tCtrl+Y"},
    {Item(cmd::kExit), "Quitter", "Exit"},
    {Bar(1), "&Affichage", "&View"},
    {Item(cmd::kCoordinatesList), "&Liste des coordonnées\tCtrl+L", "Coordinates &List\tCtrl+L"},
    {Item(cmd::kDeformations), "Déformations\tCtrl+D", "Stretching\tCtrl+D"},
    {Item(cmd::kCenterDrawing), "&Centrer le dessin", "&Center drawing"},
    {Item(cmd::kShowToolbar), "Affichage barre d'outils", "Show tool bar"},
    {Item(cmd::kShowStatusBar), "Affichage barre d'état", "Show status bar"},
    {Item(cmd::kTipsAtStartup), "Astuces au démarrage", "Tips at startup"},
    {Bar(2), "&Grille", "&Grid"},
    {Item(cmd::kNoGrid), "Pas de grille", "No grid"},
    {Item(cmd::kGrid20), "Grille au pas de 20", "20 steps grid"},
    {Item(cmd::kGrid50), "Grille au pas de 50", "50 steps grid"},
    {Item(cmd::kGrid100), "Grille au pas de 100", "100 steps grid"},
    {Item(cmd::kRadialGrid), "Grille &radiale", "&Radial grid"},
    {Bar(3), "P&rofil", "Ai&rfoil"},
    {Item(cmd::kAirfoilNormalise), "Normaliser", "Normalise"},
    {Item(cmd::kAirfoilRepanel), "Répartir les points", "Repanel"},
    {Item(cmd::kAirfoilThicknessCamber), "Épaisseur et cambrure", "Thickness and camber"},
    {Item(cmd::kAirfoilTrailingEdgeGap), "Épaisseur de bord de fuite", "Trailing edge gap"},
    {Item(cmd::kAirfoilBlend), "Mélanger avec l'autre dessin", "Blend with the other drawing"},
    {Bar(4), "&Paramètres", "&Parameters"},
    {Item(cmd::kGraphicsParameters), "&Paramètres graphiques", "&Graphics parameters"},
    {Item(cmd::kOtherParameters), "&Autres paramètres", "&Other parameters"},
    {Item(cmd::kRadialGridOrigin), "Origine grille &radiale", "&Radial grid origin"},
    {Item(cmd::kSuppressUseless), "Suppression des points inutiles",
     "Suppression of useless points"},
    {Bar(5), "&A propos", "&About"},
};

}  // namespace

// Rows come grouped by subject and not sorted by number: 21 is followed by 5, and 158 by 70. A
// caller must not assume an order or use a number as an index.
std::span<const Message> Messages() { return kMessages; }

// Scans the table from the top and returns the first row with this number. For 12 it passes 2, 3,
// 4, 9, 10 and 11 and returns the seventh row. The rows are unsorted, so a binary search would
// miss some of them; a second row with a number already in use would never be found. The pointer
// leads into the constant table, stays valid for the whole run and must not be freed.
const Message* FindMessage(int number) {
    for (const Message& m : kMessages) {
        // `m` has to be a reference: its address is then that of the table row. With a copy, the
        // pointer would lead to a loop variable that is gone after the return.
        if (m.number == number) return &m;
    }
    // Reached when no row has the number, for example 22, which message_ids.h leaves unused
    // between 21 and 30. A constant added there without a row here also ends up at this point, and
    // only at run time, because the rows hold plain numbers that the compiler does not check
    // against the constants. The caller must test for null before reading a text.
    return nullptr;
}

// The rows made with Bar and InFile assume the layout of kMenu. They name the right entries only
// while the menu keeps that layout: an entry added or removed ahead of one of them would put its
// label on a neighbour.
std::span<const MenuText> MenuTexts() { return kMenuTexts; }

}  // namespace res
