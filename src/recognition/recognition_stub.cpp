// stub: replaced by the recognitions.
#include "recognition/recognition.h"

namespace vf {
void AutomaticRecognitionCommand() {}
void RecognizeAlongRays() {}
void RadialGridOriginDialog() {}
}  // namespace vf
