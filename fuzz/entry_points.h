// What each fuzz target does with one input, shared by the libFuzzer programs of this folder
// and by the test that replays their findings and seeds (tests/formats/fuzz_regressions_test.cpp),
// so that a saved input is replayed exactly as it was found and checked the same way.
//
// Memory errors, undefined behaviour, hangs and leaks are the sanitizers' and libFuzzer's to
// find; an entry point checks what the reader returns against what its header promises (the
// status, the point limits, a refused line inside the text) and gives back what broke. The
// libFuzzer programs abort on a broken promise; the test fails on one, in every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Verdict {
    std::vector<std::string> broken;  // each broken promise once, in the order first broken
    // The reader took some content from the input (points, a picture, lines, a stored
    // setting): an input that gives nothing reaches none of the reader's later steps.
    bool read = false;
    // The reader stopped at its point limit (in the usual window): the inputs that reach it
    // are the only ones that replay the checks of a stop.
    bool stopped = false;

    // Notes `promise` as broken unless `holds`; returns `holds`, for a step that cannot go on.
    bool Check(bool holds, std::string_view promise);
    bool Clean() const { return broken.empty(); }
};

Verdict Dat(std::string_view input);       // ParseDat, then the outline written back
Verdict Percent(std::string_view input);   // ParsePercentProfile (KOO and Visuaero), its copy
Verdict Project(std::string_view input);   // ParseProject, then written and read again
Verdict Settings(std::string_view input);  // ParseInt, ColourFromText, the store's readers
Verdict Lines(std::string_view input);     // LineReader over a text and over a descriptor
Verdict Picture(std::string_view input);   // the Qt decoder into the black-and-white bitmap

// The CAD readers.
Verdict Dxf(std::string_view input);   // ParseDxf in several windows, the drawing written back
Verdict Hpgl(std::string_view input);  // ParseHpgl in several windows
Verdict Wng(std::string_view input);   // ParseWng, the table written back, both sorts compared
// The VRML import.
Verdict Vrml(std::string_view input);  // ScanVrml, point lines checked against the C scan
// The command line (command_line_entry.cpp): RunCommandLine over files of every format, the
// files it leaves checked.
Verdict CommandLine(std::string_view input);
// The airfoil tools: the first bytes choose their values, the rest is a DAT text; each tool's
// result checked against its header.
Verdict Airfoil(std::string_view input);

using Entry = Verdict (*)(std::string_view);
struct Target {
    std::string_view name;  // fuzz/<name>_fuzz.cpp, fuzz/findings/<name>/
    Entry entry;
};
// Every target, by the name of its program fuzz/<name>_fuzz.cpp.
std::span<const Target> Targets();

// The body of a libFuzzer program: a broken promise is a finding, so it aborts, naming it.
int RunOrAbort(Entry entry, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
