/*
 * Brings the program back to its start values by calling the reset of each part in turn; the
 * journal is given a fresh value directly.
 */
#include "app/program_state.h"

#include "app/document.h"
#include "app/file_commands.h"
#include "app/frame.h"
#include "app/interaction.h"
#include "app/journal.h"
#include "app/paint.h"
#include "app/preferences.h"
#include "app/view_toggles.h"
#include "app/vrml_dialog.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"

namespace vf {

void ResetProgramState() {
    ResetStore();
    ResetView();
    ResetDocument();
    ResetFrame();
    ResetToggles();
    ResetInteraction();
    ResetPreferences();
    ResetPaintCache();
    ResetSharedFileDialog();
    Journal() = {};
    ResetVrmlImport();
}

}  // namespace vf
