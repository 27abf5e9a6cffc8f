// Dialog 163: the VRML import, in dialog units.
#pragma once

#include "resources/dialog_template.h"

namespace res {

constexpr int kVrmlDialogId = 163;
constexpr int kVrmlSummary = 1060;   // disabled one-line edit: the path, then the part summary
constexpr int kVrmlParts = 402;      // list of the model's parts
constexpr int kVrmlCouples = 1061;   // list of the fuselage's couples, "%3d"
constexpr int kVrmlClear = 1062;     // erases the preview
constexpr int kVrmlGenerate = 1063;  // the selected couple into Drawing #1
constexpr int kVrmlRead = 1064;      // chooses another file

const platform::DialogTemplate& VrmlDialog();

}  // namespace res
