// The document: what the user is working on besides the points of the two drawings (which
// the drawing store holds): their labels, the DAT comment, the modified flag and the
// displayed picture with its offset pair. Read by everyone; written only through the
// functions below.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "formats/picture_density.h"
#include "model/drawing_scale.h"
#include "model/picture.h"

namespace vf {

struct Session;

struct Document {
    std::string labels[2] = {"Drawing #1", "Drawing #2"};  // at most 255 bytes each
    std::string datComment;                                // the comment line of DAT files
    bool modified = false;                                 // closing asks to save
    bool pictureLoaded = false;                            // a picture was opened once since start
    int pictureOffsetX = 0;  // the picture offset pair of the project file
    int pictureOffsetY = 0;
    std::optional<MonoBitmap> picture;  // none: no picture shown
    // The resolution the shown picture's file records, offered by "Set scale" and
    // `--dpi file`, never taken unasked. None for a picture made in the program.
    std::optional<PictureDensity> pictureDensity;
    // The file the shown picture was read from: what is traced from it is written beside it.
    std::string picturePath;
    // The real size of the model units: part of the drawings' state, undone with them and
    // kept in projects. Unknown until the user sets it or a file gives it.
    DrawingScale scale;
    // The files this run wrote, as absolute paths: a reader's side copy replaces one of
    // them without a question (app/commands/file_readers.h, NoteWritten and WroteFile).
    std::set<std::string> writtenFiles;
};

void SetModified(Session& s, bool modified);
void SetDatComment(Session& s, std::string_view comment);
// Label of drawing `number` (1 or 2), cut to 255 bytes without splitting a character.
void SetLabel(Session& s, int number, std::string_view text);
// The same for the active drawing.
void SetActiveLabel(Session& s, std::string_view text);
// Label of the active drawing in the title bar and status bar part 0.
void ShowActiveLabel(const Session& s);
void SetPictureOffset(Session& s, int x, int y);
void ShowPicture(Session& s, std::optional<MonoBitmap> picture);
void SetPictureLoaded(Session& s, bool loaded);
// Only the value: the caller journals the step that sets it.
void SetScale(Session& s, DrawingScale scale);

}  // namespace vf
