/*
 * Describes two dialogs as constant data, the resizable list of points and the fixed box that
 * edits one point. Each function builds its template on the first call and returns a reference to
 * that same object afterwards, so callers may keep the reference but cannot alter the layout.
 */
#include "resources/coordinates_dialogs.h"

namespace res {

using platform::ControlKind;

// The list ends at 19 + 66 = 85 and the buttons start at 86. Because the list has kStretch, each
// button needs kFollowBottom, or an enlarged list would grow over the row.
const platform::DialogTemplate& CoordinatesListDialog() {
    using K = ControlKind;
    using namespace platform;
    // The headings are labels over the list's columns, in its font so that they line up;
    // the buttons are a little taller than the list's text so that theirs is not cut.
    static const DialogTemplate dialog{
        kCoordinatesListId,
        "",
        "Courier New",
        10,
        182,
        98,
        kResizable,
        {
            {K::Static, kListHeading, "   Tracé n°1          Tracé n° 2", 1, 1, 180, 8,
             kFixedPitch},
            {K::Static, kListColumns, "Point     X        Y         X        Y", 1, 10, 180, 8,
             kFixedPitch},
            {K::ListBox, kCoordinatesLines, "", 0, 19, 182, 66, kWantKeys | kFixedPitch | kStretch},
            {K::Button, kListInsert, "Insert", 4, 86, 32, 11, kFollowBottom},
            {K::DefaultButton, kListEdit, "Edit", 42, 86, 24, 11, kFollowBottom},
            {K::Button, kListDelete, "Delete", 71, 86, 32, 11, kFollowBottom},
            {K::Button, kListEnd, "Fin", 110, 86, 24, 11, kFollowBottom},
        }};
    return dialog;
}

const platform::DialogTemplate& PointDialog() {
    using K = ControlKind;
    using namespace platform;
    // The values are matched to the template's fields by position: identifier, caption, font,
    // size, width, height, flags, controls. The labels take -1 because no code needs to address
    // them.
    static const DialogTemplate dialog{
        kPointDialogId,
        "",
        "MS Sans Serif",
        8,
        108,
        90,
        kNoCloseBox,
        {
            {K::CentredStatic, -1, "X", 11, 6, 31, 11},
            {K::CentredStatic, -1, "Y", 69, 6, 31, 11},
            {K::Edit, kPointXEdit, "", 5, 18, 41, 12, kCentred},
            {K::Edit, kPointYEdit, "", 66, 18, 38, 12, kCentred},
            {K::VerticalScrollBar, kPointVerticalSteps, "", 47, 2, 14, 68},
            {K::HorizontalScrollBar, kPointHorizontalSteps, "", 6, 34, 102, 15},
            {K::DefaultButton, kPointOk, "OK", 15, 75, 38, 12},
            {K::Button, kPointCancel, "CANCEL", 55, 75, 38, 12},
        }};
    return dialog;
}

}  // namespace res
