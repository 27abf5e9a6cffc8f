// The command table: every menu, toolbar and accelerator command reaches its action here.
#include "app/window/commands.h"

#include "app/commands/accurate_tracing_command.h"
#include "app/commands/editing.h"
#include "app/commands/file_commands.h"
#include "app/commands/journal.h"
#include "app/commands/picture_commands.h"
#include "app/commands/project_commands.h"
#include "app/commands/recognition_commands.h"
#include "app/commands/view_commands.h"
#include "app/dialogs/airfoil_dialogs.h"
#include "app/dialogs/coordinates_list.h"
#include "app/dialogs/deformations_dialog.h"
#include "app/dialogs/drawing_tools_dialog.h"
#include "app/dialogs/hot_wire_dialog.h"
#include "app/dialogs/parameters_dialogs.h"
#include "app/dialogs/scale_dialog.h"
#include "app/dialogs/small_dialogs.h"
#include "app/dialogs/straighten_dialog.h"
#include "app/dialogs/trace_all_dialog.h"
#include "app/dialogs/vrml_dialog.h"
#include "app/session/paint.h"
#include "app/window/main_window.h"
#include "platform/platform.h"
#include "resources/command_ids.h"

namespace vf {
namespace {

// Adapters from the table's signature to the commands that need no identifier.
template <void (*Action)(Session&)>
void Run(Session& s, int) {
    // The action is a template argument, so each command gets a plain function of its own that
    // fits the table. Nothing is repainted here: an action listed under Run calls RequestRepaint
    // itself if the display has to follow.
    Action(s);
}
template <void (*Action)(Session&)>
void RunThenRepaint(Session& s, int) {
    // The action comes first, so the repaint is requested, and the settling marked due, after its
    // changes are made. The request is made even when the action changed nothing, for instance a
    // dialog that was cancelled.
    Action(s);
    RequestRepaint(s);
}
// Only posts the request and returns, so the command in progress finishes normally before the
// window closes.
void Exit(Session&) { platform::PostCloseRequest(); }
// Run accepts only a void function whose one parameter is Session&; this wrapper has exactly that
// type, as does the next.
void CoordinatesList(Session& s) { CoordinatesListDialog(s); }
void DrawingTools(Session& s) { DrawingToolsDialog(s); }

// Entries that share a function directly, such as the four grid choices with GridCommand, are told
// apart by the identifier it receives. Run drops the identifier, so SwitchDrawingCommand cannot
// tell kDrawing1 from kDrawing2. A new command needs one row here, with an identifier not used in
// another row.
constexpr CommandEntry kCommands[] = {
    {cmd::kCoordinatesList, Run<CoordinatesList>},
    {cmd::kResetCoordinates, Run<ResetCoordinatesCommand>},
    {cmd::kOpenPicture, Run<OpenPictureCommand>},
    {cmd::kClosePicture, Run<ClosePictureCommand>},
    {cmd::kNoGrid, GridCommand},
    {cmd::kGrid20, GridCommand},
    {cmd::kGrid50, GridCommand},
    {cmd::kGrid100, GridCommand},
    {cmd::kExit, Run<Exit>},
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
    {cmd::kAutomaticRecognition, Run<AutomaticRecognitionCommand>},
    {cmd::kAccurateTracing, Run<AccurateTracingCommand>},
    {cmd::kAbout, Run<AboutDialog>},
    {cmd::kCenterDrawing, RunThenRepaint<CenterDrawing>},
    {cmd::kDeformations, RunThenRepaint<DeformationsDialog>},
    {cmd::kOpenVrml, Run<OpenVrmlCommand>},
    {cmd::kGraphicsParameters, RunThenRepaint<GraphicsParametersDialog>},
    {cmd::kUndo, RunThenRepaint<Undo>},
    {cmd::kRedo, RunThenRepaint<Redo>},
    {cmd::kSuppressUseless, ToggleCommand},
    {cmd::kOtherParameters, RunThenRepaint<OtherParametersDialog>},
    {cmd::kReticule, ToggleCommand},
    {cmd::kShowToolbar, ToggleCommand},
    {cmd::kShowStatusBar, ToggleCommand},
    {cmd::kTipsAtStartup, ToggleCommand},
    {cmd::kRadialGridOrigin, RunThenRepaint<RadialGridOriginDialog>},
    {cmd::kRadialGrid, ToggleCommand},
    {cmd::kDrawing1, Run<SwitchDrawingCommand>},
    {cmd::kDrawing2, Run<SwitchDrawingCommand>},
    {cmd::kDatComments, Run<DatCommentsDialog>},
    {cmd::kDrawingTools, Run<DrawingTools>},
    {cmd::kRadialRecognition, Run<RadialRecognitionCommand>},
    {cmd::kZoomBmp, ToggleCommand},
    {cmd::kZoom, ToggleCommand},
    {cmd::kAirfoilNormalise, Run<NormaliseCommand>},
    {cmd::kAirfoilRepanel, Run<RepanelDialog>},
    {cmd::kAirfoilThicknessCamber, Run<ThicknessCamberDialog>},
    {cmd::kAirfoilTrailingEdgeGap, Run<TrailingEdgeGapDialog>},
    {cmd::kAirfoilBlend, Run<BlendDialog>},
    {cmd::kSaveProject, Run<SaveProjectCommand>},
    {cmd::kTraceAllOutlines, Run<TraceAllOutlinesCommand>},
    {cmd::kStraightenPhoto, RunThenRepaint<StraightenPhotoCommand>},
    {cmd::kSetScale, RunThenRepaint<SetScaleCommand>},
    {cmd::kHotWireCut, Run<HotWireCutDialog>},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run of the
// program.
std::span<const CommandEntry> CommandTable() { return kCommands; }

// Identifiers outside the table are the platform's to handle.
void OnCommand(Session& s, int command) {
    // A linear search in which the first match wins, so a second row with the same identifier
    // would never be reached.
    for (const CommandEntry& entry : kCommands) {
        if (entry.command == command) {
            // A row may have a null action: the command is then known but does nothing, and the
            // search still ends.
            if (entry.action) entry.action(s, command);
            return;
        }
    }
}

}  // namespace vf
