// The working copies of settings that the program keeps in memory: set from the store by
// start-up and window creation, then kept up to date by the commands and dialogs that
// change them (which write the store as well).
#pragma once

#include <cstdint>

namespace vf {

struct Session;

struct Preferences {
    int language = 2;                           // "Langue": 1 French, any other value English
    int soundChoice = 1;                        // "SON"
    bool suppressUseless = true;                // "SUPPR"
    bool tipOfTheDay = false;                   // show the tip at the first activation ("Tips")
    std::uint32_t radialGridColour = 11711154;  // "Couleur_GR"
    int radialGridX = 20;                       // "X_Grille", window pixels
    int radialGridY = 150;                      // "Y_Grille"
    int radialRayCount = 0;                     // "VALEURGR"; 0: read it when needed
};

void SetLanguage(Session& s, int language);
void SetSoundChoice(Session& s, int choice);
void SetSuppressUseless(Session& s, bool on);
void SetTipOfTheDay(Session& s, bool on);
void SetRadialGridColour(Session& s, std::uint32_t colour);
void SetRadialGridOrigin(Session& s, int x, int y);
void SetRadialRayCount(Session& s, int count);
// The ray count, read from "VALEURGR" first while the working copy is 0.
int RadialRayCount(Session& s);

}  // namespace vf
