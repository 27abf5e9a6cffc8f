/*
 * Describes the small dialog for the radial grid origin: an edit and a stepping scroll bar for
 * each axis, and an OK button. The template is built on the first call, and later calls share it.
 */
#include "resources/radial_origin_dialog.h"

namespace res {

using platform::ControlKind;

const platform::DialogTemplate& RadialOriginDialog() {
    // The vertical bar stands between the two edits, from 47 to 61 across, and ends at 70, just
    // above the OK button at 74. Both axis labels can share id -1, since neither is looked up.
    static const platform::DialogTemplate dialog{
        kRadialOriginId,
        "Coordonnées grille radiale",
        "MS Sans Serif",
        8,
        108,
        90,
        platform::kNoCloseBox,
        {
            {ControlKind::CentredStatic, -1, "X", 5, 7, 31, 11},
            {ControlKind::CentredStatic, -1, "Y", 73, 7, 31, 11},
            {ControlKind::Edit, kRadialOriginXEdit, "", 5, 18, 31, 12, platform::kCentred},
            {ControlKind::Edit, kRadialOriginYEdit, "", 73, 18, 31, 12, platform::kCentred},
            {ControlKind::HorizontalScrollBar, kRadialOriginXSteps, "", 6, 34, 102, 15},
            {ControlKind::VerticalScrollBar, kRadialOriginYSteps, "", 47, 2, 14, 68},
            {ControlKind::Button, kRadialOriginOk, "OK", 34, 74, 38, 12},
        }};
    return dialog;
}

}  // namespace res
