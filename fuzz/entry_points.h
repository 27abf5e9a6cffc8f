// What each fuzz target does with one input, shared by the libFuzzer programs of this folder
// and by the test that replays their findings (tests/formats/fuzz_regressions_test.cpp), so
// that a saved input is replayed exactly as it was found.
//
// Memory errors, undefined behaviour, hangs and leaks are the sanitizers' and libFuzzer's to
// find; an entry point also aborts when a result breaks what its reader promises.
#pragma once

#include <span>
#include <string_view>

namespace fuzz {

void Dat(std::string_view input);       // ParseDat, then the outline written back
void Percent(std::string_view input);   // ParsePercentProfile (KOO and Visuaero), its copy
void Project(std::string_view input);   // ParseProject, then written and read again
void Settings(std::string_view input);  // ParseInt, ColourFromText, the store's readers
void Lines(std::string_view input);     // LineReader over a text and over a descriptor
void Picture(std::string_view input);   // the Qt decoder into the black-and-white bitmap

// The CAD readers.
void Dxf(std::string_view input);   // ParseDxf in several windows, the drawing written back
void Hpgl(std::string_view input);  // ParseHpgl in several windows
void Wng(std::string_view input);   // ParseWng, the table written back, both sorts compared
// The VRML import.
void Vrml(std::string_view input);  // ScanVrml, point lines checked against the C scan

struct Target {
    std::string_view name;  // fuzz/<name>_fuzz.cpp, fuzz/findings/<name>/
    void (*entry)(std::string_view);
};
// Every target, by the name of its folder under tests/fixtures/fuzz/.
std::span<const Target> Targets();

}  // namespace fuzz
