// stub: replaced by the DAT reader and writer.
#include "formats/dat.h"

namespace vf {
void WriteDat(const std::string&) {}
void ReadDat(const std::string&, int) {}
void ReadPercentProfile(const std::string&, int, const std::string&) {}
}  // namespace vf
