// Dialogs 104 (graphics parameters) and 108 (other parameters), in dialog units.
#pragma once

#include <span>

#include "resources/deformations_dialog.h"
#include "resources/dialog_template.h"

namespace res {

// ---- Dialog 104 ---------------------------------------------------------------------------

constexpr int kGraphicsParametersId = 104;

constexpr int kShowPreview = 104;
// Colour buttons: the left column is Drawing #1, the right one Drawing #2.
constexpr int kPointColour1Button = 105;
constexpr int kEndColour1Button = 106;
constexpr int kLineColour1Button = 107;
constexpr int kLineColour2Button = 117;
constexpr int kEndColour2Button = 121;
constexpr int kPointColour2Button = 122;
constexpr int kRadialGridColourButton = 154;
// Scroll bars and the disabled edits that show their values.
constexpr int kCrossSizeBar = 103;
constexpr int kCrossSizeDisplay = 113;
constexpr int kZoomBigBar = 108;
constexpr int kZoomBigDisplay = 109;
constexpr int kZoomSmallBar = 110;
constexpr int kZoomSmallDisplay = 111;
constexpr int kMoveBigBar = 112;
constexpr int kMoveBigDisplay = 114;
constexpr int kMoveSmallBar = 115;
constexpr int kMoveSmallDisplay = 116;
constexpr int kRayCountBar = 118;
constexpr int kRayCountDisplay = 120;
constexpr int kArcPrecisionBar = 123;
constexpr int kArcPrecisionDisplay = 124;
constexpr int kGraphicsEnd = 119;

const platform::DialogTemplate& GraphicsParametersDialog();
// The English texts set at opening when the interface is not French.
std::span<const ControlText> GraphicsParametersEnglishTexts();

// ---- Dialog 108 ---------------------------------------------------------------------------

constexpr int kOtherParametersId = 108;

constexpr int kFolderEdit = 102;
constexpr int kFolderSearch = 1010;
// Sound radios, in the order of the sound choices 0 to 6.
constexpr int kNoSound = 1017;
constexpr int kSoundBeep = 1018;
constexpr int kSoundAsterisk = 1019;
constexpr int kSoundExclamation = 1020;
constexpr int kSoundHand = 1021;
constexpr int kSoundOk = 1022;
constexpr int kSoundQuestion = 1023;
constexpr int kSoundTest = 1024;
constexpr int kFrench = 1014;
constexpr int kEnglish = 1015;
constexpr int kOtherOk = 120;
constexpr int kOtherCancel = 1011;

const platform::DialogTemplate& OtherParametersDialog();
std::span<const ControlText> OtherParametersEnglishTexts();

}  // namespace res
