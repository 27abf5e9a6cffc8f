// Dialog 190: the hot-wire cut of a wing panel, Drawing #1 the root and Drawing #2 the tip,
// in dialog units.
#pragma once

#include "resources/dialog_template.h"

namespace res {

constexpr int kHotWireDialogId = 190;
// The panel.
constexpr int kWireRootChord = 1900;
constexpr int kWireTipChord = 1901;
constexpr int kWireSpan = 1902;
constexpr int kWireSweep = 1903;
constexpr int kWireWashout = 1904;
constexpr int kWirePivot = 1905;
constexpr int kWireLeftPanel = 1906;  // radio group: left, right
constexpr int kWireRightPanel = 1907;
// The machine.
constexpr int kWireTowers = 1910;
constexpr int kWireRootGap = 1911;  // empty: the block centred between the towers
constexpr int kWireKerf = 1912;
constexpr int kWireTipKerf = 1913;  // empty: the root's
constexpr int kWireFeed = 1914;
constexpr int kWireAxesXYUV = 1915;  // radio group: XYUV, XYZA
constexpr int kWireAxesXYZA = 1916;
constexpr int kWireInverseTime = 1917;  // radio group: G93, G94
constexpr int kWirePerMinute = 1918;
constexpr int kWireOn = 1919;
constexpr int kWireOff = 1920;
constexpr int kWirePreheat = 1921;
constexpr int kWireLeadIn = 1922;
constexpr int kWirePoints = 1923;
// The preview and the buttons.
constexpr int kWireSummary = 1931;  // one line under the preview
constexpr int kWirePreview = 1932;
constexpr int kWireSave = 1933;
constexpr int kWireClose = 1934;
// The labels that change with the language.
constexpr int kWirePanelGroup = 1940;
constexpr int kWireMachineGroup = 1941;
constexpr int kWireFirstLabel = 1942;  // one a field, in the order of the fields above

// Where the preview is painted, in dialog units: no control covers it.
constexpr int kWirePreviewX = 4, kWirePreviewY = 170, kWirePreviewWidth = 322,
              kWirePreviewHeight = 96;

const platform::DialogTemplate& HotWireDialog();

}  // namespace res
