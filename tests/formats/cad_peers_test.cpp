// DXF and HPGL files as other programs write them (tests/fixtures/peers/cad/, with the
// commands that made them), and the DXF this program writes as ezdxf reads it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "formats/dxf.h"
#include "formats/dxf_curves.h"
#include "formats/file_fixture.h"
#include "formats/hpgl.h"

namespace vf {
namespace {

const std::string kPeers = std::string(VOLIFORM_SOURCE_DIR) + "/tests/fixtures/peers/cad/";

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

DxfSegments PeerSegments(const std::string& name) {
    const std::string text = Contents(kPeers + name);
    EXPECT_FALSE(text.empty()) << name;
    LineReader lines(text, 255);
    return ParseDxfSegments(lines, 5);
}

// Lines 40 units and 10 units long, an arc of radius 4 over 90 degrees (22 segments), a
// circle of radius 2 (21), a closed polyline of 4 vertices (4 with its closing side); text
// and a block reference add nothing, nor the block's own line. The later versions add an
// open LWPOLYLINE with a bulge (an arc of radius 7: 35 steps, then 1) and a closed one with
// two (radius 10.2: 51 steps each, then 2), a SPLINE through 4 fit points (66 steps, rising
// above its highest fit point to 60.073), and pass over MTEXT, HATCH and DIMENSION.
TEST(CadPeersTest, EzdxfFilesOfEachVersionGiveTheirEntities) {
    const struct {
        const char* name;
        std::size_t segments;
        float yMax;
    } files[] = {{"r12.dxf", 49, 34}, {"r2000.dxf", 255, 60.073f}, {"r2007.dxf", 255, 60.073f}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const DxfSegments read = PeerSegments(file.name);
        ASSERT_EQ(read.segments.size(), file.segments);
        EXPECT_FALSE(read.stop.AtPointLimit());
        const DxfSegment& first = read.segments[0];
        EXPECT_EQ((std::vector<float>{first.x1, first.y1, first.x2, first.y2}),
                  (std::vector<float>{0, 0, 40, 0}));
        EXPECT_EQ(read.xMin, 0);
        EXPECT_EQ(read.xMax, 62);
        EXPECT_EQ(read.yMin, 0);
        EXPECT_NEAR(read.yMax, file.yMax, 1e-3);
    }
}

// ---- Curves as ezdxf writes them, against ezdxf's own flattening ----------------------

struct Flattened {
    std::string type;
    std::vector<std::pair<double, double>> points;
};
// curves_ezdxf.txt: "TYPE count", then count lines "x y", for each entity of curves.dxf.
std::vector<Flattened> EzdxfFlattening() {
    std::istringstream in(Contents(kPeers + "curves_ezdxf.txt"));
    std::vector<Flattened> entities;
    Flattened entity;
    std::size_t count = 0;
    while (in >> entity.type >> count) {
        entity.points.resize(count);
        for (auto& [x, y] : entity.points) in >> x >> y;
        entities.push_back(entity);
    }
    return entities;
}

double FromPolyline(double x, double y, const std::vector<std::pair<double, double>>& line) {
    double nearest = std::hypot(x - line[0].first, y - line[0].second);
    for (std::size_t k = 1; k < line.size(); ++k) {
        const auto [x1, y1] = line[k - 1];
        const auto [x2, y2] = line[k];
        const double dx = x2 - x1, dy = y2 - y1, squared = dx * dx + dy * dy;
        const double t =
            squared > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / squared, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(x - x1 - t * dx, y - y1 - t * dy));
    }
    return nearest;
}

// Mended: closed polylines came open, bulges straight, and SPLINE and ELLIPSE not at all.
// Entity k of curves.dxf lies within x = 100 k ... 100 k + 80: a rounded rectangle
// (LWPOLYLINE), a square with a half circle bitten out of it (POLYLINE), splines from control
// points, with weights, from fit points with and without end tangents, and ellipses whole,
// in part through parameter 0, and mirrored.
TEST(CadPeersTest, EzdxfCurvesKeepToEzdxfsOwnFlattening) {
    const std::vector<Flattened> ezdxf = EzdxfFlattening();
    ASSERT_EQ(ezdxf.size(), 9u);
    const DxfSegments read = PeerSegments("curves.dxf");
    EXPECT_FALSE(read.stop.AtPointLimit());
    for (std::size_t k = 0; k < ezdxf.size(); ++k) {
        SCOPED_TRACE(std::to_string(k) + " " + ezdxf[k].type);
        std::vector<std::pair<double, double>> chain;
        for (const DxfSegment& s : read.segments) {
            if (s.x1 < 100.0 * k - 1 || s.x1 > 100.0 * k + 90) continue;
            if (!chain.empty()) {
                EXPECT_EQ(s.x1, chain.back().first);
                EXPECT_EQ(s.y1, chain.back().second);
            } else {
                chain.push_back({s.x1, s.y1});
            }
            chain.push_back({s.x2, s.y2});
        }
        ASSERT_GE(chain.size(), 2u);
        // Every step ends on the curve (ezdxf flattens it within 0.0005)...
        double off = 0;
        for (const auto& [x, y] : chain) off = std::max(off, FromPolyline(x, y, ezdxf[k].points));
        EXPECT_LT(off, 0.001);
        // ... and the steps keep within 0.01 of it; arcs from bulges as ARC entities do.
        double gap = 0;
        for (const auto& [x, y] : ezdxf[k].points) gap = std::max(gap, FromPolyline(x, y, chain));
        EXPECT_LT(gap, k < 2 ? 0.003 : kCurveChordError + 0.0005);
        // The closed ones come back to where they began.
        if (k == 0 || k == 1 || k == 3 || k == 6) {
            EXPECT_EQ(chain.front(), chain.back());
        }
        // The same ends as ezdxf's.
        EXPECT_NEAR(chain.front().first, ezdxf[k].points.front().first, 1e-4);
        EXPECT_NEAR(chain.front().second, ezdxf[k].points.front().second, 1e-4);
        EXPECT_NEAR(chain.back().first, ezdxf[k].points.back().first, 1e-4);
        EXPECT_NEAR(chain.back().second, ezdxf[k].points.back().second, 1e-4);
    }
    // Corners of radius 5 at N = 5 get 25 steps each, as ARC entities of radius 5 would:
    // 4 x 25 and the 4 straight sides; the half circle of radius 20, 100 and 3 sides.
    std::size_t rectangle = 0, square = 0;
    for (const DxfSegment& s : read.segments) {
        rectangle += s.x1 < 90;
        square += s.x1 >= 90 && s.x1 < 190;
    }
    EXPECT_EQ(rectangle, 104u);
    EXPECT_EQ(square, 103u);
}

TEST(CadPeersTest, AnInkscapeRibIsReadAsItsLines) {
    const DxfSegments read = PeerSegments("inkscape_rib.dxf");
    EXPECT_EQ(read.segments.size(), 44u);
    // The path of rib.svg spans x from 10 to 190 millimetres.
    EXPECT_NEAR(read.xMin, 10, 0.01);
    EXPECT_NEAR(read.xMax, 190, 0.01);
    // One chain: each segment starts where the one before ended.
    for (std::size_t k = 1; k < read.segments.size(); ++k) {
        EXPECT_NEAR(read.segments[k].x1, read.segments[k - 1].x2, 1e-3) << k;
        EXPECT_NEAR(read.segments[k].y1, read.segments[k - 1].y2, 1e-3) << k;
    }
}

TEST(CadPeersTest, AnInkscapePlotOnOneLineReadsAsItsCopyOfOneCommandALine) {
    ReadContext context;
    context.clientWidth = 810;
    context.originOffsetX = 10;
    const std::string split = Contents(kPeers + "inkscape_rib_lines.plt");
    LineReader lines(split);
    const HpglContent content = ParseHpgl(lines, context);
    ASSERT_EQ(content.scaling, HpglScaling::kScaled);
    // Every line with a pair (all but IN;, PU;, SP1; and SP0;), the precut stroke included.
    EXPECT_EQ(content.points.size(), 106u);
    std::int32_t xMax = 0;
    for (const ModelPoint& p : content.points) xMax = std::max(xMax, p.x);
    // 650 pixels over a plot 7219 units wide (d = 7): a little beyond the width.
    EXPECT_EQ(xMax, 7219 * 650 / 7);

    // Inkscape's own file is one line of 942 characters, its commands and numbers cut by
    // the pieces of 127 characters.
    const std::string raw = Contents(kPeers + "inkscape_rib.plt");
    ASSERT_EQ(raw.find('\n'), std::string::npos);
    LineReader rawLines(raw);
    const HpglContent oneLine = ParseHpgl(rawLines, context);
    EXPECT_EQ(oneLine.scaling, HpglScaling::kScaled);
    EXPECT_EQ(oneLine.points, content.points);
    EXPECT_FALSE(oneLine.stop.AtPointLimit());
}

// ---- ezdxf reading what this program writes ------------------------------------------

constexpr char kPython[] = "/usr/bin/python3";

bool HaveEzdxf() {
    const std::string command = std::string(kPython) + " -c 'import ezdxf' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

class EzdxfTest : public FileTest {};

// In DXF units (10 000 model units) without a scale; in mm, said by $INSUNITS 4, with one.
TEST_F(EzdxfTest, AWrittenDrawingOpensCleanAndGivesItsPointsBack) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    std::vector<ModelPoint> points;
    for (int k = 0; k < 200; ++k) {
        const double t = k * 0.0314;
        points.push_back({static_cast<std::int32_t>(std::lround(4e6 * std::cos(t))),
                          static_cast<std::int32_t>(std::lround(-9e5 * std::sin(3 * t))) + 7});
    }
    const struct {
        int drawing;
        DrawingScale scale;
        double factor;  // file units a model unit
    } cases[] = {{1, {}, 1e-4}, {2, {}, 1e-4}, {1, {4000, 1000}, 0.00025}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        SCOPED_TRACE(c.factor);
        Write("rib.dxf",
              FormatDxf(points.data(), static_cast<int>(points.size()), c.drawing, c.scale));
        Write("check.py",
              "import sys, ezdxf\n"
              "doc = ezdxf.readfile(sys.argv[1])\n"
              "auditor = doc.audit()\n"
              "print(len(auditor.errors), len(auditor.fixes), doc.units)\n"
              "for e in doc.modelspace().query('LINE'):\n"
              "    print('%.4f %.4f %.4f %.4f %s' % (e.dxf.start.x, e.dxf.start.y,\n"
              "          e.dxf.end.x, e.dxf.end.y, e.dxf.layer))\n");
        const std::string command = std::string(kPython) + " " + Path("check.py") + " " +
                                    Path("rib.dxf") + " > " + Path("out.txt") + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << Read("out.txt");
        std::istringstream out(Read("out.txt"));
        int errors = -1, fixes = -1, units = -1;
        out >> errors >> fixes >> units;
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(fixes, 0);
        // Without a header ezdxf takes its own default; with one, millimetres.
        if (IsKnown(c.scale)) {
            EXPECT_EQ(units, 4);
        }
        // "%8.3f" rounds halves of the last digit either way.
        constexpr double kRounding = 0.0005 + 1e-9;
        std::size_t k = 0;
        double x1, y1, x2, y2;
        std::string layer;
        while (out >> x1 >> y1 >> x2 >> y2 >> layer) {
            ASSERT_LT(k + 1, points.size());
            EXPECT_NEAR(x1, points[k].x * c.factor, kRounding) << k;
            EXPECT_NEAR(y1, points[k].y * c.factor, kRounding) << k;
            EXPECT_NEAR(x2, points[k + 1].x * c.factor, kRounding) << k;
            EXPECT_NEAR(y2, points[k + 1].y * c.factor, kRounding) << k;
            EXPECT_EQ(layer, "0");
            ++k;
        }
        EXPECT_EQ(k, points.size() - 1);
    }
}

// A drawing ezdxf writes in mm gives its size in mm; its default unit (metres, which it
// writes whatever the drawing) gives none.
TEST_F(EzdxfTest, ItsDrawingInMillimetresGivesItsSize) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    Write("make.py",
          "import sys, ezdxf\n"
          "for units, name in ((4, 'mm.dxf'), (None, 'default.dxf')):\n"
          "    doc = ezdxf.new('R2000')\n"
          "    if units: doc.units = units\n"
          "    doc.modelspace().add_lwpolyline([(10, 5), (210, 5), (210, 55), (10, 55)],\n"
          "                                    close=True)\n"
          "    doc.saveas(sys.argv[1] + '/' + name)\n");
    const std::string command = std::string(kPython) + " " + Path("make.py") + " " + Path("") +
                                " > " + Path("out.txt") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read("out.txt");
    ReadContext context;
    context.clientWidth = 812;
    context.clientHeight = 600;
    const FileRead<DxfContent> mm = ReadDxfFile(Path("mm.dxf"), context);
    ASSERT_TRUE(mm.Opened());
    ASSERT_TRUE(IsKnown(mm.content.scale));
    std::int32_t xMin = mm.content.points[0].x, xMax = xMin, yMin = mm.content.points[0].y,
                 yMax = yMin;
    for (const ModelPoint& p : mm.content.points) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    EXPECT_NEAR(MillimetresOf(mm.content.scale, xMax - xMin), 200, 1e-3);
    EXPECT_NEAR(MillimetresOf(mm.content.scale, yMax - yMin), 50, 1e-3);
    EXPECT_FALSE(IsKnown(ReadDxfFile(Path("default.dxf"), context).content.scale));
}

}  // namespace
}  // namespace vf
