// One running program: everything the commands, gestures, dialogs and command-line verbs
// read and change. The window makes one, the command line makes its own for each input, and
// tests make as many as they like side by side; each is passed by reference, never reached
// through a global.
#pragma once

#include <string>

#include "app/session/document.h"
#include "app/session/frame.h"
#include "app/session/interaction.h"
#include "app/session/journal_state.h"
#include "app/session/paint.h"
#include "app/session/preferences.h"
#include "app/session/view_toggles.h"
#include "model/drawing_store.h"
#include "model/view_transform.h"
#include "platform/platform.h"
#include "render/surface.h"

namespace vf {

struct Session {
    DrawingStore store;
    ViewTransform view;
    Document doc;
    WindowFrame frame;
    ViewToggles toggles;
    Interaction gesture;
    Preferences prefs;
    PaintCache paint;
    JournalState journal;
    // The request shared by all file dialogs of the main window and kept between them: each
    // starts from the last chosen path.
    platform::FileDialogRequest fileDialog;
    std::string vrmlPath;  // the model the VRML import read last, shown when it opens again
    Surface surface;       // the main window's client area, W x H pixels

    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&&) = default;
    Session& operator=(Session&&) = default;
};

}  // namespace vf
