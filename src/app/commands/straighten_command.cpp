/*
 * Swaps the shown picture for its straightened form and sets the scale that follows from it.
 * Corners and size are judged before anything changes; the scale can only be worked out with the
 * new picture in place, so the old one is held until that has succeeded.
 */
#include "app/commands/straighten_command.h"

#include <optional>
#include <utility>

#include "app/commands/project_commands.h"
#include "app/commands/scale_command.h"
#include "app/session/document.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/drawing_scale.h"
#include "resources/message_ids.h"

namespace vf {

Outcome StraightenShownPicture(Session& s, const PictureCorners& corners, double widthMm,
                               double heightMm) {
    if (!s.doc.picture) return Failed(MessageNotice(msg::kStraightenNeedsPicture));
    const std::optional<StraightenedSize> size = SizeOfStraightened(corners, widthMm, heightMm);
    if (!size) return Failed(MessageNotice(msg::kCornersNotConvex));
    std::optional<StraightenedPicture> straight =
        StraightenPicture(*s.doc.picture, corners, widthMm, heightMm);
    if (!straight) {
        // StraightenPicture returns no size when it refuses, so the figures come from the one
        // computed beforehand.
        return Failed(MessageNotice(msg::kStraightenedTooLarge,
                                    FormatInCLocale("%.0f\t%.0f", size->width, size->height)));
    }
    // Moved, not copied: from here until ShowPicture runs, the document's picture must not be
    // read.
    std::optional<MonoBitmap> photo = std::move(s.doc.picture);
    const auto density = s.doc.pictureDensity;
    ShowPicture(s, std::move(straight->bitmap));
    RequestRepaint(s);
    SettleDisplay(s);  // the new picture pins the origin before the step is kept
    // Through where the paint puts the new picture, whatever its zoom or fit in the window.
    const DrawingScale scale = ScaleOfPictureResolution(s, straight->pixelsPerMm);
    // Caught before ApplyScale, which would accept an unknown scale as none and leave the new
    // picture without its size.
    if (!IsKnown(scale)) {
        ShowPicture(s, std::move(photo));
        s.doc.pictureDensity = density;
        return Failed(MessageNotice(msg::kScaleOutOfRange));
    }
    return ApplyScale(s, scale);
}

}  // namespace vf
