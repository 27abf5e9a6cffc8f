// The airfoil tools on the drawings: each one undoable step on the active drawing, a former
// refused with its number and left as it was, the figures of the properties and their line.
#include "app/commands/airfoil_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/shell_fixture.h"
#include "geometry/airfoil_shape.h"
#include "model/drawing_scale.h"
#include "model/drawing_store.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"
#include "support/decimal_comma_locale.h"
#include "support/naca.h"

namespace vf {
namespace {

// Radians in one degree, for std::cos and std::sin: 2 degrees is about 0.0349.
constexpr double kDegree = 3.14159265358979323846 / 180;

// Sets the tool alone; the other fields stay as AirfoilEdit's own initialisation leaves them, so a
// test that depends on a value sets it itself.
AirfoilEdit Edit(AirfoilTool tool) {
    AirfoilEdit edit;
    edit.tool = tool;
    return edit;
}
// The gap is a share of the chord, the measure in which trailingEdgeGap is read back: 0.01 is 1 %
// of the chord.
AirfoilEdit Gap(double gap) {
    AirfoilEdit edit = Edit(AirfoilTool::kTrailingEdgeGap);
    edit.gap = gap;
    return edit;
}
// The edit carries no name of the second outline: ApplyAirfoilEdit takes both drawings from the
// session's store, starting from the active one.
AirfoilEdit Blend(double fraction) {
    AirfoilEdit edit = Edit(AirfoilTool::kBlend);
    edit.fraction = fraction;
    return edit;
}

// GiveAirfoil writes straight into the store, past the commands and their journal, so a test that
// means to undo takes a snapshot of the starting outline itself.
class AirfoilCommandsTest : public ShellTest {
  protected:
    // A NACA section of `chord` model units, turned by `degrees` and moved, as a scan
    // traced without normalising leaves it.
    void GiveAirfoil(int number, const char* digits, double chord = 600000, double degrees = 2,
                     int count = 121) {
        const std::vector<PlanePoint> outline = test::NacaOutline({digits, false}, count);
        Drawing& d = DrawingNumber(session.store, number);
        // The points are overwritten from the first slot and count says how many are valid; a
        // longer outline given earlier leaves nothing behind that is read.
        d.count = 0;
        // A positive angle raises the trailing edge. With the defaults, the chord point (1, 0)
        // goes to x = 40000 + 600000 * 0.99939 = 639635 and y = -90000 + 600000 * 0.03490 =
        // -69060, near enough.
        const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
        for (const PlanePoint& q : outline) {
            // std::lround takes the nearest whole unit, where the cast alone would cut towards
            // zero and shift points on the two sides of an axis in opposite directions.
            d.points[d.count++] = {
                static_cast<std::int32_t>(std::lround(40000 + chord * (q.x * c - q.y * s))),
                static_cast<std::int32_t>(std::lround(-90000 + chord * (q.x * s + q.y * c)))};
        }
    }
    // A rounded square: a fuselage former, four corners and none at its largest x alone.
    void GiveFormer(int number) {
        // The fifth point repeats the first, which closes the outline.
        GivePoints(number, {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}, {0, 0}});
    }
    // A copy, so that it can be held across an edit and compared with what the edit left.
    // Coordinates of 32 bits convert to double exactly, so EXPECT_EQ on two such lists is a true
    // test for no change.
    std::vector<PlanePoint> Points(int number) const {
        const Drawing& d = DrawingNumber(session.store, number);
        std::vector<PlanePoint> points;
        for (int i = 0; i < d.count; ++i)
            points.push_back({double(d.points[i].x), double(d.points[i].y)});
        return points;
    }
    // Worked out from the session at each call and not kept, so it is to be asked for after the
    // edit, when the window is in the state the result is compared with.
    double ChordUnits() const { return ChordScale(CurrentReadContext(session)) * 1000; }
};

TEST_F(AirfoilCommandsTest, NormaliseSetsTheChordOnTheAxisAtTheWindowsScaleAsOneStep) {
    GiveAirfoil(1, "2412");
    // GiveAirfoil left no trace in the journal: this records the starting outline, the state the
    // undo at the end has to return to.
    ASSERT_TRUE(TakeSnapshot(session).Done());
    const std::vector<PlanePoint> before = Points(1);
    session.view.offsetY = 40;  // the origin near the top, as a picture closed leaves it
    ASSERT_TRUE(ApplyAirfoilEdit(session, Edit(AirfoilTool::kNormalise)).Done());
    const std::vector<PlanePoint> after = Points(1);
    // Selig order from the upper trailing-edge point; the leading edge the point farthest
    // from the trailing edge, at the origin; the trailing edge's midpoint at the chord scale.
    const PlanePoint te{(after.front().x + after.back().x) / 2,
                        (after.front().y + after.back().y) / 2};
    // Stored points are whole model units, so the fit cannot be exact; 1.5 leaves room for the
    // rounding of the two ends that the midpoint is made from.
    EXPECT_NEAR(te.x, ChordUnits(), 1.5);
    EXPECT_NEAR(te.y, 0, 1.5);
    EXPECT_GT(after.front().y, after.back().y) << "upper surface first";
    // The leading edge is searched for here and not taken from the tool. Distance is used because
    // on a cambered section the point of smallest x need not be the farthest one; the strict
    // comparison keeps the first of two equally far.
    std::size_t le = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (std::hypot(after[i].x - te.x, after[i].y - te.y) >
            std::hypot(after[le].x - te.x, after[le].y - te.y))
            le = i;
    }
    EXPECT_NEAR(after[le].x, 0, 1.0);
    EXPECT_NEAR(after[le].y, 0, 1.0);
    // Bounded from below alone: the tool may add points to the outline but must not thin it.
    EXPECT_GE(after.size(), before.size());
    EXPECT_EQ(session.view.offsetY, session.frame.clientHeight / 2)
        << "without a picture the axis is brought to mid-height, the section in view";
    OnCommand(session, cmd::kUndo);
    EXPECT_EQ(Points(1), before) << "one step: undo gives the outline back";
}

