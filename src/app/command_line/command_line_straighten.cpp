#include "app/command_line/command_line_files.h"
#include "app/command_line/command_line_picture.h"
#include "app/commands/straighten_command.h"
#include "app/session/language.h"
#include "base/c_locale.h"

namespace vf::cli {

Step StraightenTracedPicture(Session& s, const std::string& path, const PictureOptions& o) {
    Step step;
    if (!o.corners) return step;
    // The window's step, so that the picture traced and the scale are those it would give.
    const Outcome straightened = StraightenShownPicture(s, *o.corners, o.widthMm, o.heightMm);
    if (!straightened.Done()) {
        step.ok = false;
        step.error = FormatInCLocale(Tr(s, "%s : %s ; rien n'est écrit", "%s: %s; nothing written"),
                                     path.c_str(), OutcomeMessages(s, straightened).c_str());
    }
    return step;
}

}  // namespace vf::cli
