// DXF drawings: the reader of the ENTITIES section (LINE, LWPOLYLINE, POLYLINE with its
// VERTEX entities, ARC, CIRCLE, SPLINE, ELLIPSE) fitted to the window, and the minimal
// writer of one LINE entity per pair of consecutive points. With a known scale the writer
// gives millimetres and says so in a HEADER section ($INSUNITS 4); a file whose header says
// millimetres or inches gives the reader the scale of the drawing it fitted.
#pragma once

#include <string>
#include <vector>

#include "formats/read_context.h"
#include "formats/text_file.h"
#include "model/drawing_scale.h"
#include "model/drawing_store.h"

namespace vf {

// Every segment gives two points of the drawing: at most this many segments.
constexpr int kMaxDxfSegments = kMaxPoints / 2;

struct DxfSegment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // DXF units
};

struct DxfSegments {
    std::vector<DxfSegment> segments;  // at most kMaxDxfSegments
    // Over the ends of the segments kept; meaningless while there is none.
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    ParseStop stop;    // kPointLimit at the segment that would have been the 3001st
    int insUnits = 0;  // the HEADER's $INSUNITS (group 70), 0 when the file gives none
};
// The segments of the ENTITIES section, in file order. Arcs and circles are cut into
// steps: about radius x arcPrecision steps an arc, 10 x radius a circle; a polyline's
// bulges are arcs cut so too, and a closed polyline gets its closing side. Splines and
// ellipses are cut into steps within kCurveChordError of the curve. Entities of other
// kinds, zero-length lines and values that are no finite number are passed over; a file
// without ENTITIES or ending inside an entity gives what was read. stop.nonFiniteLines
// counts the entities (and polyline vertices) passed over for a number that is not finite
// or beyond kMaxFileMagnitude, not for text where a number belongs.
DxfSegments ParseDxfSegments(LineReader& lines, int arcPrecision);

// Pixels per DXF unit that fit the segments in the client area right of the origin and
// between the bars (the smaller of the two fits); 0 when every point is the same point.
double DxfScale(const DxfSegments& read, const ReadContext& context);
// Two model points a segment (start, end), each coordinate times scale x 1000, nint. Not
// centred: the caller centres the drawing. When a point so placed would lie beyond 32 bits
// (coordinates far from the DXF origin), the points are placed from the smallest x and the
// middle of the y extent instead, which the centring makes the same drawing.
std::vector<ModelPoint> FitDxfSegments(const DxfSegments& read, double scale);

// Millimetres in one unit of a $INSUNITS code: 1 (inches) and 4 (millimetres); 0 for any
// other, whose drawing gets no scale.
double DxfUnitMillimetres(int insUnits);
// The scale of a drawing fitted at `pixelsPerUnit` window pixels a DXF unit (1000 model
// units a pixel) from units of `millimetresPerUnit`, as the smallest pair of counts that
// holds the ratio to twelve figures; unknown when either is not above 0.
DrawingScale DxfFitScale(double pixelsPerUnit, double millimetresPerUnit);

struct DxfContent {
    std::vector<ModelPoint> points;  // fitted, not centred
    ParseStop stop;
    DrawingScale scale{};  // known when the header gives millimetres or inches
};
DxfContent ParseDxf(LineReader& lines, const ReadContext& context);

// The DXF text of the points: one LINE entity from each point to the next, coordinates in
// DXF units (model x 0.0001, "%8.3f"); the layer's group code is "8" for Drawing #1 and
// "   8" for Drawing #2. With a known scale the coordinates are millimetres (model x
// MillimetresPerModelUnit, "%8.3f") and a HEADER section before the ENTITIES holds
// $INSUNITS 4.
std::string FormatDxf(const ModelPoint* points, int count, int drawingNumber,
                      const DrawingScale& scale = {});

// ---- Files --------------------------------------------------------------------------

// path with its last three characters replaced by "DXF" (any letter case on disk); lines
// are read 255 characters at a time.
FileRead<DxfContent> ReadDxfFile(const std::string& path, const ReadContext& context);
// path with its extension (from the first dot of the file name) replaced by ".DXF".
// Whether FormatDxf of the points writes a line that a reader keeps: two consecutive points
// whose coordinates differ at the three decimals written.
bool DxfDrawsALine(const ModelPoint* points, int count, const DrawingScale& scale = {});
WriteResult WriteDxfFile(const std::string& path, const Drawing& drawing, int drawingNumber,
                         const DrawingScale& scale = {});

}  // namespace vf
