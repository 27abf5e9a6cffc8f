/*
 * Supplies the tips of the day as pairs of French and English texts in one constant table. A tip
 * has no number of its own: its place in the table is its only identity, and the caller chooses
 * both the place and the language.
 */
#include "resources/tips.h"

namespace res {
namespace {

// Every row fills both languages, so no text here is null, unlike in the menu texts. Long tips are
// split into adjacent literals that the compiler joins with nothing between them, so the space at
// a break must stay inside the quotes: "afficher à " followed by "nouveau". Menu paths, key names
// and the figure of 10 000 changes are plain words with no link to the tables or code they
// describe; renaming a menu entry or moving a shortcut means searching here as well. The Ctrl+D
// and Ctrl+L tips repeat keys of kAccelerators in menu.cpp. Add new tips at the end if places must
// keep their meaning, because a row inserted earlier shifts all those after it.
constexpr Tip kTips[] = {
    {"Si vous avez supprimé l'affichage des astuces au démarrage, vous pouvez les afficher à "
     "nouveau : menu \"Affichage/Astuces au démarrage\"",
     "If you disabled Tips on Start, you can enable this feature by item \"View/Tips on "
     "startup\""},
    {"L'affichage de la barre d'outil et de la barre d'état peut être supprimé : menu "
     "\"Affichage/Barre d'outils\" et \"Affichage/Barre d'état\"",
     "The display of Tools Bar and Status Bar can be removed/enabled by items \"View/Show Tools "
     "Bar\" and \"View/Show Status Bar\""},
    {"Vous pouvez vous déplacer très précisément à l'aide des touches fléchées du clavier",
     "Use arrows keys for accuracy move on desktop"},
    {"La combinaison \"Shift+Flêches\" permet de se déplacer sur l'écran de 10 points",
     "Combination \"Shift+Arrows Keys\" allow move of 10 pixels on screen"},
    {"Un clic droit de la souris sur un point permet de supprimer celui-ci",
     "Right click on mouse over dot allow to remove it"},
    {"Vous pouvez déplacer à l'aide de la souris : sélectionnez un point à l'aide du bouton "
     "gauche et déplacez-le",
     "Move a dot with mouse : select dot with Left mouse button and move it"},
    {"Pour insérer un nouveau point, procédez comme pour déplacer un point mais en appuyant en "
     "même temps sur \"Shift\"",
     "To insert a new dot : select area with Left mouse button and press, in same time, "
     "\"Shift\""},
    {"Un clic sur le bouton gauche de la souris en appuyant en même temps sur \"Ctrl\" permet "
     "d'afficher les coordonnées du point",
     "A Left click on mouse and simultaneous \"Ctrl\" pressed show the coordinate of selected "
     "dot"},
    {"Vous pouvez saisir un profil à main levée simplement en chargeant une image et en "
     "cliquant des points sur le contour",
     "A new profil can be simply created by loading picture and clicking on outline of it"},
    {"Voliform permet de revenir en arrière en supprimant les 10 000 dernières modifications "
     "du dessin",
     "Voliform allow to cancel the 10 000 last modifications of your drawing"},
    {"La taille et la couleur des croix du dessin peut être modifiée : menu "
     "\"Paramètres/Paramètres graphiques\"",
     "The size and color of the dots of the drawing can be changed : item \"Parameters/Graphics "
     "parameters\""},
    {"Le dossier par défaut d'ouverture des fichiers peut être modifiée : menu "
     "\"Paramètres/Répertoires\"",
     "The default directory can be set by : item \"Parameters/Others parameters/Default "
     "directory\""},
    {"Vous pouvez inverser le sens de découpe de votre dessin : menu \"Déformations/Inversion "
     "de sens\"",
     "To invert order of dots of your drawing : item \"Deformations/Invert cuting\""},
    {"Vous pouvez recalculer un profil pour une aile en flêche : menu \"Déformations/Projection "
     "en degrés\"",
     "Airfoil profil can be recast for sweep wing : item \"Deformations/Projection in "
     "degrees\""},
    {"L'inversion de sens ne change pas le dessin, mais simplement le sens de parcours du "
     "profil par le fil",
     "To invert sens dont modify drawing, only the sens of the cutting wire route"},
    {"CTRL+D fait apparaître la fenêtre de déformation", "CTRL+D shows stretching window"},
    {"CTRL+L fait apparaître la fenêtre des coordonnées", "CTRL+L shows coordinate window"},
    {"F2 fait apparaître le marqueur de coordonnées", "F2 shows coordinate marquee"},
};

}  // namespace

// Take the count from the span instead of writing it down. With the present 18 rows, valid places
// run from 0 to 17, and a place remembered from a longer table must be checked against the size.
std::span<const Tip> Tips() { return kTips; }

}  // namespace res
