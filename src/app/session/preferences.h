// The working copies of settings that the program keeps in memory: set from the store by
// start-up and window creation, then kept up to date by the commands and dialogs that
// change them (which write the store as well).
#pragma once

#include <cstdint>

namespace vf {

struct Session;

// The interface language. The stored "Langue" is 1 for French and 2 for English; any other
// stored value gives the environment's language, menus and texts alike.
enum class Language { kFrench, kEnglish };
Language LanguageOfSetting(int stored);
// French when the system language is French, else English.
Language EnvironmentLanguage();

// The sound played while the pointer is over a point ("SON", 0 to 6).
enum class PointSound { kSilent, kBeep, kAsterisk, kExclamation, kHand, kDefault, kQuestion };
PointSound PointSoundOfSetting(int stored);  // out of 0 ... 6: silent

struct Preferences {
    Language language = Language::kEnglish;     // "Langue"
    PointSound sound = PointSound::kBeep;       // "SON"
    bool suppressUseless = true;                // "SUPPR"
    bool tipOfTheDay = false;                   // show the tip at the first activation ("Tips")
    std::uint32_t radialGridColour = 11711154;  // "Couleur_GR"
    int radialGridX = 20;                       // "X_Grille", window pixels
    int radialGridY = 150;                      // "Y_Grille"
    int radialRayCount = 0;                     // "VALEURGR"; 0: read it when needed
};

void SetLanguage(Session& s, Language language);
void SetPointSound(Session& s, PointSound sound);
void SetSuppressUseless(Session& s, bool on);
void SetTipOfTheDay(Session& s, bool on);
void SetRadialGridColour(Session& s, std::uint32_t colour);
void SetRadialGridOrigin(Session& s, int x, int y);
void SetRadialRayCount(Session& s, int count);
// The ray count, read from "VALEURGR" first while the working copy is 0.
int RadialRayCount(Session& s);

}  // namespace vf
