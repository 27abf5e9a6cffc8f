// Dialog 182 and the clicks before it.
#include "app/dialogs/straighten_dialog.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <system_error>

#include "app/commands/straighten_command.h"
#include "app/dialogs/english_texts.h"
#include "app/dialogs/typed_number.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/picture_pick.h"
#include "app/session/session.h"
#include "platform/platform.h"
#include "resources/message_ids.h"
#include "resources/straighten_dialog.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"

namespace vf {
namespace {

// The largest side taken, in mm: 100 m, far beyond any sheet.
constexpr double kLargestSideMm = 100000;

// Turns a typed side into millimetres, or none if it cannot be used. The upper limit itself is
// allowed: "100000" passes and "100000.5" does not.
std::optional<double> MillimetresOf(const std::string& text) {
    // from_chars reads a decimal point whatever the locale, and never a comma.
    const std::string trimmed = Trimmed(text);
    double value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // Requiring the parse to reach the end refuses "210mm" and "210,5" as a whole; otherwise both
    // would quietly count as 210.
    if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
    // The text "inf" or "nan" parses without an error, so a finite value has to be asked for
    // separately.
    if (!std::isfinite(value) || !(value > 0) || value > kLargestSideMm) return std::nullopt;
    return value;
}

// The field's value in mm; refused, the message that names the field, and the field gets the
// focus.
std::optional<double> ReadSide(const Session& s, platform::DialogHandle dialog, int control,
                               const char* french, const char* english) {
    const std::string text = platform::GetDlgItemText(dialog, control);
    if (const std::optional<double> value = MillimetresOf(text)) return value;
    // The field's name and the refused text travel as one string with a tab between them, such as
    // "Width", a tab, then "21,0".
    ShowMessage(s, msg::kBadStraightenSize,
                std::string(Tr(s, french, english)) + '\t' + Trimmed(text));
    platform::SetDlgItemFocus(dialog, control);
    return std::nullopt;
}

// Handles the events of the size dialog. `size` belongs to StraightenSizeDialog and is filled only
// when both sides are accepted.
void Procedure(const Session& s, platform::DialogHandle dialog, const platform::DialogEvent& event,
               std::optional<RectangleSize>& size) {
    using Kind = platform::DialogEventKind;
    switch (event.kind) {
        case Kind::Open:
            if (!IsFrench(s)) {
                ShowEnglishTexts(dialog, "Straighten photo", res::StraightenEnglishTexts());
            }
            // The fields start with the texts stored by the last accepted OK, put in as they are;
            // they are checked only when OK is pressed.
            platform::SetDlgItemText(dialog, res::kStraightenWidthEdit,
                                     ReadSetting(settings::kStraightenWidth));
            platform::SetDlgItemText(dialog, res::kStraightenHeightEdit,
                                     ReadSetting(settings::kStraightenHeight));
            platform::SetDlgItemFocus(dialog, res::kStraightenWidthEdit);
            break;
        case Kind::Command:
            if (event.control == res::kStraightenOk) {
                const std::optional<double> width =
                    ReadSide(s, dialog, res::kStraightenWidthEdit, "Largeur", "Width");
                // Stops at the first bad side, so the user gets one message at a time and the
                // focus stays on the field it names. Nothing has been stored at this point.
                if (!width) break;
                const std::optional<double> height =
                    ReadSide(s, dialog, res::kStraightenHeightEdit, "Hauteur", "Height");
                if (!height) break;
                size = RectangleSize{*width, *height};
                // The trimmed text is stored, not the number, so the field comes back as it was
                // typed: "210.0" does not turn into "210".
                WriteSetting(settings::kStraightenWidth,
                             Trimmed(platform::GetDlgItemText(dialog, res::kStraightenWidthEdit)));
                WriteSetting(settings::kStraightenHeight,
                             Trimmed(platform::GetDlgItemText(dialog, res::kStraightenHeightEdit)));
                platform::EndDialog(dialog, 1);
            } else if (event.control == res::kStraightenCancel) {
                platform::EndDialog(dialog, 0);
            }
            break;
        case Kind::Close: platform::EndDialog(dialog, 0); break;
        default: break;
    }
}

// Runs as the callback of the pick that StraightenPhotoCommand starts: it orders the corners, asks
// for the size, then straightens the picture.
void CornersPicked(Session& s, std::span<const PicturePoint> points) {
    // The loop below reads four points, so another count must not get past here.
    if (points.size() != 4) return;
    PictureCorners corners;
    // The span is read-only, and OrderCorners needs an array it can change. That same array then
    // goes to StraightenShownPicture.
    for (std::size_t k = 0; k < 4; ++k) corners[k] = points[k];
    // Bad corners are told before the size is asked: there is nothing to size.
    if (!OrderCorners(corners)) {
        ShowMessage(s, msg::kCornersNotConvex);
        RequestRepaint(s);
        return;
    }
    const std::optional<RectangleSize> size = StraightenSizeDialog(s);
    // Requested before the test of `size`, so the window is repainted after a cancel too.
    RequestRepaint(s);
    if (!size) return;
    ShowOutcome(s, StraightenShownPicture(s, corners, size->widthMm, size->heightMm));
    platform::InvalidateClient();
}

}  // namespace

std::optional<RectangleSize> StraightenSizeDialog(Session& s) {
    std::optional<RectangleSize> size;
    const int result = platform::RunModalDialog(
        res::StraightenDialog(),
        [&s, &size](platform::DialogHandle dialog, const platform::DialogEvent& event) {
            Procedure(s, dialog, event, size);
        });
    // The callback ends with 1 only after filling `size`; Cancel and the close box end with 0 and
    // give none.
    if (result != 1) return std::nullopt;
    return size;
}

// Only starts the pick and returns. The remaining steps run in CornersPicked once four points are
// there, so code placed after this call would not see their result.
void StraightenPhotoCommand(Session& s) {
    if (!s.doc.picture) {
        ShowMessage(s, msg::kStraightenNeedsPicture);
        return;
    }
    BeginPicturePick(s, 4, CornersPicked);
}

}  // namespace vf
