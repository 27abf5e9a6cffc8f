/*
 * Lists the toolbar from left to right as one constant table, separators included. Each button
 * ties a picture to a command, with its style and starting state; tooltips.cpp finds its hint
 * through the same command.
 */
#include "resources/toolbar.h"

#include "resources/command_ids.h"

namespace res {
namespace {

using S = platform::ToolState;
using T = ToolbarEntry;

// The picture index counts buttons only, so it drifts from the row index: "zoom_bmp" is picture 11
// but row 12, after one separator. Neighbouring CheckGroup buttons exclude each other, so the four
// grid buttons must stay together, as must the two drawing buttons, and one of each set starts
// pressed. The pressed states of kNoGrid and kSuppressUseless agree with the check marks in kMenu;
// change both tables together.
constexpr ToolbarEntry kButtons[] = {
    {0, cmd::kOpenPicture, S::Enabled, T::Button, "open_picture"},
    {1, cmd::kOpenDat, S::Enabled, T::Button, "open_dat"},
    {2, cmd::kOpenVisuaero, S::Enabled, T::Button, "open_visu"},
    {3, cmd::kOpenDxf, S::Enabled, T::Button, "open_dxf"},
    {4, cmd::kOpenHpgl, S::Enabled, T::Button, "open_hpgl"},
    {5, cmd::kOpenVrml, S::Enabled, T::Button, "open_vrml"},
    {6, cmd::kClosePicture, S::Indeterminate, T::Button, "close_picture"},
    {7, cmd::kExit, S::Enabled, T::Button, "exit"},
    {8, cmd::kGenerateDat, S::Enabled, T::Button, "save_dat"},
    {9, cmd::kCoordinatesList, S::Enabled, T::Button, "coordinates_list"},
    {10, cmd::kResetCoordinates, S::Enabled, T::Button, "reset"},
    {-1, 0, S::Enabled, T::Separator, ""},
    {11, cmd::kZoomBmp, S::Enabled, T::CheckGroup, "zoom_bmp"},
    {-1, 0, S::Enabled, T::Separator, ""},
    {12, cmd::kZoom, S::Enabled, T::Button, "zoom"},
    {13, cmd::kReticule, S::Enabled, T::Button, "reticule"},
    {-1, 0, S::Enabled, T::Separator, ""},
    {14, cmd::kDeformations, S::Enabled, T::Button, "deformations"},
    {15, cmd::kCenterDrawing, S::Enabled, T::Button, "center"},
    {-1, 0, S::Enabled, T::Separator, ""},
    {16, cmd::kNoGrid, S::EnabledPressed, T::CheckGroup, "no_grid"},
    {17, cmd::kGrid20, S::Enabled, T::CheckGroup, "grid_20"},
    {18, cmd::kGrid50, S::Enabled, T::CheckGroup, "grid_50"},
    {19, cmd::kGrid100, S::Enabled, T::CheckGroup, "grid_100"},
    {-1, 0, S::Enabled, T::Separator, ""},
    {20, cmd::kDrawingTools, S::Enabled, T::Button, "drawing_tools"},
    {21, cmd::kAutomaticRecognition, S::Enabled, T::Button, "recognition"},
    {22, cmd::kRadialRecognition, S::Enabled, T::Button, "radial_recognition"},
    {23, cmd::kAccurateTracing, S::Enabled, T::Button, "accurate_tracing"},
    {24, cmd::kUndo, S::Enabled, T::Button, "undo"},
    {25, cmd::kSuppressUseless, S::EnabledPressed, T::Check, "suppress_useless"},
    {26, cmd::kRadialGrid, S::Enabled, T::Button, "radial_grid"},
    {-1, 0, S::Enabled, T::Separator, ""},
    {27, cmd::kDrawing1, S::EnabledPressed, T::CheckGroup, "drawing_1"},
    {28, cmd::kDrawing2, S::Enabled, T::CheckGroup, "drawing_2"},
    {-1, 0, S::Enabled, T::Separator, ""},
    {29, cmd::kDatComments, S::Enabled, T::Button, "dat_comments"},
};

}  // namespace

// Separators are part of the span, with command 0 and an empty icon name, so test the style before
// loading a picture or using the command.
std::span<const ToolbarEntry> ToolbarButtons() { return kButtons; }

}  // namespace res
