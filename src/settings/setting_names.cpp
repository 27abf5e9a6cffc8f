/*
 * Gathers the separate setting constants into one table, so that code can walk through them all
 * without naming each.
 */
#include "settings/setting_names.h"

namespace vf {

// A constant added to the header must be added here by hand, at the same place in the order. If it
// is forgotten, the code still compiles and the setting can still be read by its constant, but it
// is absent from this span.
std::span<const Setting> AllSettings() {
    using namespace settings;
    static constexpr Setting kAll[] = {
        kLanguage,         kSound,
        kDefaultFolder,    kTips,
        kTipNumber,        kSuppressUseless,
        kCrossSize,        kPointColour1,
        kPointColour2,     kEndColour1,
        kEndColour2,       kLineColour1,
        kLineColour2,      kRadialGridColour,
        kZoomBig,          kZoomSmall,
        kMoveBig,          kMoveSmall,
        kRayCount,         kArcPrecision,
        kRadialGridX,      kRadialGridY,
        kChamfer,          kReinforcement,
        kCoupleMode,       kCoupleThickness,
        kCouplePercentage, kSegmentLength,
        kArcRadius,        kArcPoints,
        kTracePoints,      kRepanelNodes,
        kRepanelBunching,  kRepanelRatio,
        kAirfoilThickness, kAirfoilCamber,
        kTrailingEdgeGap,  kTrailingEdgeBlend,
        kBlendFraction,    kStraightenWidth,
        kStraightenHeight, kWireRootChord,
        kWireTipChord,     kWireSpan,
        kWireSweep,        kWireWashout,
        kWirePivot,        kWireRightPanel,
        kWireTowers,       kWireRootGap,
        kWireKerf,         kWireTipKerf,
        kWireFeed,         kWireAxesXYZA,
        kWirePerMinute,    kWireOn,
        kWireOff,          kWirePreheat,
        kWireLeadIn,       kWirePoints,
    };
    // The span only points at the array, which must therefore stay static to outlive the call.
    return kAll;
}

}  // namespace vf
