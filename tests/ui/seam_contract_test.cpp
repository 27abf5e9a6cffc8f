// The seam's dialog-control and settings calls on the Qt platform, offscreen; the same
// cases run on the scripted platform in tests/settings/seam_contract_test.cpp.
#include "support/seam_contract.h"

#include "platform/qt/dialog_engine.h"
#include "platform/qt/scroll_bar.h"
#include "ui/ui_support.h"

namespace {

struct QtSide {
    ui::IsolatedSettings settings;

    static bool Enabled(platform::DialogHandle dialog, int control) {
        const platform::DialogObject::Control* c = dialog->Find(control);
        return c && c->widget->isEnabled();
    }
    static seam_contract::ScrollBarState ScrollBar(platform::DialogHandle dialog, int control) {
        const platform::DialogObject::Control* c = dialog->Find(control);
        const auto* bar = c ? qobject_cast<const platform::qt::StepScrollBar*>(c->widget) : nullptr;
        if (!bar) return {};
        // What the bar shows must be what it holds.
        EXPECT_EQ(bar->value(), bar->Position());
        return {bar->Range().first, bar->Range().second, bar->Position()};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SeamContract, ::testing::Types<QtSide>);

}  // namespace
