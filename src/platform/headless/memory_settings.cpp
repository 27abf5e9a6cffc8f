/*
 * Keeps settings as name and text pairs in one map shared by the whole process. Reads, writes and
 * clears all reach it through one accessor, which builds it on first use.
 */
#include "platform/headless/memory_settings.h"

#include <algorithm>
#include <map>

#include "base/ascii.h"

namespace platform::headless {
namespace {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                // Compared as unsigned so that bytes above 0x7F sort after ASCII whether or not
                // char is signed.
                return static_cast<unsigned char>(vf::LowerAscii(x)) <
                       static_cast<unsigned char>(vf::LowerAscii(y));
            });
    }
};

std::map<std::string, std::string, NoCaseLess>& Values() {
    static std::map<std::string, std::string, NoCaseLess> values;
    return values;
}

}  // namespace

bool ReadMemoryValue(std::string_view name, std::string& value) {
    const auto it = Values().find(std::string(name));
    if (it == Values().end()) return false;
    // Reached only when the name exists; otherwise the caller's string keeps its contents.
    value = it->second;
    return true;
}

void WriteMemoryValue(std::string_view name, std::string_view value) {
    // emplace leaves an existing key alone, so without this "WIDTH" would keep both its spelling
    // and its value when "Width" is written.
    Values().erase(std::string(name));
    Values().emplace(std::string(name), std::string(value));
}

void ClearMemoryValues() { Values().clear(); }

}  // namespace platform::headless
