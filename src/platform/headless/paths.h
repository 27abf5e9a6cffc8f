// What the command-line program reads from the environment, without Qt: written to give what
// the window's program gets from Qt (QDir::cleanPath, QDir::homePath, QStandardPaths), so
// that both programs of a command line read and write the same folders.
#pragma once

#include <string>
#include <vector>

namespace platform::headless {

// A path without doubled '/', "." and the ".." that follow a name, nor a trailing '/'
// ("/a//b/../c/" is "/a/c"); "" stays "", and a path that names nothing else is "/" or ".".
std::string CleanPath(const std::string& path);

// The per-user data folder: $XDG_DATA_HOME, else the home's .local/share, then voliform.
std::string DataFolderOf(const std::string& xdgDataHome, const std::string& home);

// English name of the language of the first set of LC_ALL, LC_MESSAGES and LANG (in that
// order; null or empty is unset): "fr_CA.UTF-8" is "French"; "English" when none is known.
std::string LanguageNameOf(const std::vector<const char*>& localeVariables);

// Where the window's program may be, best first, for the command-line program at `self`
// (its /proc/self/exe): beside it (the build folder), then `fromBin` (the install's
// libexec folder relative to its bin folder) from its folder.
std::vector<std::string> WindowProgramCandidates(const std::string& self,
                                                 const std::string& fromBin);

}  // namespace platform::headless
