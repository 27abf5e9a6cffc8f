// Dialogs 170 to 173: the values of the airfoil tools, in dialog units. The texts that
// name a drawing or show its figures are set when each dialog opens.
#pragma once

#include <span>

#include "resources/deformations_dialog.h"
#include "resources/dialog_template.h"

namespace res {

// The buttons of all four.
constexpr int kAirfoilOk = 1;
constexpr int kAirfoilCancel = 2;

// ---- Dialog 170: repanel --------------------------------------------------------------------

constexpr int kRepanelId = 170;
constexpr int kRepanelNodesEdit = 101;
constexpr int kRepanelBunchingEdit = 102;
constexpr int kRepanelRatioEdit = 103;

const platform::DialogTemplate& RepanelDialog();
std::span<const ControlText> RepanelEnglishTexts();

// ---- Dialog 171: thickness and camber -------------------------------------------------------

constexpr int kThicknessCamberId = 171;
constexpr int kCurrentGroup = 1110;  // "the current airfoil (drawing #n)"
constexpr int kCurrentThickness = 1111;
constexpr int kCurrentCamber = 1112;
constexpr int kCurrentLeadingEdge = 1113;
constexpr int kCurrentTrailingEdge = 1114;
constexpr int kCurrentArea = 1115;
constexpr int kNewThicknessEdit = 111;   // % of chord
constexpr int kNewThicknessXEdit = 112;  // its station, % of chord
constexpr int kNewCamberEdit = 113;
constexpr int kNewCamberXEdit = 114;

const platform::DialogTemplate& ThicknessCamberDialog();
std::span<const ControlText> ThicknessCamberEnglishTexts();

// ---- Dialog 172: trailing-edge gap ----------------------------------------------------------

constexpr int kTrailingEdgeGapId = 172;
constexpr int kCurrentGap = 1130;
constexpr int kGapEdit = 121;       // % of chord
constexpr int kGapBlendEdit = 122;  // chord fraction

const platform::DialogTemplate& TrailingEdgeGapDialog();
std::span<const ControlText> TrailingEdgeGapEnglishTexts();

// ---- Dialog 173: blend ----------------------------------------------------------------------

constexpr int kBlendId = 173;
constexpr int kBlendEnds = 1140;    // what fractions 0 and 1 give
constexpr int kBlendResult = 1142;  // which drawing receives the result
constexpr int kFractionEdit = 131;

const platform::DialogTemplate& BlendDialog();
std::span<const ControlText> BlendEnglishTexts();

}  // namespace res
