// The readers and writers of the file commands and the journal, as the user meets them:
// each calls the file shell of its format, applies what it read to the drawings, and
// returns the outcome for the caller to show (the window) or print (the command line).
//
// One rule for every reader: a file that cannot be opened changes nothing and says
// nothing, one too large to read (over kMaxTextFileBytes) changes nothing and tells message
// 18 with the path (OpenOutcome); the points read replace the drawing's (AssignReadPoints);
// a read that stopped at the point limit is done and tells the point-limit notice, and one
// that left out lines for a number not finite or out of range tells their count
// (ReadOutcome).
// The readers that make a side copy of what they read (the conversion file of a percent
// profile, the DAT copy of a WNG table) follow one policy, SideCopies: whether copies are
// written at all, and the question put before one replaces an existing file that this run
// did not write (a file the user never named). A copy that cannot be written leaves the
// read whole.
// One rule for every writer: message 2 when the file cannot be created, 3 when it cannot be
// written, each followed by the path (WriteOutcome); a writer whose name rule turns the
// chosen name into that of another existing file asks first (ConfirmReplacing).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/outcome.h"
#include "formats/file_formats.h"
#include "formats/text_file.h"
#include "model/drawing_store.h"

namespace vf {

struct ProjectText;
struct Session;

void AssignReadPoints(Drawing& drawing, const std::vector<ModelPoint>& points);
// Failed, with message 18 for a file too large to read, unless the file was opened.
std::optional<Outcome> OpenOutcome(OpenStatus status, const std::string& path);
// Done, with the point-limit notice for a read that stopped at the limit and message 7
// with the count of lines left out for a number not finite or out of range.
Outcome ReadOutcome(const ParseStop& stop);
// Done once written; else failed with message 2 or 3 and the path written.
Outcome WriteOutcome(const WriteResult& result);
// The same, the file written being noted as one of this run's (NoteWritten).
Outcome WrittenOutcome(Session& s, const WriteResult& result);

// The files this run has written (Document::writtenFiles), under any spelling of their path.
void NoteWritten(Session& s, const std::string& path);
bool WroteFile(const Session& s, const std::string& path);

// What a reader does with its side copy. The window writes them and asks before one
// replaces an existing file that this run did not write; the command line writes none
// unless told to (convert --side-copies), and then answers Yes.
struct SideCopies {
    bool write = true;
    Ask ask = AnswerYes;  // the question: message 5 with the copy's path
};
// Writes `bytes` as the side copy `path` under `copies`, telling on `outcome` a copy not
// written (message 6 with its path). A No writes nothing and tells nothing. The program
// names the copy itself: anything but a regular file there (a link, a pipe, a folder) is
// left alone, as a copy that could not be written.
void WriteSideCopy(Session& s, const std::string& path, std::string_view bytes,
                   const SideCopies& copies, Outcome& outcome);
// Before a writer writes `written`, the name its rule made of the `chosen` one: when they
// differ and `written` is another existing file (e387.v2.dat writes e387.DAT), asks with
// message 17 whether to replace it, which the file dialog asked only for `chosen`. True to
// go on.
bool ConfirmReplacing(const Ask& ask, const std::string& chosen, const std::string& written);

// Saves the active drawing, normalised to a chord of 1, as path with its extension (from
// the first dot of the file name) replaced by ".DAT"; only Drawing #1 carries the DAT
// comment. Rotates the stored drawing to start at its first point of largest x and closes
// it, unless closing would be its one corner sharper than 40 degrees (an open trailing
// edge, which XFOIL cannot load closed). An empty drawing writes nothing and is done.
// Declined, nothing changed, when the user would not replace the file of that other name.
// An outline without a chord to normalise by (every x equal: one point, a vertical line)
// is refused with message 8 before anything is asked or written, the drawing unchanged.
Outcome WriteDat(Session& s, const std::string& path, const Ask& ask);
// Replaces the active drawing and the DAT comment from path with its last three characters
// replaced by "DAT", scaled to a chord of (clientWidth - origin offset X + 1) window pixels.
Outcome ReadDat(Session& s, const std::string& path, int clientWidth);
// format: kKoo or kVisuaero. Replaces the active drawing from a percent-of-chord file,
// writes the conversion file <name>C.DAT beside it as `copies` has it (WriteSideCopy) and
// centres the drawing, copy or not. A file with no profile (no pair at 100) fails with
// message 16 and the path, and changes nothing; one that stopped at the point limit is
// neither copied nor centred.
Outcome ReadPercentProfile(Session& s, const std::string& path, int clientWidth, FormatId format,
                           const SideCopies& copies = {});

// Writes both drawings, the origin offsets, the picture offset pair and the scale (when
// known) to path with its last three characters replaced by "VFM". Nothing when both
// drawings are empty (done). Declined when the user would not replace the file of that
// other name (ConfirmReplacing).
Outcome WriteProject(Session& s, const std::string& path, const Ask& ask = AnswerYes);
// The same as the shell's result, none when both drawings are empty. `kept` holds the text
// and may be kept for the next write.
std::optional<WriteResult> WriteCurrentProject(const Session& s, const std::string& path,
                                               ProjectText& kept, WriteOptions options = {});
// Replaces both drawings, and the offsets the file sets, from path with its last three
// characters replaced by "VFM". The scale becomes the file's, unknown when it gives none.
Outcome ReadProject(Session& s, const std::string& path);

}  // namespace vf
