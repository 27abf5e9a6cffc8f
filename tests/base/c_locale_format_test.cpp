/*
 * Checks that FormatInCLocale gives the text snprintf would give in the C locale, at any length,
 * even when the process or the thread uses a locale with a decimal comma. The locale in force must
 * be the same after the call as before it.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "base/c_locale.h"
#include "support/decimal_comma_locale.h"

namespace vf {
namespace {

// The control for the locale test: plain snprintf follows the current locale, so its output shows
// which separator is in force.
std::string PlainSnprintf(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

TEST(FormatInCLocaleTest, AsSnprintfInTheCLocale) {
    const struct {
        std::string formatted;
        const char* expected;
    } cases[] = {
        {FormatInCLocale("Lg = %7.3f, Angle = %6.1f\u00B0", 5.0, 216.87f),
         "Lg =   5.000, Angle =  216.9\u00B0"},
        {FormatInCLocale("\tx : %01.5f    y : %01.5f", 0.25f, -0.1f),
         "\tx : 0.25000    y : -0.10000"},
        {FormatInCLocale("Zoom %5.0f%%", 2.5 * 100.0), "Zoom   250%"},
        {FormatInCLocale("x:%05d nb: %5u Pt %-5i|", -1500 / 1000, 2u, 3),
         "x:-0001 nb:     2 Pt 3    |"},
        {FormatInCLocale("%g %e", 1234567.0, 0.25), "1.23457e+06 2.500000e-01"},
        {FormatInCLocale("%s", ""), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.formatted, c.expected);

    // Longer than any status bar part: nothing is cut.
    const std::string wide = FormatInCLocale("%.1f|%300s|", 1e300, "end");
    // 1e300 prints 301 digits plus ".0", which makes 303; the padded field adds 300 and the two
    // bars 2.
    EXPECT_EQ(wide.size(), 303u + 300u + 2u);
    EXPECT_EQ(wide.substr(0, 4), "1000");
    EXPECT_EQ(wide.substr(wide.size() - 5), " end|");
}

TEST(FormatInCLocaleTest, APointUnderADecimalCommaLocaleWhichStaysInForce) {
    DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "the fr_FR.UTF-8 test locale is not built";
    // Without a comma here, the checks below would pass even for a function that ignored locales.
    ASSERT_EQ(PlainSnprintf(0.5), "0,5") << "the locale must trip the plain snprintf";

    EXPECT_EQ(FormatInCLocale("%.1f %7.3f", 0.5, -595.19), "0.5 -595.190");
    EXPECT_EQ(PlainSnprintf(0.5), "0,5") << "the process locale is left as it was";
    // Passing 0 asks without changing; LC_GLOBAL_LOCALE means the thread has no locale of its own.
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), LC_GLOBAL_LOCALE);

    // A thread that had a locale of its own gets it back, not the global one.
    const locale_t own = newlocale(LC_ALL_MASK, "fr_FR.UTF-8", static_cast<locale_t>(0));
    ASSERT_NE(own, static_cast<locale_t>(0));
    const locale_t before = uselocale(own);
    EXPECT_EQ(FormatInCLocale("%.2f", 14.75), "14.75");
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), own);
    // The earlier locale goes back first, because a locale still in use by a thread must not be
    // freed.
    uselocale(before);
    freelocale(own);
}

}  // namespace
}  // namespace vf
