// The fast chaining against the plain buffer walk, and the walk's own rules on small sets.
#include <gtest/gtest.h>

#include <string>

#include "recognition/outline_recognition.h"
#include "recognition/pixel_sets.h"

namespace {

using pixelsets::Pixels;
using pixelsets::Rng;
using vf::ModelPoint;

// Feeds the same buffers to ChainOutline and ChainOutlineReference and requires the same points in
// the same order. The buffers are generated outlines, random clouds and sets full of equal
// distances, followed by small sets whose chains are written out by hand. The sizes are compared
// before the points, so the index stays inside both lists. A failed assertion leaves only this
// helper, so the calling test goes on with its next round, and the text passed in tells which
// round differed.
void ExpectSameChain(const std::vector<ModelPoint>& buffer, const std::string& what) {
    const auto fast = vf::ChainOutline(buffer);
    const auto reference = vf::ChainOutlineReference(buffer);
    ASSERT_EQ(fast.size(), reference.size()) << what;
    for (std::size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(fast[i], reference[i]) << what << ", point " << i << " of " << fast.size();
    }
}

// Pixel spacings in model units: zoom 8, 2, 1.5, 1, 0.75, 0.1 and 0.05, plus an odd one.
constexpr int kSpacings[] = {125, 500, 666, 1000, 1333, 10000, 20000, 997};

TEST(ChainOutline, MatchesTheBufferWalkOnOutlines) {
    // The fixed seed makes a failing round repeatable. All rounds draw from this one generator, so
    // adding or moving a draw changes the sets after it.
    Rng rng{20240611};
    for (int round = 0; round < 120; ++round) {
        pixelsets::Pen pen;
        // The pen width and the number of shapes follow the same cycle of three, so three shapes
        // are drawn with the 3-pixel pen, and specks occur only with the 1-pixel one.
        pen.width = 1 + round % 3;
        pen.gapEvery = round % 4 == 1 ? 40 : 0;
        pen.gapLength = 2 + rng.Below(12);
        pen.jitterOneIn = round % 5 == 2 ? 4 : 0;
        pen.specks = round % 3 == 0 ? rng.Below(40) : 0;
        Pixels pixels;
        const int shapes = 1 + round % 3;
        for (int s = 0; s < shapes; ++s) {
            // Later shapes start further right on the whole but may still overlap earlier ones.
            const int left = 10 + rng.Below(150) + s * (30 + rng.Below(120));
            if (round % 2 == 0) {
                pixelsets::Airfoil(pixels, 60 + rng.Below(260), left, 200 + rng.Below(40), pen,
                                   rng);
            } else {
                pixelsets::Ellipse(pixels, left + 40, 200 + rng.Below(60), 5 + rng.Below(90),
                                   3 + rng.Below(70), pen, rng);
            }
        }
        // Sorted after all shapes are drawn, so pixels that several shapes share are left in once.
        pixelsets::ToScanOrder(pixels);
        // Eight spacings against alternating shapes: airfoils get 125, 666, 1333 and 20000,
        // ellipses the other four.
        const int spacing = kSpacings[round % std::size(kSpacings)];
        ExpectSameChain(pixelsets::ToModel(pixels, spacing, {-37000, 12000}),
                        "outline round " + std::to_string(round));
    }
}

TEST(ChainOutline, MatchesTheBufferWalkOnRandomClouds) {
    Rng rng{77};
    for (int round = 0; round < 150; ++round) {
        // From sparse clouds that break off at once to dense ones full of ties.
        const int side = 4 + rng.Below(round % 2 ? 40 : 160);
        // The divisor thins the cloud: a side of 20 gives up to 401 points with divisor 1 and up
        // to 101 with divisor 4. The next line caps the count at 2500.
        const int count = 1 + rng.Below(side * side / (1 + round % 4) + 1);
        Pixels pixels = pixelsets::RandomCloud(std::min(count, 2500), side, side, rng);
        // Real buffers are in scan order without repeats; any order and repeats must
        // still give the same choices.
        if (round % 3 != 0) pixelsets::ToScanOrder(pixels);
        const int spacing = kSpacings[round % std::size(kSpacings)];
        ExpectSameChain(pixelsets::ToModel(pixels, spacing),
                        "random round " + std::to_string(round) + ", " +
                            std::to_string(pixels.size()) + " points");
    }
}

TEST(ChainOutline, MatchesTheBufferWalkOnTies) {
    // Points on lattices and on circles of whole radius (3-4-5, 6-8-10 ...): many
    // candidates at exactly the same distance, in every direction.
    Rng rng{9};
    for (int round = 0; round < 120; ++round) {
        std::vector<ModelPoint> buffer;
        const int step = round % 2 ? 1000 : 3000;
        const int side = 2 + rng.Below(14);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (!rng.OneIn(3)) buffer.push_back({x * step, -y * step});
            }
        }
        // The ring's radius is 5 * ring, so 5000 or 10000; the larger one is exactly the distance
        // that the hand-written cases below treat as too far to join.
        const int ring = 1000 * (1 + rng.Below(2));
        // Puts the ring's left end at side * step - 2 * ring, close to the lattice or reaching
        // into it, so the chain can pass from one to the other.
        const ModelPoint centre{side * step + 3 * ring, 0};
        const int ringPoints[][2] = {{5, 0},  {4, 3},   {3, 4},   {0, 5},  {-3, 4}, {-4, 3},
                                     {-5, 0}, {-4, -3}, {-3, -4}, {0, -5}, {3, -4}, {4, -3}};
        for (const auto& p : ringPoints) {
            if (!rng.OneIn(4)) buffer.push_back({centre.x + p[0] * ring, centre.y + p[1] * ring});
        }
        if (rng.OneIn(2)) buffer.push_back(centre);
        ExpectSameChain(buffer, "tie round " + std::to_string(round));
    }
}

