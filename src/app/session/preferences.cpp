/*
 * Keeps the working copies of the settings in s.prefs and turns stored numbers into their enums.
 * The setters change memory only; none writes the store or asks for a repaint.
 */
#include "app/session/preferences.h"

#include "app/session/session.h"
#include "platform/platform.h"
#include "settings/settings_store.h"

namespace vf {

Language LanguageOfSetting(int stored) {
    switch (stored) {
        case 1: return Language::kFrench;
        case 2: return Language::kEnglish;
        default: return EnvironmentLanguage();
    }
}

Language EnvironmentLanguage() {
    return platform::SystemLanguageName() == "French" ? Language::kFrench : Language::kEnglish;
}

PointSound PointSoundOfSetting(int stored) {
    // The range is checked before the cast because the enumerators stand in stored order: 4 gives
    // kHand, while 7 or -1 gives kSilent.
    return stored >= 0 && stored <= 6 ? static_cast<PointSound>(stored) : PointSound::kSilent;
}

void SetLanguage(Session& s, Language language) { s.prefs.language = language; }
void SetPointSound(Session& s, PointSound sound) { s.prefs.sound = sound; }
void SetSuppressUseless(Session& s, bool on) {
    s.prefs.suppressUseless = on;
    s.paint.settleDue = true;  // the next display thins by the new rule
}
void SetTipOfTheDay(Session& s, bool on) { s.prefs.tipOfTheDay = on; }
void SetRadialGridColour(Session& s, std::uint32_t colour) { s.prefs.radialGridColour = colour; }

void SetRadialGridOrigin(Session& s, int x, int y) {
    s.prefs.radialGridX = x;
    s.prefs.radialGridY = y;
}

void SetRadialRayCount(Session& s, int count) { s.prefs.radialRayCount = count; }

int RadialRayCount(Session& s) {
    // Zero means not read yet, so setting the count to 0 makes the next call read the store again,
    // and a stored 0 is read at each call.
    if (s.prefs.radialRayCount == 0) s.prefs.radialRayCount = ReadSettingInt(settings::kRayCount);
    return s.prefs.radialRayCount;
}

}  // namespace vf
