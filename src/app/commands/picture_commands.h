// The picture commands of the main window: open (103) and close (104).
#pragma once

#include <string>

#include "app/session/outcome.h"

namespace vf {

struct Session;

// Shows the picture dialog and displays the chosen picture in black and white; message 9
// when it cannot be read, 13 when it is too large (the former picture is no longer shown
// either way).
void OpenPictureCommand(Session& s);
// Reads the picture file and shows it, with the resolution the file records, or shows none:
// failed with message 13 and its size ("W\tH") when it is too large to load and trace, with
// message 9 and the path when it cannot be read otherwise.
Outcome ShowPictureFile(Session& s, const std::string& path);
// What the command does once a picture is chosen: `title` becomes the drawing's label.
// Failed as ShowPictureFile when the picture is not shown.
Outcome OpenPicture(Session& s, const std::string& path, const std::string& title);
// Hides the displayed picture; button 104 greyed in every case.
void ClosePictureCommand(Session& s);

}  // namespace vf
