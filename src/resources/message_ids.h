// Numbers of the messages of the message table, by what they say.
#pragma once

namespace msg {

constexpr int kNotCreated = 2;
constexpr int kNotWritten = 3;
constexpr int kSaveQuestion = 4;
constexpr int kReplaceUnwrittenFile = 5;  // a side copy over a file this run did not write
constexpr int kSideCopyNotWritten = 6;
constexpr int kLinesSkipped = 7;  // not finite, or out of range
constexpr int kZeroChord = 8;
constexpr int kCannotOpen = 9;
constexpr int kNoStatusBar = 10;
constexpr int kNoToolbar = 11;
constexpr int kPictureNotLoaded = 12;
constexpr int kPictureTooLarge = 13;
constexpr int kNoLineToWrite = 14;
constexpr int kSuppressionOn = 15;
constexpr int kNoProfile = 16;
constexpr int kReplaceExisting = 17;
constexpr int kTooLarge = 18;
constexpr int kRecoverQuestion = 19;
constexpr int kRecoveryUnavailable = 20;
constexpr int kUnreadableSnapshot = 21;
constexpr int kTooFewPointsForHalfCouple = 30;
constexpr int kNoHalfCouple = 31;
constexpr int kDeformationOutOfRange = 32;
constexpr int kPlotTooNarrow = 40;
constexpr int kPlotOutOfRange = 41;
constexpr int kNoDrawing = 42;
constexpr int kNotVrml = 50;
constexpr int kNoFuselage = 51;
constexpr int kNoCouple = 52;
constexpr int kCoupleLimit = 53;
constexpr int kSeveralPoints = 54;
constexpr int kNoExtent = 55;
constexpr int kCoordinateOutOfRange = 60;
constexpr int kToolOutOfRange = 61;
constexpr int kNoCurrentPoint = 62;
constexpr int kBadArc = 63;
constexpr int kFolderTooLong = 70;
constexpr int kNoClosedLine = 80;
constexpr int kNotAnAirfoil = 90;
constexpr int kAirfoilToolFailed = 91;
// "<field>: "<text>" will not do; a number from <min> to <max> is needed".
constexpr int kAirfoilValueOutOfRange = 92;
constexpr int kTraceAllNeedsPicture = 120;
constexpr int kNoOutlineTicked = 121;
constexpr int kBadOutlinesName = 122;  // the name typed
constexpr int kOutlinesWritten = 123;  // "<count>\t<the files' names>"
constexpr int kScaleNeedsPicture = 100;
constexpr int kUseFileResolution = 101;  // "<dpi>": Yes, No (click two points), Cancel
constexpr int kPickHint = 102;           // "<point>\t<of how many>", in the status bar
constexpr int kBadScaleLength = 103;     // the text typed
constexpr int kScalePointsTogether = 104;
constexpr int kScaleOutOfRange = 105;
constexpr int kStraightenNeedsPicture = 110;
constexpr int kCornersNotConvex = 111;
constexpr int kBadStraightenSize = 112;     // "<field>\t<the text typed>"
constexpr int kStraightenedTooLarge = 113;  // "<width>\t<height>" in pixels
constexpr int kNothingToSave = 130;
// The hot-wire cut: the planner's refusals, then the file written or not.
constexpr int kWireOpenOutline = 150;
constexpr int kWireBadSize = 151;
constexpr int kWireBlockDoesNotFit = 152;
constexpr int kWireKerfCrossesItself = 153;
constexpr int kWireTooFewPoints = 154;
constexpr int kWireBeyondLimits = 155;
constexpr int kWireBadCommand = 156;  // "<field>\t<the text typed>"
constexpr int kWireWritten = 157;     // the path
constexpr int kWireNotWritten = 158;  // the path

}  // namespace msg
