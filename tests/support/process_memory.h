// What the kernel says of this process's memory, for the tests and benchmarks that hold a
// peak to a bound.
#pragma once

#include <fstream>
#include <string>

namespace vf::test {

// A field of /proc/self/status in kilobytes ("VmRSS:" now, "VmHWM:" the peak); -1 when the
// kernel does not give it.
inline long long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long long value = 0;
    while (status >> name) {
        if (name == field && status >> value) return value;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

}  // namespace vf::test
