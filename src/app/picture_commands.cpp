/*
 * Loads a picture as the backdrop of the drawing and takes it away again. The open command fills
 * the shared file dialog, then hands the chosen path and title to OpenPicture, which does the
 * loading and brings the document, the toolbar and the view toggles into line. Whether loading
 * worked is read back from Doc().picture, so ShowPicture must run before that test.
 */
#include "app/picture_commands.h"

#include "app/document.h"
#include "app/editing.h"
#include "app/file_commands.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/view_toggles.h"
#include "formats/picture_file.h"
#include "platform/platform.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"

namespace vf {

void OpenPictureCommand() {
    // The request object is shared, so this command sets its name, folder, title and filters anew
    // at each call.
    platform::FileDialogRequest& dialog = SharedFileDialog();
    const std::string folder = DefaultFolder();
    dialog.fileName = InFolder(folder, "*.BMP");
    dialog.initialFolder = folder;
    dialog.title = Tr("Ouvrir un .BMP", "Open a .BMP");
    // The dialog matches patterns without regard to case, so "*.jpg" also lists "SCAN.JPG".
    dialog.filters = {{Tr("Toutes les images (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)",
                          "All pictures (*.BMP *.DIB *.JPG *.JPEG *.GIF *.PNG)"),
                       "*.bmp;*.dib;*.jpg;*.jpeg;*.gif;*.png"},
                      {"Bitmap (*.BMP)", "*.bmp"},
                      {"DIB (*.DIB)", "*.dib"},
                      {"JPEG (*.JPG *.JPEG)", "*.jpg;*.jpeg"},
                      {"GIF (*.GIF)", "*.gif"},
                      {"PNG (*.PNG)", "*.png"}};
    if (!platform::GetOpenFileName(dialog)) return;
    OpenPicture(dialog.fileName, dialog.fileTitle);
}

void OpenPicture(const std::string& path, const std::string& title) {
    // The result is shown before it is tested, and the repaint is requested at once, so the
    // failure path below also refreshes the window.
    ShowPicture(LoadPicture(path));
    platform::InvalidateClient();
    if (!Doc().picture) {
        ShowMessage(msg::kCannotOpen, path);
        return;
    }
    // From here on the picture is known to be displayed; a failed load has returned above and
    // leaves the drawing and its label untouched.
    ClearDrawing();
    SetActiveLabel(title);
    ShowActiveLabel();
    SetPictureOffset(0, 0);
    SetModified(true);
    platform::InvalidateClient();
    platform::SetToolbarState(cmd::kClosePicture, platform::ToolState::Enabled);
    SetPlainView(false);
    SetPictureLoaded(true);
}

void ClosePictureCommand() {
    if (Doc().picture) {
        // The picture is only a tracing backdrop: the outlines drawn over it stay unsaved.
        ShowPicture(std::nullopt);
        platform::InvalidateClient();
    }
    platform::SetToolbarState(cmd::kClosePicture, platform::ToolState::Indeterminate);
}

}  // namespace vf
