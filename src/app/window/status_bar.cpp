/*
 * Lays out the status bar and finds the text of tooltips. The part edges follow the client width,
 * so the layout is redone from the session's frame at each call. A tooltip's text is looked up by
 * command, chosen by language and then cleaned; showing it also copies it to the status bar.
 */
#include "app/window/status_bar.h"

#include <optional>

#include "app/session/frame.h"
#include "app/session/language.h"
#include "app/session/session.h"
#include "app/window/main_window.h"
#include "base/utf8.h"
#include "platform/platform.h"
#include "resources/tooltips.h"

namespace vf {

// Width 1023 gives the terms 255, 204, 204, 51, 51, 102 and the edges 255, 459, 663, 714, 765,
// 867.
std::array<int, 6> StatusPartEdges(int width) {
    const int terms[6] = {width / 4, width / 5, width / 5, width / 20, width / 20, width / 10};
    std::array<int, 6> edges{};
    int edge = 0;
    for (int i = 0; i < 6; ++i) {
        edge += terms[i];
        edges[i] = edge;
    }
    return edges;
}

void LayoutStatusBar(const Session& s) {
    const std::array<int, 6> edges = StatusPartEdges(s.frame.clientWidth);
    platform::SetStatusParts({edges.begin(), edges.end()});
    platform::SetStatusTipText(
        1, Tr(s, "Coordonnées de la souris sur l'écran", "Coordinates of the mouse on screen"));
    platform::SetStatusTipText(3, Tr(s, "N° du point dans le tracé", "Point # in the drawing"));
    platform::SetStatusTipText(
        5, Tr(s, "Nom du fichier en cours de traitement", "Name of the file being treated"));
}

std::string CleanTooltipText(std::string_view text) {
    // The text buffer of a tooltip holds 79 bytes; a cut never splits a UTF-8 character.
    constexpr std::size_t kCapacity = 79;
    std::string cleaned;
    // The cut comes before the cleaning, so a dropped "&" still counts towards the 79 bytes.
    // "&Open\tCtrl+O" becomes "Open".
    for (char c : Utf8Prefix(text, kCapacity)) {
        if (c == '\t') break;
        if (c != '&') cleaned += c;
    }
    return cleaned;
}

std::optional<std::string> TooltipText(const Session& s, int command) {
    const res::Tooltip* tooltip = res::FindTooltip(command);
    // The French text decides whether a tooltip exists; a missing English one only gives way to
    // the not-implemented text.
    if (!tooltip || !tooltip->french) return std::nullopt;
    const char* text = tooltip->french;
    if (!IsFrench(s)) text = tooltip->english ? tooltip->english : res::kNotImplemented;
    return CleanTooltipText(text);
}

std::optional<std::string> OnTooltip(const Session& s, int command) {
    std::optional<std::string> text = TooltipText(s, command);
    if (text) platform::SetStatusText(0, *text, true);
    return text;
}

}  // namespace vf
