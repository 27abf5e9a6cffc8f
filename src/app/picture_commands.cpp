#include "app/picture_commands.h"

#include "app/app_state.h"
#include "app/file_commands.h"
#include "app/messages.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "recognition/picture_loading.h"
#include "resources/command_ids.h"

namespace vf {

void OpenPictureCommand() {
    MainWindowState& m = Main();
    platform::FileDialogRequest& dialog = m.fileDialog;
    const std::string folder = DefaultFolder();
    dialog.fileName = InFolder(folder, "*.BMP");
    dialog.initialFolder = folder;
    dialog.title = Tr("Ouvrir un .BMP", "Open a .BMP");
    dialog.filters = {{"Bitmap (*.BMP)", "*.bmp"},
                      {"DIB (*.DIB)", "*.dib"},
                      {"JPEG (*.JPG)", "*.jpg"},
                      {"GIF (*.GIF)", "*.gif"},
                      {"PNG (*.PNG)", "*.png"}};
    if (!platform::GetOpenFileName(dialog)) return;

    Picture().displayed = LoadPicture(dialog.fileName);
    platform::InvalidateClient();
    if (!Picture().displayed) {
        ShowMessage(9, dialog.fileName);
        return;
    }
    ClearDrawing();
    SetActiveLabel(dialog.fileTitle);
    ShowActiveLabel();
    m.pictureOffsetX = 0;
    m.pictureOffsetY = 0;
    m.modified = true;
    platform::InvalidateClient();
    platform::SetToolbarState(cmd::kClosePicture, platform::ToolState::Enabled);
    m.plainView = false;
    m.pictureLoaded = true;
}

void ClosePictureCommand() {
    if (Picture().displayed) {
        Picture().displayed.reset();
        Main().modified = false;
        platform::InvalidateClient();
    }
    platform::SetToolbarState(cmd::kClosePicture, platform::ToolState::Indeterminate);
}

}  // namespace vf
