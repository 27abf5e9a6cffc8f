#include "geometry/hot_wire.h"

namespace vf {

HotWirePlan PlanHotWireCut(std::span<const PlanePoint>, std::span<const PlanePoint>,
                           const WingPanel&, const HotWireMachine&) {
    return {};
}

}  // namespace vf
