/*
 * Keeps one Preferences object in memory, built with its default values at first use. Callers read
 * it through a const reference and change it through the setters, which never write the settings
 * store.
 */
#include "app/preferences.h"

#include "settings/settings_store.h"

namespace vf {
namespace {

Preferences& State() {
    static Preferences preferences;
    return preferences;
}

}  // namespace

const Preferences& Prefs() { return State(); }
void ResetPreferences() { State() = Preferences{}; }

void SetLanguage(int language) { State().language = language; }
void SetSoundChoice(int choice) { State().soundChoice = choice; }
void SetSuppressUseless(bool on) { State().suppressUseless = on; }
void SetTipOfTheDay(bool on) { State().tipOfTheDay = on; }
void SetRadialGridColour(std::uint32_t colour) { State().radialGridColour = colour; }

void SetRadialGridOrigin(int x, int y) {
    State().radialGridX = x;
    State().radialGridY = y;
}

void SetRadialRayCount(int count) { State().radialRayCount = count; }

int RadialRayCount() {
    // Zero means not read yet, so a stored 0 is read again at each call, while any other value is
    // read once.
    if (State().radialRayCount == 0) State().radialRayCount = ReadSettingInt(settings::kRayCount);
    return State().radialRayCount;
}

}  // namespace vf
