// The undo history in memory: numbered states of both drawings, their offsets and their
// scale, each kept as what it changed from the state before it, so that thousands of
// one-point edits of large drawings cost a few bytes each.
//
// Numbers follow the journal's counter (they may be negative after undos past the first
// step); a number may hold no state (the journal took no snapshot for it). Recording a state
// at a number drops it and every number above: what could be redone is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/drawing_scale.h"
#include "model/drawing_store.h"

namespace vf {

// What a state keeps with the drawings besides their points: the model origin (window
// pixels at zoom 1), the picture offset pair, and the real size of the model units, which
// undo brings back with the drawings it was taken on.
struct StateOffsets {
    int originX = 0;
    int originY = 0;
    int pictureX = 0;
    int pictureY = 0;
    DrawingScale scale{};
    friend bool operator==(const StateOffsets&, const StateOffsets&) = default;
};

// Points [at, at + removed.size()) of a drawing replaced by `inserted`.
struct PointsChange {
    std::int32_t at = 0;
    std::vector<ModelPoint> removed;
    std::vector<ModelPoint> inserted;
};

struct HistoryStep {
    bool held = false;  // false: the number holds no state
    // From the held state below this one (none: both drawings empty, offsets 0, no scale).
    PointsChange change[2];
    StateOffsets before, after;
};

struct History {
    int first = 0;  // the number of steps[0]
    std::vector<HistoryStep> steps;
    // One whole state, at steps[cursor] (-1: the empty state below every step), so that a
    // move to a neighbouring number applies one change.
    int cursor = -1;
    Drawing drawings[2];
    StateOffsets offsets;
};

// Records the state at `number`, dropping `number` and every number above it first.
void RecordState(History& history, int number, const Drawing& first, const Drawing& second,
                 const StateOffsets& offsets);
// Drops `number` and every number above it: the journal took no state for `number`.
void DropStates(History& history, int number);
// Whether `number` holds a state.
bool HoldsState(const History& history, int number);
// Whether `number` or a number above it holds a state: what a redo from `number` would reach.
bool HoldsStateFrom(const History& history, int number);
// Whether `number` holds exactly these drawings, offsets and scale.
bool HoldsSameState(History& history, int number, const Drawing& first, const Drawing& second,
                    const StateOffsets& offsets);
// Copies the state of `number` into the drawings and offsets; false, and nothing changed, when
// the number holds none.
bool RestoreState(History& history, int number, Drawing& first, Drawing& second,
                  StateOffsets& offsets);
void ClearHistory(History& history);
// The bytes the history holds beyond its fixed size: what its changes cost in memory.
std::size_t HistoryBytes(const History& history);

}  // namespace vf
