/*
 * Loads a picture file as the backdrop of the drawings and takes it away again. The dialog only
 * supplies a path and a title; OpenPicture has ShowPictureFile read and show the file, and goes on
 * to the document side (active drawing, label, offset, flags, journal step) only when a picture is
 * really shown. Closing changes the picture and its button and leaves the drawings alone.
 */
#include "app/commands/picture_commands.h"

#include <string>
#include <utility>

#include "app/commands/editing.h"
#include "app/commands/file_commands.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "app/session/view_toggles.h"
#include "formats/picture_density.h"
#include "formats/picture_file.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"

namespace vf {

void OpenPictureCommand(Session& s) {
    platform::FileDialogRequest& dialog = s.fileDialog;
    const std::string folder = DefaultFolder();
    dialog.fileName = InFolder(folder, "*.BMP");
    dialog.initialFolder = folder;
    dialog.title = Tr(s, "Ouvrir un .BMP", "Open a .BMP");
    // The dialog matches patterns without regard to case, so "*.jpg" also lists "SCAN.JPG".
    dialog.filters = {{Tr(s, "Toutes les images (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)",
                          "All pictures (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)"),
                       "*.bmp;*.dib;*.jpg;*.jpeg;*.gif;*.png"},
                      {"Bitmap (*.BMP)", "*.bmp"},
                      {"DIB (*.DIB)", "*.dib"},
                      {"JPEG (*.JPG *.JPEG)", "*.jpg;*.jpeg"},
                      {"GIF (*.GIF)", "*.gif"},
                      {"PNG (*.PNG)", "*.png"}};
    // Cancelling leaves the document as it was: up to here only the dialog's own fields have been
    // written.
    if (!platform::GetOpenFileName(dialog)) return;
    ShowOutcome(s, OpenPicture(s, dialog.fileName, dialog.fileTitle));
}

Outcome ShowPictureFile(Session& s, const std::string& path) {
    PictureRead read = ReadPicture(path);
    // Taken before the bitmap is moved out, so that the tests below do not depend on what the move
    // leaves behind.
    const bool shown = read.bitmap.has_value();
    ShowPicture(s, std::move(read.bitmap));
    if (shown) s.doc.pictureDensity = read.density;
    if (shown) s.doc.picturePath = path;
    // Tested before the general failure, so that a picture refused for its size is reported with
    // its width and height and not just as one that cannot be opened.
    if (read.TooLarge()) {
        return Failed(MessageNotice(
            msg::kPictureTooLarge,
            std::to_string(read.refusedWidth) + "\t" + std::to_string(read.refusedHeight)));
    }
    if (!shown) return Failed(MessageNotice(msg::kCannotOpen, path));
    return {};
}

Outcome OpenPicture(Session& s, const std::string& path, const std::string& title) {
    const Outcome shown = ShowPictureFile(s, path);
    // Asked for before the result is tested: a failed read has taken the former picture away too,
    // and the window must stop showing it.
    RequestRepaint(s);
    if (!shown.Done()) return shown;
    ClearDrawing(s);
    SetActiveLabel(s, title);
    ShowActiveLabel(s);
    SetPictureOffset(s, 0, 0);
    SetModified(s, true);
    RequestRepaint(s);
    platform::SetToolbarState(cmd::kClosePicture, platform::ToolState::Enabled);
    SetPlainView(s, false);
    SetPictureLoaded(s, true);
    // The picture pins the origin at the next display: the step holds what the user sees.
    SettleDisplay(s);
    return TakeSnapshot(s);
}

void ClosePictureCommand(Session& s) {
    if (s.doc.picture) {
        // The picture is only a tracing backdrop: the outlines drawn over it stay unsaved.
        ShowPicture(s, std::nullopt);
        RequestRepaint(s);
    }
    platform::SetToolbarState(cmd::kClosePicture, platform::ToolState::Indeterminate);
}

}  // namespace vf
