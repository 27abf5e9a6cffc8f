// The work of the command line on one file, in a fresh program state set up as the window
// would be: the table of the formats it reads and writes, and the read, trace, write and
// info steps. Each step answers with what went wrong, in the interface language, naming
// the file; what the readers and writers tell is printed from their outcomes.
#pragma once

#include <string>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/command_line/command_line_airfoil.h"
#include "app/command_line/command_line_picture.h"
#include "app/session/outcome.h"
#include "formats/file_formats.h"

namespace vf {
struct Session;
}  // namespace vf

namespace vf::cli {

struct Options {
    CommandLineWindow window;
    bool french = false;
    bool visuaero = false;    // a .dat input is a Visuaero percent profile
    int couple = 1;           // the couple of a .wrl model, from 1
    bool force = false;       // a name rule may replace another existing file
    bool sideCopies = false;  // the readers write their side copies (convert --side-copies)
    std::string mode = "accurate";
    bool normaliseTrace = true;  // trace: an airfoil written as a DAT or a DXF is normalised
    AirfoilSteps airfoil;        // the steps of `airfoil`
    PictureOptions picture;      // trace: real size, straightening, every outline
};

// The words after the command, one at a time, as every verb reads them: a file (every word
// after "--" is one), or an option with the value written after its "=", if any.
class CommandWords {
  public:
    struct Word {
        bool file = false;
        std::string text;  // the file, or the option's name without its "=value"
        std::string value;
        bool hasValue = false;
    };
    explicit CommandWords(const std::vector<std::string>& arguments) : arguments_(arguments) {}
    // The next word; false after the last.
    bool Next(Word& word);
    // The value of an option written "--name value": the next word, taken; false when none.
    bool TakeValue(std::string& value);

  private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 1;  // arguments_[0] is the command
    bool optionsEnded_ = false;
};

// The whole text as a decimal integer from `minimum` to `maximum`; `value` unchanged when not.
bool ParseNumber(const std::string& text, int minimum, int maximum, int& value);
// A finite decimal number, the whole text, with a point whatever the locale.
bool ParseReal(const std::string& text, double& value);

// The format of the file's extension (any letter case), from formats/file_formats.h; null
// when none. Every format is read; those with a write rule are written.
const FileFormat* FormatOf(const std::string& path);
// The extensions that a reader or writer exists for, "dat, koo, ..." for the messages.
std::string ReadableExtensions();
std::string WritableExtensions();
// Whether the tracing mode exists.
bool IsTraceMode(const std::string& mode);
std::string TraceModes();

// The messages of an outcome as the command line prints them, one line, "; " between.
std::string OutcomeMessages(const Session& s, const Outcome& outcome);

// The outcome of one step: ok, or the message to print (already naming the file).
struct Step {
    bool ok = true;
    std::string error;
    // A read that failed but left something to write: the points up to the point limit, or
    // all of them when only a side copy was not written.
    bool usable = false;
    // What the user is told that is no failure, one line each, naming the file: the lines
    // a reader left out for a number not finite or out of range.
    std::vector<std::string> notes;
};

// Sets up the fresh session of an input (the caller makes a new one for each) as the window
// of `options` would have it.
void StartFresh(Session& s, const Options& options);
// Reads `path` with the reader of its format into the fresh program, then lets the paint
// make its model updates, as the window's repaint after a read does. The readers' side
// copies are written only with options.sideCopies, replacing what is there.
Step ReadInput(Session& s, const std::string& path, const Options& options);
// Opens the picture as command 103 does and runs the automatic recognition (command 114),
// or the mode chosen, then the repaint that follows it.
Step TraceInput(Session& s, const std::string& path, const Options& options);
// Writes the active drawing (or both, for a project) with the writer of `path`'s format;
// *written receives the file written. Refused, nothing written, when the writer's name rule
// makes another existing file of `path` (a.v2.dat written as a.DAT), unless `force`; the
// writer's other questions are answered Yes.
Step WriteOutput(Session& s, const std::string& input, const std::string& path,
                 const Options& options, std::string* written);
// The info lines of what was read: per drawing for a project, else the active drawing.
std::vector<std::string> DescribeDrawings(const Session& s, const std::string& path,
                                          const Options& options);

}  // namespace vf::cli
