// "Set scale" and dialog 180, the millimetres between the two points clicked on the picture.
#include "app/dialogs/scale_dialog.h"

#include <charconv>
#include <cmath>
#include <span>
#include <system_error>

#include "app/commands/readout.h"
#include "app/commands/scale_command.h"
#include "app/dialogs/english_texts.h"
#include "app/dialogs/typed_number.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/messages.h"
#include "app/session/paint.h"
#include "app/session/picture_pick.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "formats/picture_density.h"
#include "platform/platform.h"
#include "resources/message_ids.h"
#include "resources/scale_dialog.h"
#include "resources/strings.h"

namespace vf {
namespace {

using platform::DialogEventKind;
using platform::DialogHandle;

// The outcome shown; once done, the readouts follow the scale at the next repaint.
void Finish(Session& s, const Outcome& outcome) {
    if (ShowOutcome(s, outcome)) RequestRepaint(s);
}

// Declared ahead because the two functions refer to each other: BeginPick hands AskLength over as
// the callback, and AskLength starts a new pick when the points are refused.
void AskLength(Session& s, std::span<const PicturePoint> points);

// The count of 2 given here is what AskLength relies on when it reads points[0] and points[1]
// without checking the size.
void BeginPick(Session& s) {
    BeginPicturePick(s, 2, AskLength);
    ShowPickHint(s);
}

void AskLength(Session& s, std::span<const PicturePoint> points) {
    const PicturePoint a = points[0];
    const PicturePoint b = points[1];
    // The limit applies to the distance that PictureModelDistance returns, not to the raw picture
    // points: 0.9 starts the pick again, while exactly 1 goes on to the dialog.
    if (PictureModelDistance(s, a, b) < 1) {
        ShowMessage(s, msg::kScalePointsTogether);
        BeginPick(s);  // again, until Escape
        return;
    }
    const std::optional<double> length = ScaleLengthDialog(s);
    // Cancelling the length ends the whole command: the scale is left alone and no new pick
    // begins.
    if (!length) return;
    Finish(s, SetScaleFromPoints(s, a, b, *length));
}

}  // namespace

void SetScaleCommand(Session& s) {
    if (!s.doc.picture) {
        ShowMessage(s, msg::kScaleNeedsPicture);
        return;
    }
    if (const std::optional<PictureDensity> density = s.doc.pictureDensity) {
        // This text is for the question only. A Yes sets the scale from the unrounded xPerMm, so
        // the six digits shown cost no precision.
        const std::string dpi = FormatInCLocale("%.6g", DotsPerInch(density->xPerMm));
        const int answer =
            platform::MessageBox(MessageText(s, msg::kUseFileResolution, dpi), res::kProgramTitle,
                                 platform::kMbYesNoCancel | platform::kMbIconQuestion);
        if (answer == platform::kIdYes) {
            Finish(s, SetScaleFromResolution(s, density->xPerMm));
            return;
        }
        // Only No goes on to the clicks. Cancel, or another way of leaving the box, ends the
        // command with the scale unchanged.
        if (answer != platform::kIdNo) return;
    }
    BeginPick(s);
}

// Accepts the text only if the number uses up all of it after trimming: " 12.5 " gives 12.5 and
// "1e3" gives 1000, while "12,5" and "12 mm" stop early and "+5" does not parse.
std::optional<double> LengthFromText(const std::string& typed) {
    const std::string text = Trimmed(typed);
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars reads the C locale's form only: a decimal comma stops it and is refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan" without an error, hence the test for a finite value.
    // Zero and negative lengths fail the last condition.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) ||
        !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

// The callback hands the number back through `length`, so the result of the modal run is not
// needed. An OK that is refused leaves `length` empty, and a Cancel after it therefore still
// returns none.
std::optional<double> ScaleLengthDialog(Session& s) {
    std::optional<double> length;
    platform::RunModalDialog(
        res::ScaleLengthDialog(), [&](DialogHandle dialog, const platform::DialogEvent& event) {
            switch (event.kind) {
                case DialogEventKind::Open:
                    if (!IsFrench(s)) {
                        ShowEnglishTexts(dialog, "Set scale", res::ScaleLengthEnglishTexts());
                    }
                    platform::SetDlgItemFocus(dialog, res::kScaleLengthEdit);
                    break;
                case DialogEventKind::Command:
                    if (event.control == res::kScaleLengthCancel) {
                        platform::EndDialog(dialog, 0);
                    } else if (event.control == res::kScaleLengthOk) {
                        const std::string text =
                            platform::GetDlgItemText(dialog, res::kScaleLengthEdit);
                        length = LengthFromText(text);
                        if (!length) {
                            ShowMessage(s, msg::kBadScaleLength, Trimmed(text));
                            platform::SetDlgItemFocus(dialog, res::kScaleLengthEdit);
                            // Leaving before EndDialog is what keeps the dialog open for another
                            // try.
                            return;
                        }
                        platform::EndDialog(dialog, 1);
                    }
                    break;
                case DialogEventKind::Close: platform::EndDialog(dialog, 0); break;
                default: break;
            }
        });
    return length;
}

}  // namespace vf
