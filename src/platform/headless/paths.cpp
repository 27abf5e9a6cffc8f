/*
 * Works out folders, the language name and program locations from strings that the caller passes
 * in; nothing here reads the environment or touches the disk. The folder and program lookups pass
 * their joined paths through the same textual clean-up, which therefore knows nothing of symbolic
 * links.
 */
#include "platform/headless/paths.h"

namespace platform::headless {

std::string CleanPath(const std::string& path) {
    if (path.empty()) return path;
    const bool absolute = path.front() == '/';
    std::vector<std::string> names;
    std::size_t start = 0;
    // The bound includes size() so that the last name is handled like the others: find gives npos,
    // end becomes size(), and start then passes the bound. After a trailing '/' the last name is
    // empty and is skipped.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty() || name == ".") continue;
        // A ".." with no name before it is kept: "a/../../b" drops "a", keeps the second ".." and
        // gives "../b".
        if (name == ".." && !names.empty() && names.back() != "..") {
            names.pop_back();
        } else {
            names.push_back(name);
        }
    }
    std::string clean = absolute ? "/" : "";
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) clean += '/';
        clean += names[k];
    }
    return clean.empty() ? "." : clean;
}

std::string DataFolderOf(const std::string& xdgDataHome, const std::string& home) {
    // As Qt does: any XDG_DATA_HOME that is set, relative ones included.
    const std::string base = xdgDataHome.empty() ? home + "/.local/share" : xdgDataHome;
    return CleanPath(base + "/voliform");
}

std::string LanguageNameOf(const std::vector<const char*>& localeVariables) {
    std::string locale;
    for (const char* v : localeVariables) {
        // The first non-empty variable decides even if its language is not in the table: "C"
        // followed by "fr" gives "English".
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // "fr", "fr_CA.UTF-8", "fr.UTF-8", "fr@euro": the language is what precedes _ . @
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    struct Name {
        const char* code;
        const char* english;
    };
    constexpr Name kNames[] = {{"fr", "French"},  {"de", "German"}, {"es", "Spanish"},
                               {"it", "Italian"}, {"nl", "Dutch"},  {"pt", "Portuguese"}};
    for (const Name& n : kNames) {
        if (language == n.code) return n.english;
    }
    return "English";
}

std::vector<std::string> WindowProgramCandidates(const std::string& self,
                                                 const std::string& fromBin) {
    // For "/opt/bin/tool" and "../libexec" the candidates are "/opt/bin/voliform-window" and
    // "/opt/libexec/voliform-window". Without a '/' in self the folder is ".".
    const std::size_t slash = self.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : self.substr(0, slash);
    const std::string name = "voliform-window";
    return {folder + "/" + name, CleanPath(folder + "/" + fromBin + "/" + name)};
}

}  // namespace platform::headless
