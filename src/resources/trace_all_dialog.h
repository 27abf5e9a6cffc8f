// Dialog 183: every outline of the picture, each ticked to be written, and the files' name;
// in dialog units.
#pragma once

#include <span>

#include "resources/deformations_dialog.h"
#include "resources/dialog_template.h"

namespace res {

constexpr int kTraceAllId = 183;
constexpr int kTraceAllOk = 1;
constexpr int kTraceAllCancel = 2;
constexpr int kTraceAllList = 1830;   // one line an outline: tick, number, kind, size
constexpr int kTraceAllTick = 1831;   // ticks or unticks the selected outline
constexpr int kTraceAllName = 1832;   // NAME of NAME01.DAT, NAME02.DXF, ...
constexpr int kTraceAllFiles = 1833;  // where the files go and how they are named

const platform::DialogTemplate& TraceAllDialog();
std::span<const ControlText> TraceAllEnglishTexts();

}  // namespace res