TEST_F(AirfoilCommandsTest, NormaliseKeepsAKnownRealSizeAndUndoGivesTheScaleBack) {
    // Symmetric, so that its chord is the formula's: 150 mm at 4000 units a mm.
    GiveAirfoil(1, "0012", 600000, 3);
    const DrawingScale scale{4000, 1000};
    SetScale(session, scale);
    // Taken after SetScale, so that the state undo goes back to holds the known scale as well as
    // the outline.
    ASSERT_TRUE(TakeSnapshot(session).Done());
    // The order matters: the window's pass ends with an undo, which gives the second pass the same
    // outline and scale to start from. The second is the last, so it may leave the drawing
    // reshaped.
    for (const bool window : {true, false}) {
        SCOPED_TRACE(window ? "the window's step" : "the command line's reshape");
        const Outcome done = window ? ApplyAirfoilEdit(session, Edit(AirfoilTool::kNormalise))
                                    : ReshapeActiveAirfoil(session, Edit(AirfoilTool::kNormalise));
        ASSERT_TRUE(done.Done());
        const std::vector<PlanePoint> after = Points(1);
        // The mean x of the two ends is the chord because normalising has put the leading edge at
        // x = 0.
        const double chord = (after.front().x + after.back().x) / 2;
        EXPECT_NEAR(chord, ChordUnits(), 1.5) << "fitted to the window's chord";
        // The units a millimetre must change in the ratio of the chord: were 600000 units fitted
        // to 300000, 4000 a millimetre would have to become 2000 for the section to stay 150 mm.
        EXPECT_NEAR(MillimetresOf(session.doc.scale, chord), 150.0, 150.0 * 1e-5);
        if (window) {
            OnCommand(session, cmd::kUndo);
            EXPECT_EQ(session.doc.scale, scale);
        }
    }
    EXPECT_EQ(GrownBy(DrawingScale{}, 2), DrawingScale{}) << "unknown stays unknown";
}

// The passes build on one another: 121 points go down to 20, and the 160 and then the 1000 are
// made from the outline before. The trailing edge is looked for near x = 639635; the 600 units
// allowed, a thousandth of the chord, cover the upper point's small offset from the chord line.
TEST_F(AirfoilCommandsTest, RepanelGivesItsNodeCountInTheOutlinesOwnFrame) {
    GiveAirfoil(2, "4415");
    // The edit has no drawing number, so the drawing it works on is chosen by making it the active
    // one.
    OnCommand(session, cmd::kDrawing2);
    for (int n : {20, 160, 1000}) {
        AirfoilEdit edit = Edit(AirfoilTool::kRepanel);
        edit.repanel.n = n;
        ASSERT_TRUE(ApplyAirfoilEdit(session, edit).Done()) << n;
        const std::vector<PlanePoint> points = Points(2);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(n));
        // The trailing edge stays where it was: the tool does not move the frame.
        EXPECT_NEAR(points.front().x, 40000 + 600000 * std::cos(2 * kDegree), 600);
    }
    EXPECT_EQ(DrawingNumber(session.store, 1).count, 0) << "the other drawing is not touched";
}

