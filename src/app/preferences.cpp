/*
 * Plain writes to the session's working copies of the settings. The setters do not write the
 * store, so a caller that wants a change kept writes it there too.
 */
#include "app/preferences.h"

#include "app/session.h"
#include "settings/settings_store.h"

namespace vf {

void SetLanguage(Session& s, int language) { s.prefs.language = language; }
void SetSoundChoice(Session& s, int choice) { s.prefs.soundChoice = choice; }
void SetSuppressUseless(Session& s, bool on) { s.prefs.suppressUseless = on; }
void SetTipOfTheDay(Session& s, bool on) { s.prefs.tipOfTheDay = on; }
void SetRadialGridColour(Session& s, std::uint32_t colour) { s.prefs.radialGridColour = colour; }

void SetRadialGridOrigin(Session& s, int x, int y) {
    s.prefs.radialGridX = x;
    s.prefs.radialGridY = y;
}

void SetRadialRayCount(Session& s, int count) { s.prefs.radialRayCount = count; }

int RadialRayCount(Session& s) {
    // Zero stands for "not read yet": a stored 0 is read again at each call, and
    // SetRadialRayCount(s, 0) makes the next call read the store.
    if (s.prefs.radialRayCount == 0) s.prefs.radialRayCount = ReadSettingInt(settings::kRayCount);
    return s.prefs.radialRayCount;
}

}  // namespace vf
