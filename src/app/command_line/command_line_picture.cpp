/*
 * Turns the picture options of `trace` into a PictureOptions and applies the scale they ask for to
 * the opened picture. Words are first recognised, then stored one by one with their value checked,
 * then checked together, because a conflict shows only once all are known. SizeTracedPicture comes
 * last, on a session that already holds the picture, and picks straightening or plain scaling.
 * Errors come back as text in the session's language.
 */
#include "app/command_line/command_line_picture.h"

#include <array>
#include <cstddef>
#include <span>

#include "app/command_line/command_line_files.h"
#include "app/commands/scale_command.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/session.h"
#include "base/c_locale.h"

namespace vf::cli {
namespace {

constexpr std::array<const char*, 5> kOptions = {"--scale", "--dpi", "--corners", "--size",
                                                 "--all"};

// Decimals separated by `separator`, as many as `values` holds, each above 0 unless `anySign`.
bool ParseReals(const std::string& text, char separator, std::span<double> values, bool anySign) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t end = i + 1 < values.size() ? text.find(separator, start) : text.size();
        if (end == std::string::npos) return false;
        if (!ParseReal(text.substr(start, end - start), values[i])) return false;
        if (!anySign && !(values[i] > 0)) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool IsPictureOption(const std::string& argument) {
    for (const char* option : kOptions) {
        if (argument == option) return true;
    }
    return false;
}

bool PictureOptionTakesValue(const std::string& argument) {
    return IsPictureOption(argument) && argument != "--all";
}

// A refused value leaves `o` as it was. An argument that is none of the options changes nothing
// and still returns true, so IsPictureOption has to be asked first.
bool AddPictureOption(const Session& s, const std::string& argument, const std::string& value,
                      PictureOptions& o, std::string* error) {
    bool good = true;
    if (argument == "--scale") {
        double scale = 0;
        good = ParseReal(value, scale) && scale > 0;
        if (good) o.pixelsPerMm = scale;
    } else if (argument == "--dpi") {
        double dpi = 0;
        // The word is tested before the number, since ParseReal would refuse it.
        if (value == "file") {
            o.dpiFromFile = true;
        } else if ((good = ParseReal(value, dpi) && dpi > 0)) {
            o.dpi = dpi;
        }
    } else if (argument == "--corners") {
        std::array<double, 8> v{};
        // Zero and negative coordinates are accepted here, unlike the sizes and scales.
        good = ParseReals(value, ',', v, true);
        if (good) {
            o.corners = PictureCorners{PicturePoint{v[0], v[1]}, PicturePoint{v[2], v[3]},
                                       PicturePoint{v[4], v[5]}, PicturePoint{v[6], v[7]}};
        }
    } else if (argument == "--size") {
        std::array<double, 2> v{};
        const std::size_t x = value.find_first_of("xX");
        // The first x or X becomes the comma ParseReals splits on: "210x297" is read as "210,297",
        // giving width 210 and height 297.
        good = x != std::string::npos &&
               ParseReals(value.substr(0, x) + "," + value.substr(x + 1), ',', v, false);
        if (good) {
            o.widthMm = v[0];
            o.heightMm = v[1];
        }
    } else if (argument == "--all") {
        o.all = true;
    }
    if (!good) {
        *error = FormatInCLocale(Tr(s, "valeur refusée pour %s : %s", "bad value for %s: %s"),
                                 argument.c_str(), value.c_str());
    }
    return good;
}

std::string CheckPictureOptions(const Session& s, const std::string& command,
                                const PictureOptions& o) {
    const bool any = o.pixelsPerMm || o.dpi || o.dpiFromFile || o.corners || o.widthMm > 0 || o.all;
    if (any && command != "trace") {
        return Tr(s, "--scale, --dpi, --corners, --size et --all ne vont qu'avec trace",
                  "--scale, --dpi, --corners, --size and --all are for trace only");
    }
    // A width above 0 stands for --size having been given: the default is 0 and AddPictureOption
    // stores only positive sizes.
    if (o.corners.has_value() != (o.widthMm > 0)) {
        return Tr(s, "--corners et --size vont ensemble", "--corners and --size go together");
    }
    // Both forms of --dpi count as one scale, and --corners counts because its --size fixes the
    // scale: --dpi 300 with --corners makes 2 and is refused.
    const int scales =
        (o.pixelsPerMm ? 1 : 0) + (o.dpi || o.dpiFromFile ? 1 : 0) + (o.corners ? 1 : 0);
    if (scales > 1) {
        return Tr(s, "une seule échelle : --scale, --dpi ou --corners",
                  "one scale only: --scale, --dpi or --corners");
    }
    return {};
}

Step SizeTracedPicture(Session& s, const std::string& path, const PictureOptions& o) {
    if (o.corners) return StraightenTracedPicture(s, path, o);
    if (o.pixelsPerMm || o.dpi || o.dpiFromFile) return ScaleTracedPicture(s, path, o);
    // With no scale asked for, the default Step is a success and the picture stays as opened.
    return {};
}

Step ScaleTracedPicture(Session& s, const std::string& path, const PictureOptions& o) {
    constexpr double kMmPerInch = 25.4;
    Step step;
    double pixelsPerMm = 0;
    if (o.pixelsPerMm) {
        pixelsPerMm = *o.pixelsPerMm;
    } else if (o.dpi) {
        // 300 dpi gives 300 / 25.4, about 11.81 pixels a millimetre.
        pixelsPerMm = *o.dpi / kMmPerInch;
    } else if (o.dpiFromFile) {
        if (!s.doc.pictureDensity) {
            step.ok = false;
            step.error = FormatInCLocale(
                Tr(s,
                   "%s : l'image n'indique pas sa résolution : --dpi file impossible, rien "
                   "n'est écrit",
                   "%s: the picture records no resolution: --dpi file cannot be used, nothing "
                   "written"),
                path.c_str());
            return step;
        }
        pixelsPerMm = s.doc.pictureDensity->xPerMm;
    } else {
        return step;
    }
    const Outcome set = SetScaleFromResolution(s, pixelsPerMm);
    if (!set.Done()) {
        step.ok = false;
        step.error = path + ": " + OutcomeMessages(s, set);
    }
    return step;
}

}  // namespace vf::cli