TEST_F(AirfoilCommandsTest, AFormerIsRefusedWithItsNumberAndLeftAsItWas) {
    GiveFormer(1);
    GiveAirfoil(2, "2412");
    const std::vector<PlanePoint> former = Points(1);
    const int counter = session.journal.counter;
    // Given a value, so that this tool has something to do and its refusal comes from the outline.
    AirfoilEdit thickness = Edit(AirfoilTool::kThicknessCamber);
    thickness.thickness = 0.09;
    for (const AirfoilEdit& edit :
         std::vector<AirfoilEdit>{Edit(AirfoilTool::kNormalise), Edit(AirfoilTool::kRepanel),
                                  thickness, Gap(0.01), Edit(AirfoilTool::kBlend)}) {
        const Outcome outcome = ApplyAirfoilEdit(session, edit);
        EXPECT_EQ(outcome.status, OutcomeStatus::kRefused);
        // ASSERT and not EXPECT: the lines below index the first notice, which an empty list does
        // not have.
        ASSERT_EQ(outcome.notices.size(), 1u);
        EXPECT_EQ(outcome.notices[0].number, msg::kNotAnAirfoil);
        EXPECT_EQ(outcome.notices[0].detail, "1");
    }
    // Compared once after all five refusals, as a change left by one of them would still be there.
    EXPECT_EQ(Points(1), former);
    EXPECT_EQ(session.journal.counter, counter) << "nothing journaled";

    // Blend reads the other drawing too: a former there is refused with its own number.
    OnCommand(session, cmd::kDrawing2);
    // The active drawing is now the airfoil, so the "1" expected below can come from the other
    // drawing alone.
    const Outcome blend = ApplyAirfoilEdit(session, Edit(AirfoilTool::kBlend));
    ASSERT_EQ(blend.notices.size(), 1u);
    EXPECT_EQ(blend.notices[0].detail, "1");
    EXPECT_FALSE(DrawingAirfoilProperties(session, 1).has_value());
}

TEST_F(AirfoilCommandsTest, AValueTheToolCannotMeetIsRefused) {
    GiveAirfoil(1, "0012");
    const std::vector<PlanePoint> before = Points(1);
    AirfoilEdit few = Edit(AirfoilTool::kRepanel);
    // The outline is a good airfoil and the request is at fault, hence another message number than
    // a former gets. Five nodes are too few, while the repanel test has 20 accepted.
    few.repanel.n = 5;
    const Outcome outcome = ApplyAirfoilEdit(session, few);
    EXPECT_EQ(outcome.status, OutcomeStatus::kRefused);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].number, msg::kAirfoilToolFailed);
    EXPECT_EQ(Points(1), before);
}

TEST_F(AirfoilCommandsTest, ThePropertiesLineKeepsItsDecimalPointInBothLanguages) {
    AirfoilProperties props;
    // In order: thickness and its place, camber and its place, as shares of the chord that the
    // line prints times 100. The angle is already in degrees and the area keeps four decimals, so
    // 15.83 gives 15.8 and 0.08213 gives 0.0821.
    props.figures = {0.12, 0.3, 0.02, 0.4};
    props.leadingEdgeRadius = 0.0158;
    props.trailingEdgeGap = 0.0025;
    props.trailingEdgeAngle = 15.83;
    props.area = 0.08213;
    // Held to the end of the test: while it lives, number formatting that follows the locale would
    // write 12,00 for 12.00.
    const DecimalCommaLocale comma;
    EXPECT_EQ(AirfoilPropertiesLine(props),
              "airfoil: thickness 12.00% at 30.0%, camber 2.00% at 40.0%, LE radius 1.58%, TE gap "
              "0.25%, TE angle 15.8 deg, area 0.0821");
    EXPECT_EQ(AirfoilPropertiesLine(props, Language::kFrench),
              "profil : épaisseur 12.00 % à 30.0 %, cambrure 2.00 % à 40.0 %, rayon du bord "
              "d'attaque 1.58 %, épaisseur de bord de fuite 0.25 %, angle du bord de fuite 15.8°, "
              "aire 0.0821");
    // -0.00004 % rounds to zero but keeps its sign in plain formatting, as "-0.00%". The text
    // searched for has the digits straight after "camber ", so a minus sign fails it.
    props.figures.camber = -4e-7;
    EXPECT_NE(AirfoilPropertiesLine(props).find(", camber 0.00% at "), std::string::npos)
        << AirfoilPropertiesLine(props);
}

