// The main window's program-wide state: language, labels, client size and flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "resources/command_ids.h"

namespace vf {

struct MainWindowState {
    int language = 2;  // 1 French, any other value English
    std::string labels[2] = {"Drawing #1", "Drawing #2"};  // at most 255 characters each

    std::int16_t clientWidth = 0;  // as the last size event gave them, signed 16-bit
    std::int16_t clientHeight = 0;

    bool modified = false;
    bool plainView = false;
    bool pictureLoaded = false;
    bool radialGridShown = false;
    bool toolbarShown = true;
    bool statusBarShown = true;
    bool toolbarCreated = false;
    bool statusBarCreated = false;
    bool reticule = false;
    bool zoomMode = false;
    bool insertMode = false;
    bool fitMode = false;           // "Zoom BMP"
    bool suppressUseless = true;    // "SUPPR"
    bool tipOfTheDay = false;       // show the tip at the first activation
    bool crossHairShown = false;    // F2

    int gridChoice = cmd::kNoGrid;  // 105, 111, 112 or 110
    int soundChoice = 1;            // "SON"

    int dragPoint = -1;
    int pointUnderPointer = -1;     // for the point dialog
    int pictureOffsetX = 0;         // the picture offset pair of the project file
    int pictureOffsetY = 0;
    int reticuleX = 0;
    int reticuleY = 0;

    std::uint32_t radialGridColour = 11711154;  // "Couleur_GR"
    int radialGridX = 20;                        // "X_Grille", window pixels
    int radialGridY = 150;                       // "Y_Grille"
    int radialRayCount = 0;                      // 0: read "VALEURGR" when needed
    // The radial grid's pen takes the colour once, at window creation (at the first paint if
    // the window was never created): a colour chosen later shows on the grid only from the
    // next start, while the pointer beep follows it at once.
    std::uint32_t radialGridPenColour = 0xFFFFFFFF;  // 0xFFFFFFFF: pen not made yet

    // Largest model x of both drawings at the last paint that had points, and its
    // single-precision copy that the readout divides by.
    std::int32_t chordEnd = 0;
    float chordEndCopy = 0.0f;

    std::string datComment;  // at most 255 characters

    // Shared by all file dialogs and kept between them.
    platform::FileDialogRequest fileDialog;
};

MainWindowState& Main();
// Back to the start values (tests call it between cases).
void ResetMainWindowState();

inline bool IsFrench() { return Main().language == 1; }
inline const char* Tr(const char* french, const char* english) {
    return IsFrench() ? french : english;
}

// At most `maxBytes` bytes of `text`, never cutting a UTF-8 character in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Label of the active drawing in the title bar and status bar part 0.
void ShowActiveLabel();
// Sets the active drawing's label from a file title, shortened to 255 characters.
void SetActiveLabel(const std::string& text);

// Top and bottom margins of the client area covered by the toolbar and the status bar.
int TopMargin();
int BottomMargin();

}  // namespace vf
