/*
 * Keeps the single Document in a static that other code can read only through a const reference.
 * The setters just store their value. ShowActiveLabel alone touches the window, so a changed label
 * stays invisible until it is called.
 */
#include "app/document.h"

#include "base/utf8.h"
#include "model/drawing_store.h"
#include "platform/platform.h"

namespace vf {
namespace {

constexpr std::size_t kLabelCapacity = 255;

Document& State() {
    static Document document;
    return document;
}

}  // namespace

const Document& Doc() { return State(); }
void ResetDocument() { State() = Document{}; }

void SetModified(bool modified) { State().modified = modified; }
void SetDatComment(std::string_view comment) { State().datComment = comment; }

void SetLabel(int number, std::string_view text) {
    // Any number other than 1 goes to the second label, so the index cannot leave the array.
    State().labels[number == 1 ? 0 : 1] = Utf8Prefix(text, kLabelCapacity);
}

void SetActiveLabel(std::string_view text) { SetLabel(ActiveDrawingNumber(), text); }

void ShowActiveLabel() {
    const std::string& label = Doc().labels[ActiveDrawingNumber() - 1];
    platform::SetStatusText(0, label);
    platform::SetWindowTitle(label);
}

void SetPictureOffset(int x, int y) {
    State().pictureOffsetX = x;
    State().pictureOffsetY = y;
}

void ShowPicture(std::optional<MonoBitmap> picture) { State().picture = std::move(picture); }
void SetPictureLoaded(bool loaded) { State().pictureLoaded = loaded; }

}  // namespace vf