// The figures, in the chord frame whatever the drawing's own: those of the NACA formula.
TEST_F(AirfoilCommandsTest, ThePropertiesOfASkewedDrawingAreThoseOfItsSection) {
    GiveAirfoil(1, "2412", 800000, -3, 201);
    const std::optional<AirfoilProperties> props = DrawingAirfoilProperties(session, 1);
    ASSERT_TRUE(props.has_value()) << "the properties (geometry/airfoil_properties) give none";
    EXPECT_NEAR(props->figures.thickness, 0.12, 2e-3);
    EXPECT_NEAR(props->figures.camber, 0.02, 1e-3);
    EXPECT_NEAR(props->figures.camberX, 0.4, 0.02);
    // The leading edge radius of the NACA thickness formula, 1.1019 t²: 0.01587 of the chord for
    // 12 %, allowed to be off by 2 % of itself.
    EXPECT_NEAR(props->leadingEdgeRadius, 1.1019 * 0.12 * 0.12, 0.02 * 1.1019 * 0.12 * 0.12);
    // The NACA formula does not close at the trailing edge; at 12 % it leaves a gap of about
    // 0.0025.
    EXPECT_GT(props->trailingEdgeGap, 0);
    EXPECT_GT(props->area, 0.07);
    EXPECT_LT(props->area, 0.09);
}

// Each tool meets the value it was given, measured on the drawing as it was left.
TEST_F(AirfoilCommandsTest, ThicknessCamberAndGapMeetTheirValues) {
    // At this chord one model unit is 0.00000125 of the chord, so the rounding of the points stays
    // far below the 1e-4 asked for.
    GiveAirfoil(1, "2412", 800000, 1.5, 201);
    AirfoilEdit thickness = Edit(AirfoilTool::kThicknessCamber);
    thickness.thickness = 0.09;
    thickness.camber = 0.03;
    ASSERT_TRUE(ApplyAirfoilEdit(session, thickness).Done());
    std::optional<ThicknessAndCamber> f = MeasureThicknessCamber(Points(1));
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(f->thickness, 0.09, 1e-4);
    EXPECT_NEAR(f->camber, 0.03, 1e-4);

    AirfoilEdit high = Edit(AirfoilTool::kThicknessCamber);
    // The first number is the place of the greatest thickness, the second that of the camber. The
    // edit works on the section the first one left, which is why 0.09 and not the original 0.12 is
    // expected to be kept.
    high.high = HighPoints{0.35, 0.3};
    ASSERT_TRUE(ApplyAirfoilEdit(session, high).Done());
    f = MeasureThicknessCamber(Points(1));
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(f->thicknessX, 0.35, 0.01);
    EXPECT_NEAR(f->camberX, 0.3, 0.01);
    EXPECT_NEAR(f->thickness, 0.09, 1e-4) << "the values kept";

    ASSERT_TRUE(ApplyAirfoilEdit(session, Gap(0.01)).Done());
    const std::optional<AirfoilProperties> props = DrawingAirfoilProperties(session, 1);
    ASSERT_TRUE(props.has_value());
    EXPECT_NEAR(props->trailingEdgeGap, 0.01, 1e-4);
}

// Fraction 0 gives the active drawing's section, 1 the other's, measured the same way, and
// a half lies between them.
TEST_F(AirfoilCommandsTest, BlendIsBetweenTheTwoDrawings) {
    GiveAirfoil(1, "0012", 800000, 0, 161);
    GiveAirfoil(2, "4415", 800000, 0, 161);
    // Measured before the loop, which overwrites drawing 1; both ends of the comparison must come
    // from the untouched sections.
    const std::optional<ThicknessAndCamber> first = MeasureThicknessCamber(Points(1));
    const std::optional<ThicknessAndCamber> second = MeasureThicknessCamber(Points(2));
    ASSERT_TRUE(first && second);
    for (double fraction : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(fraction);
        // Blending replaces the active drawing, so each pass starts from a fresh 0012; otherwise
        // the half would be taken from the result of the pass before.
        GiveAirfoil(1, "0012", 800000, 0, 161);
        ASSERT_TRUE(ApplyAirfoilEdit(session, Blend(fraction)).Done());
        const std::optional<ThicknessAndCamber> f = MeasureThicknessCamber(Points(1));
        ASSERT_TRUE(f.has_value());
        // At the ends the result is one of the two sections. At a half, 13.5 % thickness and 2 %
        // camber are plain means, which the greatest values of a blended outline meet less exactly
        // since the two sections peak at different places.
        const double tolerance = fraction == 0.5 ? 2e-3 : 1e-4;
        EXPECT_NEAR(f->thickness,
                    first->thickness + fraction * (second->thickness - first->thickness),
                    tolerance);
        EXPECT_NEAR(f->camber, first->camber + fraction * (second->camber - first->camber),
                    tolerance);
    }
}

}  // namespace
}  // namespace vf
