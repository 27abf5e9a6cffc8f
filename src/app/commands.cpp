// The command table: every menu, toolbar and accelerator command reaches its action here.
#include "app/commands.h"

#include "app/file_commands.h"
#include "app/main_window.h"
#include "app/picture_commands.h"
#include "app/view_commands.h"
#include "model/drawing_store.h"
#include "model/journal.h"
#include "platform/platform.h"
#include "recognition/recognition.h"
#include "resources/command_ids.h"
#include "settings/dialogs.h"

namespace vf {
namespace {

// Marks the client area for repainting, for the entries below whose action is not followed by a
// repaint of its own.
void Repaint() { platform::InvalidateClient(); }

// A null action marks a command that is known but does nothing here. Actions receive the command's
// identifier, which lets one function serve several entries, as GridCommand does for the four grid
// choices; the lambdas drop it for functions that take no argument.
constexpr CommandEntry kCommands[] = {
    {cmd::kCoordinatesList, nullptr},
    {cmd::kResetCoordinates, [](int) { ResetCoordinatesCommand(); }},
    {cmd::kOpenPicture, [](int) { OpenPictureCommand(); }},
    {cmd::kClosePicture, [](int) { ClosePictureCommand(); }},
    {cmd::kNoGrid, GridCommand},
    {cmd::kGrid20, GridCommand},
    {cmd::kGrid50, GridCommand},
    {cmd::kGrid100, GridCommand},
    {cmd::kExit, [](int) { platform::PostCloseRequest(); }},
    {cmd::kOpenVfm, FileCommand},
    {cmd::kOpenDat, FileCommand},
    {cmd::kOpenWng, FileCommand},
    {cmd::kOpenVisuaero, FileCommand},
    {cmd::kOpenDxf, FileCommand},
    {cmd::kOpenKoo, FileCommand},
    {cmd::kOpenHpgl, FileCommand},
    {cmd::kGenerateDat, FileCommand},
    {cmd::kGenerateWng, FileCommand},
    {cmd::kGenerateDxf, FileCommand},
    {cmd::kAutomaticRecognition, [](int) { AutomaticRecognitionCommand(); }},
    {cmd::kAbout, [](int) { AboutDialog(); }},
    {cmd::kCenterDrawing,
     [](int) {
         CenterDrawing();
         Repaint();
     }},
    {cmd::kDeformations, nullptr},
    {cmd::kOpenVrml, nullptr},
    {cmd::kGraphicsParameters, nullptr},
    {cmd::kUndo,
     [](int) {
         // The model is changed first and the repaint asked for after, so that what is drawn is
         // the restored state.
         Undo();
         Repaint();
     }},
    {cmd::kSuppressUseless, ToggleCommand},
    {cmd::kOtherParameters, nullptr},
    {cmd::kReticule, ToggleCommand},
    {cmd::kShowToolbar, ToggleCommand},
    {cmd::kShowStatusBar, ToggleCommand},
    {cmd::kTipsAtStartup, ToggleCommand},
    {cmd::kRadialGridOrigin,
     [](int) {
         RadialGridOriginDialog();
         Repaint();
     }},
    {cmd::kRadialGrid, ToggleCommand},
    {cmd::kDrawing1, [](int) { SwitchDrawingCommand(); }},
    {cmd::kDrawing2, [](int) { SwitchDrawingCommand(); }},
    {cmd::kDatComments, [](int) { DatCommentsDialog(); }},
    {cmd::kDrawingTools, nullptr},
    {cmd::kRadialRecognition, [](int) { RadialRecognitionCommand(); }},
    {cmd::kZoomBmp, ToggleCommand},
    {cmd::kZoom, ToggleCommand},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const CommandEntry> CommandTable() { return kCommands; }

// Identifiers outside the table are the platform's to handle.
void OnCommand(int command) {
    // The first match wins and ends the search, so a second entry with the same identifier would
    // never run. An identifier that is not found falls out of the loop with nothing done.
    for (const CommandEntry& entry : kCommands) {
        if (entry.command == command) {
            // Entries with a null action stop here quietly; calling through the null pointer would
            // crash.
            if (entry.action) entry.action(command);
            return;
        }
    }
}

}  // namespace vf
