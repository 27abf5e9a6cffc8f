// The user's edits of the active drawing: the store's operations with the journal and the
// point-limit notice. Indices follow the store's contract (model/drawing_store.h): a point
// index outside the drawing changes nothing and journals nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "model/drawing_store.h"

namespace vf {

struct Session;

void SetPoint(Session& s, int index, std::int32_t x, std::int32_t y);  // journaled
void AppendPoint(Session& s, std::int32_t x,
                 std::int32_t y);  // journaled; a full drawing takes nothing
// Journaled; refuses x < 0, and a full drawing with the point-limit notice.
void AddClickedPoint(Session& s, std::int32_t x, std::int32_t y);
// Inserts after `index` (-1 ... count - 1); current point := index. Refused with the
// point-limit notice when the drawing is full. Not journaled. Returns whether the point
// was inserted.
bool InsertPointAfter(Session& s, int index, std::int32_t x, std::int32_t y);
void DeletePoint(Session& s, int index);  // journaled
// The point that "Insert an intermediate point" puts before point `index`; none outside
// the drawing.
std::optional<ModelPoint> IntermediatePoint(const Session& s, int index);
void MirrorHorizontally(Session& s);  // journaled
// Refused with the point-limit notice when the drawing holds more than 3000 points.
void MirrorDuplicate(Session& s, int percentage);  // journaled
void TranslateDrawing(Session& s, std::int32_t dx, std::int32_t dy);
// Origin at (10, client height / 2), the drawing moved onto it (model/drawing_store.h).
void CenterDrawing(Session& s);
void ClearDrawing(Session& s);

}  // namespace vf
