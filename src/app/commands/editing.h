// The user's edits of the active drawing: the store's operations with the journal and the
// point-limit notice, which the outcome carries with the journal's own notices. Indices
// follow the store's contract (model/drawing_store.h): a point index outside the drawing
// changes nothing and journals nothing (the outcome is then failed, without a notice).
#pragma once

#include <cstdint>
#include <optional>

#include "app/session/outcome.h"
#include "model/drawing_store.h"

namespace vf {

struct Session;

[[nodiscard]] Outcome SetPoint(Session& s, int index, std::int32_t x, std::int32_t y);  // journaled
// Journaled; a full drawing takes nothing, silently.
[[nodiscard]] Outcome AppendPoint(Session& s, std::int32_t x, std::int32_t y);
// Journaled; refuses x < 0, and a full drawing with the point-limit notice.
[[nodiscard]] Outcome AddClickedPoint(Session& s, std::int32_t x, std::int32_t y);
// Inserts after `index` (-1 ... count - 1); current point := index. Refused with the
// point-limit notice when the drawing is full. Not journaled. Done when the point was
// inserted.
[[nodiscard]] Outcome InsertPointAfter(Session& s, int index, std::int32_t x, std::int32_t y);
[[nodiscard]] Outcome DeletePoint(Session& s, int index);  // journaled
// The point that "Insert an intermediate point" puts before point `index`; none outside
// the drawing.
std::optional<ModelPoint> IntermediatePoint(const Session& s, int index);
[[nodiscard]] Outcome MirrorHorizontally(Session& s);  // journaled
// Refused with the point-limit notice when the drawing holds more than 3000 points.
[[nodiscard]] Outcome MirrorDuplicate(Session& s, int percentage);  // journaled
void TranslateDrawing(Session& s, std::int32_t dx, std::int32_t dy);
// Origin at (10, client height / 2), the drawing moved onto it (model/drawing_store.h).
void CenterDrawing(Session& s);
void ClearDrawing(Session& s);

}  // namespace vf