TEST(ChainOutline, SettlesTiesAsTheBufferWalk) {
    struct Case {
        const char* what;
        std::vector<ModelPoint> buffer;  // in buffer order
        std::vector<ModelPoint> expected;
    };
    // In the first case the chain starts at (1000, 0) and reaches (0, 0), where (-1000, 0) and (0,
    // -1000) are both 1000 away. In the fourth, (4000, -9000) is within reach of (5000, -2000),
    // but the nearer (5000, 3000) comes next and from there it is over 12000 away, so it is left
    // out: only the chain's last point counts.
    const Case cases[] = {
        {"a later point on the current vertical wins",
         {{-1000, 0}, {0, 0}, {0, -1000}, {1000, 0}},
         {{1000, 0}, {0, 0}, {0, -1000}, {-1000, 0}}},
        {"a later point lying lower and aside loses",
         {{-1000, 0}, {0, 0}, {-600, -800}},
         {{0, 0}, {-1000, 0}, {-600, -800}}},
        {"each later point lying higher or on the vertical wins in turn",
         {{-1000, 0}, {0, 1000}, {-600, 800}, {0, 0}},
         {{0, 0}, {-600, 800}, {0, 1000}, {-1000, 0}}},
        {"the start: greatest x, then lowest y",
         {{5000, 3000}, {5000, -2000}, {5000, -2000}, {4000, -9000}},
         {{5000, -2000}, {5000, -2000}, {5000, 3000}}},
        {"exactly the join distance is too far", {{0, 0}, {6000, 8000}}, {{6000, 8000}}},
        {"just inside the join distance joins", {{0, 0}, {6000, 7999}}, {{6000, 7999}, {0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vf::ChainOutline(c.buffer), c.expected) << c.what;
        EXPECT_EQ(vf::ChainOutlineReference(c.buffer), c.expected) << c.what;
    }
    EXPECT_TRUE(vf::ChainOutline({}).empty());
}

TEST(ChainOutline, CoordinatesFarApartStayExact) {
    // Points near both ends of the model range, with one close pair at each end.
    const std::vector<ModelPoint> buffer = {{2147480000, -2147480000},
                                            {2147479000, -2147480000},
                                            {-2147480000, 2147480000},
                                            {-2147479000, 2147480000},
                                            {0, 0}};
    // The differences reach 4294960000, more than a 32-bit int holds, so a distance computed in
    // that width would wrap and could look short.
    ExpectSameChain(buffer, "extremes");
    // The chain starts at the greatest x, joins the neighbour 1000 away and stops, since (0, 0) is
    // far out of reach.
    EXPECT_EQ(vf::ChainOutline(buffer).size(), 2u);
}

}  // namespace
