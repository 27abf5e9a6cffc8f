#include "app/commands/project_commands.h"

#include "app/commands/file_commands.h"
#include "app/commands/journal.h"
#include "app/session/document.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "resources/command_ids.h"
#include "resources/message_ids.h"

namespace vf {

void SaveProjectCommand(Session& s) {
    if (DrawingNumber(s.store, 1).count == 0 && DrawingNumber(s.store, 2).count == 0) {
        ShowOutcome(s, Refused(MessageNotice(msg::kNothingToSave)));
        return;
    }
    FileCommand(s, cmd::kSaveProject);
}

Outcome ApplyScale(Session& s, DrawingScale scale) {
    if (!IsKnown(scale)) scale = {};
    if (scale == s.doc.scale) return {};
    // Undo of the first point leaves it, but a scale typed in is taken back like any edit.
    HoldStateBeforeStep(s);
    SetScale(s, scale);
    SetModified(s, true);
    RequestRepaint(s);  // whatever shows a length now shows it in mm
    return TakeSnapshot(s);
}

}  // namespace vf
