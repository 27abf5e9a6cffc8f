// Airfoil coordinate files (.DAT) and the percent-of-chord profiles of WinFoil (.KOO)
// and Visuaero (.DAT).
#pragma once

#include <string>

namespace vf {

void WriteDat(const std::string& path);
void ReadDat(const std::string& path, int clientWidth);
// kind: "KOO" or "DAT"
void ReadPercentProfile(const std::string& path, int clientWidth, const std::string& kind);

}  // namespace vf
