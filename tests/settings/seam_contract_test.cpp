// The seam's dialog-control and settings calls on the scripted platform; the same cases run
// on Qt in tests/ui/seam_contract_test.cpp.
#include "support/seam_contract.h"

#include "support/scripted_platform.h"

namespace {

struct ScriptedSide {
    ScriptedSide() { scripted::Reset(); }

    static bool Enabled(platform::DialogHandle dialog, int control) {
        return scripted::ScriptedDialog::Of(dialog).Control(control).enabled;
    }
    static seam_contract::ScrollBarState ScrollBar(platform::DialogHandle dialog, int control) {
        const scripted::ControlState& c = scripted::ScriptedDialog::Of(dialog).Control(control);
        return {c.scrollMin, c.scrollMax, c.scrollPos};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Scripted, SeamContract, ::testing::Types<ScriptedSide>);

}  // namespace
