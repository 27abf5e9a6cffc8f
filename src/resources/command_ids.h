// Command identifiers of the menu, the toolbar and the accelerators.
#pragma once

namespace cmd {

// Gives each command a distinct number within this namespace. Dialog controls in res reuse some of
// the same values, such as 101, so a number identifies a command only where commands are expected.
constexpr int kCoordinatesList = 101;
constexpr int kResetCoordinates = 102;
constexpr int kOpenPicture = 103;
constexpr int kClosePicture = 104;
constexpr int kNoGrid = 105;
constexpr int kExit = 106;
constexpr int kOpenVfm = 107;
constexpr int kGenerateDat = 108;
// The numbers do not follow the grid sizes: 100, 20 and 50 are 110, 111 and 112, so a size cannot
// be worked out from its position.
constexpr int kGrid100 = 110;
constexpr int kGrid20 = 111;
constexpr int kGrid50 = 112;
constexpr int kAutomaticRecognition = 114;
constexpr int kOpenDat = 115;
constexpr int kOpenWng = 116;
constexpr int kOpenVisuaero = 117;
constexpr int kOpenDxf = 118;
constexpr int kAbout = 119;
constexpr int kOpenKoo = 120;
constexpr int kGenerateWng = 121;
constexpr int kCenterDrawing = 122;
constexpr int kDeformations = 123;
constexpr int kAccurateTracing = 124;
constexpr int kOpenHpgl = 155;
constexpr int kOpenVrml = 164;
constexpr int kGraphicsParameters = 301;
// From here the values exceed 32767. They fit an unsigned 16-bit word, but a signed one would turn
// 40005 into -25531.
constexpr int kUndo = 40005;
constexpr int kSuppressUseless = 40006;
constexpr int kOtherParameters = 40007;
constexpr int kReticule = 40019;
constexpr int kShowToolbar = 40032;
constexpr int kShowStatusBar = 40033;
constexpr int kTipsAtStartup = 40034;
constexpr int kRadialGridOrigin = 40039;
constexpr int kRadialGrid = 40040;
constexpr int kDrawing1 = 40041;
constexpr int kDrawing2 = 40042;
constexpr int kGenerateDxf = 40043;
constexpr int kDatComments = 40045;
constexpr int kDrawingTools = 40059;
constexpr int kRadialRecognition = 40060;
constexpr int kZoomBmp = 40067;
constexpr int kZoom = 40069;
constexpr int kRedo = 40070;
// The airfoil menu.
constexpr int kAirfoilNormalise = 40071;
// This and the next three stand in the same order as dialogs 170 to 173.
constexpr int kAirfoilRepanel = 40072;
constexpr int kAirfoilThicknessCamber = 40073;
constexpr int kAirfoilTrailingEdgeGap = 40074;
constexpr int kAirfoilBlend = 40075;
// Real size and projects.
constexpr int kSaveProject = 40076;
constexpr int kTraceAllOutlines = 40077;
constexpr int kStraightenPhoto = 40078;
constexpr int kSetScale = 40079;
constexpr int kHotWireCut = 40080;

}  // namespace cmd
