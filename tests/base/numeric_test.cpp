/*
 * Pins down how the numeric helpers treat values at and beyond the 32-bit limits, halves, NaN and
 * infinity. One table runs each value through all five roundings, so their policies can be
 * compared row by row.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vf {
namespace {

// NaN compares false with everything, so a range test written the wrong way round would let it
// through.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kHuge = 1e300;

TEST(NumericTest, RoundingsAndTheirOverflowPolicies) {
    struct Case {
        double value;
        std::int32_t trunc, nint;
        std::optional<std::int32_t> checked;
        std::int64_t orIntMin, halfUp;
    };
    // At -2.5, nint rounds the half away from zero to -3, while halfUp adds 0.5 and truncates -2.0
    // to -2. The range applies after truncation: 2147483647.9 still fits, but adding 0.5 first
    // pushes it over, hence INT32_MIN for halfUp.
    const Case cases[] = {
        {0.0, 0, 0, 0, 0, 0},
        {2.5, 2, 3, 2, 2, 3},
        {-2.5, -2, -3, -2, -2, -2},
        {-2.7, -2, -3, -2, -2, -2},
        {0.49, 0, 0, 0, 0, 0},
        {-0.5, 0, -1, 0, 0, 0},
        {2147483647.9, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN},
        {2147483648.0, INT32_MAX, INT32_MAX, std::nullopt, INT32_MIN, INT32_MIN},
        {-2147483648.9, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {-2147483649.0, INT32_MIN, INT32_MIN, std::nullopt, INT32_MIN, INT32_MIN},
        {kHuge, INT32_MAX, INT32_MAX, std::nullopt, INT32_MIN, INT32_MIN},
        {-kHuge, INT32_MIN, INT32_MIN, std::nullopt, INT32_MIN, INT32_MIN},
        {kNan, INT32_MIN, INT32_MIN, std::nullopt, INT32_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncSaturating(c.value), c.trunc) << c.value;
        EXPECT_EQ(NintSaturating(c.value), c.nint) << c.value;
        EXPECT_EQ(TruncChecked(c.value), c.checked) << c.value;
        EXPECT_EQ(TruncOrIntMin(c.value), c.orIntMin) << c.value;
        EXPECT_EQ(TruncHalfUpOrIntMin(c.value), c.halfUp) << c.value;
    }
}

TEST(NumericTest, IntegerSumsWrapOrSaturateAsNamed) {
    // The sum is widened first, because adding 1 to INT32_MAX as an int would be undefined.
    EXPECT_EQ(Wrap32(std::int64_t{INT32_MAX} + 1), INT32_MIN);
    EXPECT_EQ(AddSaturating(INT32_MAX, 10), INT32_MAX);
    EXPECT_EQ(AddSaturating(INT32_MIN, -10), INT32_MIN);
    EXPECT_EQ(AddSaturating(5, -10), -5);
    EXPECT_TRUE(FitsInt32(INT32_MIN));
    EXPECT_FALSE(FitsInt32(std::int64_t{INT32_MAX} + 1));
}

TEST(NumericTest, FileNumbersAreFiniteAndWithin1e30) {
    EXPECT_TRUE(IsUsableFileNumber(1e30));
    EXPECT_TRUE(IsUsableFileNumber(-1e30));
    EXPECT_TRUE(IsUsableFileNumber(0.0));
    // Over by one part in ten million, more than the rounding of 1e30 to a float adds.
    EXPECT_FALSE(IsUsableFileNumber(1.0000001e30));
    EXPECT_FALSE(IsUsableFileNumber(-kHuge));
    EXPECT_FALSE(IsUsableFileNumber(kNan));
    EXPECT_FALSE(IsUsableFileNumber(std::numeric_limits<double>::infinity()));
    // "1e30" read as a float is a little larger, and still in range.
    EXPECT_TRUE(IsUsableFileNumber(1e30f));
    EXPECT_TRUE(IsUsableFileNumber(-1e30f));
    EXPECT_FALSE(IsUsableFileNumber(1e31f));
    EXPECT_FALSE(IsUsableFileNumber(std::numeric_limits<float>::quiet_NaN()));
}

TEST(NumericTest, AngleFactors) {
    EXPECT_EQ(kTwoPi, 6.283185307);
    EXPECT_NEAR(180.0 * kRadiansPerDegree, kPi, 1e-9);
    // The tolerance is looser than above because an error in kPi is multiplied by about 57 here.
    EXPECT_NEAR(kPi * kDegreesPerRadian, 180.0, 1e-7);
}

}  // namespace
}  // namespace vf
