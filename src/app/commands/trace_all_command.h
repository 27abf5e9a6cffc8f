// Tracing every closed outline of a picture into files of their own: the outlines of the
// shown picture as the window and the command line list them, their files' names, and
// their writing (the window's dialog is app/dialogs/trace_all_dialog.h).
#pragma once

#include <string>
#include <vector>

#include "model/drawing_scale.h"
#include "model/drawing_store.h"

namespace vf {

struct Session;

// One outline of the shown picture.
struct ListedOutline {
    int number = 0;  // from 1, in reading order
    bool airfoil = false;
    std::vector<ModelPoint> points;          // where the picture shows it, rounded with nint
    double width = 0, height = 0;            // of its box, picture pixels
    double modelWidth = 0, modelHeight = 0;  // the same, model units
    int holes = 0;                           // closed lines inside it, not outlines of their own
    DrawingScale scale;                      // the real size of `points`: the picture's
};

// Every outline of the shown picture (TraceEveryOutline), at most "TRACE_NBPTS" points each,
// in model units through the picture's placement. Empty when no picture is shown or it
// holds no closed line.
std::vector<ListedOutline> ListShownOutlines(Session& s);

// "DAT" for an airfoil, "DXF" for a former.
const char* OutlineExtension(bool airfoil);
// `name` followed by the number on two digits at least and ".extension": rib07.DAT.
std::string OutlineFileName(const std::string& name, int number, const std::string& extension);
// Whether `name` can begin the files' names: not empty, and neither "/" nor "." in it (the
// writers' name rules cut a name at its first dot).
bool IsOutlinesName(const std::string& name);

// The outline becomes the active drawing, with its scale (normalising the one before may have
// changed the session's), the display's rules applied to it as the window's repaint applies
// them, so that a file written now holds what the window would show.
void TakeOutline(Session& s, const ListedOutline& outline);

// Where the files go and what their names begin with.
struct OutlineFiles {
    std::string folder;
    std::string name;
};
// The folder of the shown picture's file and its name up to its first dot; for a picture
// without a file (or a name that would not do), the default folder and "outline".
OutlineFiles DefaultOutlineFiles(const Session& s);

// Writes each outline ticked (ticked[i] for outlines[i]) into the folder as
// NAME<number>.DAT (an airfoil, normalised as `trace` normalises it) or NAME<number>.DXF (a
// former), through the writers of Generate .DAT and Generate .DXF. An existing file is
// replaced only on a Yes to message 17: No leaves it and goes on, Cancel writes no more.
// Then message 123 tells what was written. The drawings, their labels, the DAT comment and
// the modified flag are given back as they were, and nothing is journaled.
void WriteOutlines(Session& s, const std::vector<ListedOutline>& outlines,
                   const std::vector<bool>& ticked, const OutlineFiles& files);

}  // namespace vf
