/*
 * Keeps numbered states of two drawings as a chain of differences, with one whole state held at
 * the cursor. MoveCursor walks that state along the chain, applying changes upwards and undoing
 * them downwards. Recording, dropping, comparing and restoring first bring the cursor to the state
 * they need, so the cursor, drawings and offsets must change together. A change can only be undone
 * while its step exists, hence the cursor leaves steps before they are cut off.
 */
#include "model/history.h"

#include <algorithm>
#include <cstring>

namespace vf {
namespace {

void CopyPoints(const Drawing& from, Drawing& to) {
    std::copy_n(from.points.begin(), from.count, to.points.begin());
    to.count = from.count;
}

// Points [at, at + removed) become `inserted`; the caller knows the result fits.
void Replace(Drawing& d, std::int32_t at, std::size_t removed,
             const std::vector<ModelPoint>& inserted) {
    // With 5 points, at 1, removed 1 and 3 inserted, the tail is 3 points: they move from index 2
    // to index 4 and the count becomes 7. The tail moves first, or the inserted points would
    // overwrite it, and by memmove because the two ranges can overlap.
    const std::size_t tail = static_cast<std::size_t>(d.count - at) - removed;
    std::memmove(&d.points[at + inserted.size()], &d.points[at + removed],
                 tail * sizeof(ModelPoint));
    std::copy(inserted.begin(), inserted.end(), d.points.begin() + at);
    d.count = static_cast<std::int32_t>(at + inserted.size() + tail);
}

// The middle of `from` that differs from `to`, between their common start and end.
PointsChange ChangeBetween(const Drawing& from, const Drawing& to) {
    const auto a = from.points.begin();
    const auto b = to.points.begin();
    const std::int32_t shorter = std::min(from.count, to.count);
    std::int32_t start = 0;
    while (start < shorter && a[start] == b[start]) ++start;
    // Stopping at shorter - start keeps the common end from reusing points of the common start.
    // From A B C to A X B C, start is 1 and end 2, so nothing is removed and X is inserted at 1.
    std::int32_t end = 0;  // common points at the end, not counting the common start
    while (end < shorter - start && a[from.count - 1 - end] == b[to.count - 1 - end]) ++end;
    PointsChange change;
    change.at = start;
    change.removed.assign(a + start, a + (from.count - end));
    change.inserted.assign(b + start, b + (to.count - end));
    return change;
}

int LastHeldBelow(const History& h, int index) {
    for (int k = std::min(index, static_cast<int>(h.steps.size())) - 1; k >= 0; --k) {
        if (h.steps[k].held) return k;
    }
    return -1;
}

// The whole state moved from the cursor's step to the held step `target` (-1: the empty
// state), one change at a time.
void MoveCursor(History& h, int target) {
    // The cursor rests only on held steps or -1, so `target` must be one of these: the search for
    // the next held step has no bound of its own.
    while (h.cursor < target) {
        // Numbers that hold nothing are skipped: their default offsets would otherwise replace the
        // real ones.
        int next = h.cursor + 1;
        while (!h.steps[next].held) ++next;
        const HistoryStep& step = h.steps[next];
        for (int d = 0; d < 2; ++d) {
            Replace(h.drawings[d], step.change[d].at, step.change[d].removed.size(),
                    step.change[d].inserted);
        }
        h.offsets = step.after;
        h.cursor = next;
    }
    while (h.cursor > target) {
        const HistoryStep& step = h.steps[h.cursor];
        for (int d = 0; d < 2; ++d) {
            Replace(h.drawings[d], step.change[d].at, step.change[d].inserted.size(),
                    step.change[d].removed);
        }
        h.offsets = step.before;
        h.cursor = LastHeldBelow(h, h.cursor);
    }
}

}  // namespace

void RecordState(History& h, int number, const Drawing& first, const Drawing& second,
                 const StateOffsets& offsets) {
    if (h.steps.empty() || number < h.first) {
        ClearHistory(h);
        h.first = number;
    }
    // With first 5 and states 5, 6 and 7 stored, recording 6 gives index 1: the cursor goes back
    // to step 0, steps 1 and 2 go, and the new step becomes the last.
    const int index = number - h.first;
    MoveCursor(h, LastHeldBelow(h, index));
    h.steps.resize(index);  // drops `number` and above, or pads with numbers that hold nothing
    HistoryStep step;
    step.held = true;
    // Both differences are taken before CopyPoints overwrites the state they start from.
    step.change[0] = ChangeBetween(h.drawings[0], first);
    step.change[1] = ChangeBetween(h.drawings[1], second);
    step.before = h.offsets;
    step.after = offsets;
    h.steps.push_back(std::move(step));
    CopyPoints(first, h.drawings[0]);
    CopyPoints(second, h.drawings[1]);
    h.offsets = offsets;
    h.cursor = index;
}

void DropStates(History& h, int number) {
    if (number < h.first) {
        ClearHistory(h);
        return;
    }
    const int index = number - h.first;
    if (index >= static_cast<int>(h.steps.size())) return;
    // Index 0 empties the steps but leaves `first` as it was; RecordState sets it anew when it
    // finds no steps.
    MoveCursor(h, LastHeldBelow(h, index));
    h.steps.resize(index);
}

bool HoldsState(const History& h, int number) {
    const long long index = static_cast<long long>(number) - h.first;
    return index >= 0 && index < static_cast<long long>(h.steps.size()) && h.steps[index].held;
}

bool HoldsStateFrom(const History& h, int number) {
    const long long from = std::max(0LL, static_cast<long long>(number) - h.first);
    for (long long k = static_cast<long long>(h.steps.size()) - 1; k >= from; --k) {
        if (h.steps[k].held) return true;
    }
    return false;
}

bool HoldsSameState(History& h, int number, const Drawing& first, const Drawing& second,
                    const StateOffsets& offsets) {
    if (!HoldsState(h, number)) return false;
    MoveCursor(h, number - h.first);
    const auto same = [](const Drawing& a, const Drawing& b) {
        return a.count == b.count &&
               std::equal(a.points.begin(), a.points.begin() + a.count, b.points.begin());
    };
    return same(h.drawings[0], first) && same(h.drawings[1], second) && h.offsets == offsets;
}

bool RestoreState(History& h, int number, Drawing& first, Drawing& second, StateOffsets& offsets) {
    if (!HoldsState(h, number)) return false;
    MoveCursor(h, number - h.first);
    CopyPoints(h.drawings[0], first);
    CopyPoints(h.drawings[1], second);
    offsets = h.offsets;
    return true;
}

void ClearHistory(History& h) {
    h.steps.clear();
    h.steps.shrink_to_fit();
    h.first = 0;
    h.cursor = -1;
    // Zero counts are enough to empty the drawings, as points past the count are not read.
    h.drawings[0].count = 0;
    h.drawings[1].count = 0;
    h.offsets = {};
}

std::size_t HistoryBytes(const History& h) {
    // Capacities rather than sizes, since spare room in the vectors takes memory too.
    std::size_t bytes = h.steps.capacity() * sizeof(HistoryStep);
    for (const HistoryStep& step : h.steps) {
        for (const PointsChange& change : step.change) {
            bytes += (change.removed.capacity() + change.inserted.capacity()) * sizeof(ModelPoint);
        }
    }
    return bytes;
}

}  // namespace vf
