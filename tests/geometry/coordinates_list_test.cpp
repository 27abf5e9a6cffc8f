#include "geometry/coordinates_list.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "support/decimal_comma_locale.h"

namespace vf {
namespace {

void Give(Drawing& d, const std::vector<ModelPoint>& points) {
    // Starting from 0 lets a drawing be filled again; entries past the new count keep their old
    // values. The list must not exceed kMaxPoints.
    d.count = 0;
    for (const ModelPoint& p : points) d.points[d.count++] = p;
}

TEST(ListLinesTest, BothDrawingsSideBySideWithBlanksWhereOneIsShorter) {
    Drawing first;
    Drawing second;
    Give(first, {{12500, -3250}, {-1, 999999}});
    Give(second, {{12000, 0}, {5, -5}, {-2147483648, 2147483647}});
    const std::vector<std::string> lines = ListLines(first, second);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "   1    12.500   -3.250    12.000    0.000");
    EXPECT_EQ(lines[1], "   2    -0.001  999.999     0.005   -0.005");
    // The 19 blanks are the missing pair of columns, 10 and 9 wide. The extreme values are wider
    // than their columns and push the line out instead of being cut.
    EXPECT_EQ(lines[2], "   3" + std::string(19, ' ') + "  -2147483.648 2147483.647");
    // The second drawing shorter: nothing after the first one's point.
    EXPECT_EQ(ListLines(second, first)[2], "   3  -2147483.648 2147483.647");
    EXPECT_TRUE(ListLines(Drawing{}, Drawing{}).empty());
}

TEST(ListLinesTest, LineNumbersStartAtOneAndStayRightAligned) {
    Drawing full;
    full.count = kMaxPoints;
    const std::vector<std::string> lines = ListLines(full, Drawing{});
    ASSERT_EQ(lines.size(), 6000u);
    EXPECT_EQ(lines[9].substr(0, 4), "  10");
    // Four places just hold the number 6000. The padding also gives the sorted order below, since
    // a blank sorts before a digit.
    EXPECT_EQ(lines[5999], "6000     0.000    0.000");
    // Sorted as texts, the lines stay in index order.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
}

TEST(ListLinesTest, TypedCoordinatesAreReadAsTheLeadingNumberOrRefused) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // No value means refused, which differs from a value of 0: "abc" gives 0, "nan" gives none.
    const Case cases[] = {
        {"12.5", 12500},
        {"  12.500", 12500},
        {"-0.0005", -1},  // halves away from zero
        {"0.0005", 1},
        {"0.0004", 0},
        {"abc", 0},  // no number reads as 0
        {"", 0},
        {"-", 0},
        {"7.25mm", 7250},
        {"1e3", 1000000},
        {"2147483.647", 2147483647},
        {"-2147483.648", -2147483648},
        {"2147483.648", std::nullopt},  // beyond the coordinate range
        {"1e12", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1,5", 1000},  // a decimal comma ends the number, whatever the locale
    };
    for (const Case& c : cases) EXPECT_EQ(CoordinateFromText(c.text), c.value) << c.text;
}

// 8000 model units (8 pixels at zoom 1) measure 2 mm: a quarter of a mm a pixel.
TEST(ListLinesTest, WithAKnownScaleTheFiguresAreMillimetresBothWays) {
    const DrawingScale scale{8000, 2000};
    Drawing first;
    Drawing second;
    Give(first, {{40000, -12000}, {-2, 1}});
    Give(second, {{4, 0}});
    const std::vector<std::string> lines = ListLines(first, second, scale);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "   1    10.000   -3.000     0.001    0.000");
    EXPECT_EQ(lines[1], "   2    -0.001    0.000");
    // Each name stands over the decimal points of its column, as without a scale.
    const std::string heading = MillimetreListColumns();
    std::string names;
    for (std::size_t at = lines[0].find('.'); at != std::string::npos;
         at = lines[0].find('.', at + 1)) {
        names += heading.substr(at, 4) + ",";
    }
    EXPECT_EQ(names, "X mm,Y mm,X mm,Y mm,");

    EXPECT_EQ(CoordinateText(40000, scale), "  10.000");
    EXPECT_EQ(CoordinateFromText("10", scale), 40000);
    EXPECT_EQ(CoordinateFromText("-0.00025", scale), -1);
    EXPECT_EQ(CoordinateFromText("536870.912", scale), std::nullopt);  // 2^31 units
    // An unknown scale reads and shows as without one.
    EXPECT_EQ(CoordinateFromText("0.0005", DrawingScale{0, 5}), 1);
    EXPECT_EQ(ListLines(first, second, DrawingScale{})[0], ListLines(first, second)[0]);
}

TEST(ListLinesTest, NumbersKeepTheirDecimalPointInADecimalCommaLocale) {
    const DecimalCommaLocale french;
    if (!french.active()) GTEST_SKIP() << "no French locale installed";
    Drawing d;
    Give(d, {{12500, -3250}});
    EXPECT_EQ(ListLines(d, Drawing{})[0], "   1    12.500   -3.250");
    EXPECT_EQ(CoordinateText(-3250), "  -3.250");
    EXPECT_EQ(CoordinateFromText("12.5"), 12500);
    EXPECT_EQ(CoordinateText(-3250, DrawingScale{1000, 500}), "  -1.625");
}

}  // namespace
}  // namespace vf
