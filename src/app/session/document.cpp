/*
 * Writes the document part of the session and shows the active drawing's label. The setters do not
 * raise the modified flag themselves; the caller does that with SetModified. Showing a picture
 * also reaches the paint state, because a picture moves the origin.
 */
#include "app/session/document.h"

#include "app/session/session.h"
#include "base/utf8.h"
#include "model/drawing_store.h"
#include "platform/platform.h"

namespace vf {
namespace {

constexpr std::size_t kLabelCapacity = 255;

}  // namespace

void SetModified(Session& s, bool modified) { s.doc.modified = modified; }
void SetDatComment(Session& s, std::string_view comment) { s.doc.datComment = comment; }

void SetLabel(Session& s, int number, std::string_view text) {
    // Every number but 1 takes the second label, so the index stays inside the array.
    s.doc.labels[number == 1 ? 0 : 1] = Utf8Prefix(text, kLabelCapacity);
}

void SetActiveLabel(Session& s, std::string_view text) {
    SetLabel(s, ActiveDrawingNumber(s.store), text);
}

void ShowActiveLabel(const Session& s) {
    const std::string& label = s.doc.labels[ActiveDrawingNumber(s.store) - 1];
    platform::SetStatusText(0, label);
    platform::SetWindowTitle(label);
}

void SetPictureOffset(Session& s, int x, int y) {
    s.doc.pictureOffsetX = x;
    s.doc.pictureOffsetY = y;
}

// An empty optional takes the picture away. The density is cleared at each call, so a caller that
// knows it must set it after this call, not before.
void ShowPicture(Session& s, std::optional<MonoBitmap> picture) {
    s.doc.picture = std::move(picture);
    // A picture's resolution is its file's: the caller that read one gives it.
    s.doc.pictureDensity.reset();
    s.paint.settleDue = true;  // a picture pins the origin
    NotePictureReplaced(s);
}
void SetPictureLoaded(Session& s, bool loaded) { s.doc.pictureLoaded = loaded; }
void SetScale(Session& s, DrawingScale scale) { s.doc.scale = scale; }

}  // namespace vf
