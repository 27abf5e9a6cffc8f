// Every setting hand-edited to garbage, read by the parts of the program that own it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/dialogs/deformations_dialog.h"
#include "app/dialogs/parameters_dialogs.h"
#include "app/dialogs/small_dialogs.h"
#include "app/session/frame.h"
#include "app/session/preferences.h"
#include "app/window/main_window.h"
#include "base/c_locale.h"
#include "model/drawing_store.h"
#include "render/surface.h"
#include "resources/parameters_dialogs.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"
#include "support/scripted_platform.h"

namespace vf {
namespace {

using HandEditedSettingsTest = ProgramTest;

// Covers negative numbers, values at and beyond the limits of int, text without a number, empty
// text, a number between blank and letters, and a very long run of digits.
const std::string kGarbage[] = {"-7", "99999999999", "2147483647",          "-2147483648", "abc",
                                "",   " 12xyz",      std::string(200, '9'), "3600"};

// The value a parameters dialog shows and steps from: the stored number within the bar's
// range, or the default when the store cannot give the text back or it holds no number.
int Expected(const Setting& setting, const std::string& text) {
    const char* cursor = text.c_str();
    long long number = 0;
    // The length is tested first, so an overlong run of digits gives the default and is not
    // clamped to the maximum.
    if (text.size() >= kSettingCapacity || !ScanInteger(cursor, number)) {
        return ParseInt(setting.defaultText);
    }
    // Clamping settles the extremes: 2147483647 becomes the bar's maximum and -2147483648 its
    // minimum.
    return std::clamp(ParseInt(text), setting.minimum, setting.maximum);
}

TEST_F(HandEditedSettingsTest, EveryOwnerReadsGarbageAsADefaultOrAClampAndGoesOn) {
    struct Bar {
        const Setting* setting;
        int bar;
    };
    const Bar bars[] = {
        {&settings::kCrossSize, res::kCrossSizeBar},      {&settings::kZoomBig, res::kZoomBigBar},
        {&settings::kZoomSmall, res::kZoomSmallBar},      {&settings::kMoveBig, res::kMoveBigBar},
        {&settings::kMoveSmall, res::kMoveSmallBar},      {&settings::kRayCount, res::kRayCountBar},
        {&settings::kArcPrecision, res::kArcPrecisionBar}};
    for (const std::string& garbage : kGarbage) {
        // Each round starts from a reset program, because the dialogs write settings back. The
        // garbage goes in before StartUp, which already reads the language.
        ResetProgram();
        for (const Setting& s : AllSettings())
            scripted::Platform().stored[std::string(s.name)] = garbage;
        // The text is cut to 20 characters to keep the run of 200 digits out of failure messages.
        SCOPED_TRACE(garbage.substr(0, 20));
        // Start-up and window creation: language, grid colour and origin, tips, sound, points.
        StartUp(session);
        OnCreate(session);
        OnSize(session, 400, 300);
        Drawing& d = DrawingNumber(session.store, 1);
        d.points[0] = {50000, 50000};
        d.points[1] = {90000, 20000};
        d.count = 2;
        Surface surface;
        Resize(surface, 400, 300);
        OnPaint(session, surface);
        TipOfTheDayDialog(session);

        // The script is queued here and runs inside GraphicsParametersDialog below, within the
        // same round, so the references it captures are still valid.
        scripted::Platform().dialogScripts.push_back([&](scripted::ScriptedDialog& dialog) {
            for (const Bar& b : bars) {
                EXPECT_EQ(dialog.Control(b.bar).scrollPos, Expected(*b.setting, garbage))
                    << b.setting->name;
                // Paging makes the dialog write the setting. The stored text must then be a number
                // within the bar's range, whatever it held before.
                dialog.Scroll(b.bar, platform::kPageDown);
                const int stored =
                    ParseInt(scripted::Platform().stored[std::string(b.setting->name)]);
                EXPECT_GE(stored, b.setting->minimum) << b.setting->name;
                EXPECT_LE(stored, b.setting->maximum) << b.setting->name;
            }
            // A cancelled chooser stores the colour as a plain colour value.
            dialog.Click(res::kPointColour1Button);
            const int colour = ParseInt(scripted::Platform().stored["Couleur_Croix_Point1"]);
            EXPECT_GE(colour, 0);
            EXPECT_LE(colour, 0xFFFFFF);
            dialog.Click(res::kGraphicsEnd);
        });
        GraphicsParametersDialog(session);
        // The session's own copy is checked as well as the stored text, since painting works with
        // the session.
        EXPECT_GE(session.prefs.radialRayCount, 1);
        EXPECT_LE(session.prefs.radialRayCount, settings::kRayCount.maximum);

        scripted::Platform().dialogScripts.push_back([](scripted::ScriptedDialog& dialog) {
            dialog.Click(res::kOtherOk);
            EXPECT_TRUE(dialog.ended);
        });
        OtherParametersDialog(session);
        // None of the texts reads as 1 or 2, the two language values; the 12 before xyz is neither
        // of them. The system's language therefore has to remain.
        EXPECT_EQ(session.prefs.language, Language::kEnglish) << "the system's language";
        EXPECT_GE(static_cast<int>(session.prefs.sound), 0);
        EXPECT_LE(static_cast<int>(session.prefs.sound), 6);

        scripted::Platform().dialogScripts.push_back(
            [](scripted::ScriptedDialog& dialog) { dialog.Click(119); });
        DeformationsDialog(session);
        // Paints once more, now with the preferences as the dialogs left them.
        OnPaint(session, surface);
    }
}

}  // namespace
}  // namespace vf
