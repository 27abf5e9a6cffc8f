/*
 * Takes a hot-wire cut from command words to a G-code file: the options fill a CutRequest, two
 * outlines are read, the planner makes a cut of them and the cut is written. RunCut goes through
 * these stages in that order and stops at the first that fails, so the writer is called only with
 * a finished plan. ParseCut checks each value against its own range; whether the values work
 * together is left to PlanHotWireCut, whose refusals HotWireRefusalText puts into words. RunCut's
 * own session serves for the language of the messages, while each outline is read in a separate
 * one.
 */
#include "app/command_line/command_line_cut.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <span>

#include "app/command_line/command_line_files.h"
#include "app/session/language.h"
#include "app/session/session.h"
#include "base/ascii.h"
#include "base/c_locale.h"
#include "formats/file_formats.h"
#include "formats/gcode.h"
#include "model/drawing_store.h"

namespace vf::cli {
namespace {

void Fail(std::ostream& err, const std::string& message) { err << "voliform: " << message << '\n'; }

// Options not given keep the defaults of WingPanel and HotWireMachine. `files` keeps the order of
// the command line, which alone tells root, tip and output apart.
struct CutRequest {
    WingPanel panel;
    HotWireMachine machine;
    std::vector<std::string> files;
};

// The most points a surface may have: enough for any cutter, few enough to stay a file.
constexpr int kMaxPointsPerSurface = 100000;

// A number option: its value read into the request when it lies within [minimum, maximum]
// (`above`: strictly above the minimum).
struct NumberOption {
    // Compared with the whole option word, dashes included, after any "=value" has been split off.
    const char* name;
    double minimum, maximum;
    bool above;
    // Called only once the value has passed the range test, so the setters below store it without
    // checking again.
    std::function<void(CutRequest&, double)> set;
};

const std::vector<NumberOption>& NumberOptions() {
    // In effect no limit, but a finite one. Chords, span and tower distance may be zero or
    // negative as far as parsing goes; the refusal for such sizes is kBadSize, which comes with
    // the plan and not as a usage error.
    constexpr double kAny = 1e9;
    // Built on the first call and constant afterwards, so the pointer ParseCut keeps to an entry
    // stays valid.
    static const std::vector<NumberOption> options = {
        {"--root-chord", -kAny, kAny, false,
         [](CutRequest& r, double v) { r.panel.rootChordMm = v; }},
        {"--tip-chord", -kAny, kAny, false,
         [](CutRequest& r, double v) { r.panel.tipChordMm = v; }},
        {"--span", -kAny, kAny, false, [](CutRequest& r, double v) { r.panel.spanMm = v; }},
        {"--sweep", -kAny, kAny, false, [](CutRequest& r, double v) { r.panel.sweepMm = v; }},
        {"--washout", -45, 45, false, [](CutRequest& r, double v) { r.panel.washoutDegrees = v; }},
        {"--pivot", 0, 100, false, [](CutRequest& r, double v) { r.panel.pivotPercent = v; }},
        {"--towers", -kAny, kAny, false, [](CutRequest& r, double v) { r.machine.towersMm = v; }},
        {"--root-gap", 0, kAny, false, [](CutRequest& r, double v) { r.machine.rootGapMm = v; }},
        {"--kerf", 0, 100, false, [](CutRequest& r, double v) { r.machine.rootKerfMm = v; }},
        {"--tip-kerf", 0, 100, false, [](CutRequest& r, double v) { r.machine.tipKerfMm = v; }},
        {"--feed", 0, kAny, true, [](CutRequest& r, double v) { r.machine.feedMmPerMin = v; }},
        {"--lead-in", 0, kAny, false, [](CutRequest& r, double v) { r.machine.leadInMm = v; }},
        {"--preheat", 0, 3600, false,
         [](CutRequest& r, double v) { r.machine.preheatSeconds = v; }},
    };
    return options;
}

bool IsTextOption(const std::string& name) {
    // Must list the same names as the branches of SetText. A name listed here without a branch
    // there would be accepted and its value dropped, since SetText ends by returning true.
    return name == "--axes" || name == "--side" || name == "--feed-mode" || name == "--points" ||
           name == "--wire-on" || name == "--wire-off";
}

// A controller command of one line: printable ASCII, as every controller's parser reads it.
bool IsCommandText(const std::string& text) {
    for (const char c : text) {
        // Control characters are refused too, so a line break cannot split the command into two
        // lines of G-code. Bytes of accented letters fail one of the two tests whether char is
        // signed or not.
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

// Sets the text option `name`; false for a value it does not take.
bool SetText(CutRequest& r, const std::string& name, const std::string& value) {
    // Only the keyword options use the lower-case form, so "XYZA" and "xyza" are the same; the
    // wire commands below are stored from `value` with their case kept.
    const std::string word = LowerAscii(value);
    if (name == "--axes") {
        if (word != "xyuv" && word != "xyza") return false;
        r.machine.axes = word == "xyza" ? WireAxes::kXYZA : WireAxes::kXYUV;
    } else if (name == "--side") {
        if (word != "left" && word != "right") return false;
        r.panel.rightPanel = word == "right";
    } else if (name == "--feed-mode") {
        if (word != "inverse" && word != "minute") return false;
        r.machine.feedMode = word == "minute" ? FeedMode::kPerMinute : FeedMode::kInverseTime;
    } else if (name == "--points") {
        // Takes a whole number from 1 to 100000; "1e3" is refused because ParseNumber must consume
        // the entire text.
        return ParseNumber(value, 1, kMaxPointsPerSurface, r.machine.pointsPerSurface);
    } else if (name == "--wire-on" || name == "--wire-off") {
        // An empty text passes, so "--wire-on=" sets an empty command.
        if (!IsCommandText(value)) return false;
        (name == "--wire-on" ? r.machine.wireOn : r.machine.wireOff) = value;
    }
    return true;
}

// Everything after "cut"; false with *error set for a usage error.
bool ParseCut(const Session& s, const std::vector<std::string>& arguments, CutRequest& r,
              std::string* error) {
    CommandWords words(arguments);
    CommandWords::Word word;
    while (words.Next(word)) {
        if (word.file) {
            r.files.push_back(word.text);
            continue;
        }
        const std::string& argument = word.text;
        std::string& value = word.value;
        const NumberOption* number = nullptr;
        for (const NumberOption& option : NumberOptions()) {
            if (argument == option.name) number = &option;
        }
        if (!number && !IsTextOption(argument)) {
            *error =
                FormatInCLocale(Tr(s, "option inconnue %s pour cut", "unknown option %s for cut"),
                                argument.c_str());
            return false;
        }
        // "--sweep=-20" brings its value along; "--sweep -20" takes the next argument whatever it
        // looks like, which lets negative numbers through. hasValue is tested rather than the
        // text, so an empty value after "=" still counts as given.
        if (!word.hasValue && !words.TakeValue(value)) {
            *error = FormatInCLocale(Tr(s, "%s demande une valeur", "%s needs a value"),
                                     argument.c_str());
            return false;
        }
        bool good = true;
        if (number) {
            double parsed = 0;
            // The maximum is always allowed, the minimum only without `above`: "--kerf 0" and
            // "--pivot 100" pass, "--feed 0" is refused. ParseReal wants a decimal point, so "0,5"
            // is refused as well.
            good = ParseReal(value, parsed) && parsed <= number->maximum &&
                   (number->above ? parsed > number->minimum : parsed >= number->minimum);
            if (good) number->set(r, parsed);
        } else {
            good = SetText(r, argument, value);
        }
        if (!good) {
            *error = FormatInCLocale(Tr(s, "valeur refusée pour %s : %s", "bad value for %s: %s"),
                                     argument.c_str(), value.c_str());
            return false;
        }
    }
    // The order of the tests matters: the count makes files[0] valid, and FormatOf may return null
    // for an unknown extension.
    const bool project = r.files.size() == 2 && FormatOf(r.files[0]) &&
                         FormatOf(r.files[0])->id == FormatId::kProject;
    // With three names the first two may be of any readable type; a project among them gives its
    // drawing 1.
    if (r.files.size() != 3 && !project) {
        *error = Tr(s, "cut demande RACINE SAUMON SORTIE, ou PROJET.vfm SORTIE",
                    "cut needs ROOT TIP OUT, or PROJECT.vfm OUT");
        return false;
    }
    return true;
}

// One outline, read as convert reads it, in a session of its own.
bool ReadOutline(const Session& language, const std::string& path, int number,
                 std::vector<PlanePoint>& outline, std::ostream& err) {
    Session s;
    // The language is set here and again through options.french: ReadInput words an unknown type
    // or a file that will not open before it starts the session afresh, and that start takes the
    // language from the options.
    SetLanguage(s, IsFrench(language) ? Language::kFrench : Language::kEnglish);
    Options options;
    options.french = IsFrench(language);
    const Step read = ReadInput(s, path, options);
    for (const std::string& note : read.notes) err << note << '\n';
    // Tests `ok` and not `usable`: an outline stopped at the point limit could still be converted,
    // but it is not cut.
    if (!read.ok) {
        Fail(err, read.error);
        return false;
    }
    // ReadInput calls a project empty only when both its drawings are, so the one picked here may
    // have no points and the planner then gets an empty outline.
    const Drawing& drawing = DrawingNumber(s.store, number);
    outline = PlanePointsOf(std::span<const ModelPoint>(drawing.points.data(),
                                                        static_cast<std::size_t>(drawing.count)));
    return true;
}

}  // namespace

std::string HotWireRefusalText(const Session& s, HotWireRefusal refusal) {
    // There is no default case, so GCC and Clang can warn (-Wswitch) about an enumerator without a
    // text; a value not listed falls through to the empty string at the end.
    switch (refusal) {
        case HotWireRefusal::kNone: return {};
        case HotWireRefusal::kRootNotAirfoil:
            return Tr(s, "l'emplanture n'est pas un profil", "the root is not an airfoil");
        case HotWireRefusal::kTipNotAirfoil:
            return Tr(s, "le saumon n'est pas un profil", "the tip is not an airfoil");
        case HotWireRefusal::kOpenOutline:
            // RunCut passes these texts on as a %s argument, not as a format, so the percent sign
            // stays single.
            return Tr(s,
                      "un contour ouvert dont les bouts sont à plus de 5 % de la corde l'un de "
                      "l'autre",
                      "an open outline whose ends lie more than 5 % of its chord apart");
        case HotWireRefusal::kBadSize:
            return Tr(s, "une corde, l'envergure ou l'écart des tours vaut 0 ou moins",
                      "a chord, the span or the tower distance is 0 or below");
        case HotWireRefusal::kBlockDoesNotFit:
            return Tr(s, "le bloc ne tient pas entre les tours",
                      "the block does not fit between the towers");
        case HotWireRefusal::kKerfCrossesItself:
            return Tr(s, "le chemin décalé de la saignée se croise avant 95 % de la corde",
                      "the kerf path crosses itself ahead of 95 % of the chord");
        case HotWireRefusal::kTooFewPoints:
            return Tr(s, "trop peu de points par surface", "too few points per surface");
        case HotWireRefusal::kBeyondLimits:
            return Tr(s, "une tour irait au-delà de ses limites de course",
                      "a tower would travel beyond its limits");
    }
    return {};
}

int RunCut(const std::vector<std::string>& arguments, bool french, std::ostream& out,
           std::ostream& err) {
    Session s;
    SetLanguage(s, french ? Language::kFrench : Language::kEnglish);
    CutRequest r;
    if (std::string error; !ParseCut(s, arguments, r, &error)) {
        Fail(err, error + Tr(s, " (voir --help)", " (see --help)"));
        return kExitUsage;
    }
    // ParseCut lets two names through only when the first is a project, so the count alone decides
    // here.
    const bool project = r.files.size() == 2;
    const std::string& rootPath = r.files[0];
    const std::string& tipPath = project ? r.files[0] : r.files[1];
    const std::string& output = r.files.back();
    std::vector<PlanePoint> root, tip;
    // A project is read twice, for drawing 1 as the root and drawing 2 as the tip. When the root
    // fails the tip is not read, so one error is reported.
    if (!ReadOutline(s, rootPath, 1, root, err) ||
        !ReadOutline(s, tipPath, project ? 2 : 1, tip, err)) {
        return kExitSomeFailed;
    }
    const HotWirePlan plan = PlanHotWireCut(root, tip, r.panel, r.machine);
    if (!plan.cut) {
        // HotWireRefusalText gives an empty string for kNone, which would leave a gap in the
        // message; a plan with neither cut nor reason gets a general wording.
        const std::string why = plan.refusal == HotWireRefusal::kNone
                                    ? Tr(s, "aucune découpe", "no cut")
                                    : HotWireRefusalText(s, plan.refusal);
        Fail(err, FormatInCLocale(Tr(s, "%s : refusé, %s ; rien n'est écrit",
                                     "%s: refused, %s; nothing written"),
                                  output.c_str(), why.c_str()));
        return kExitSomeFailed;
    }
    const WriteResult written = WriteGCodeFile(output, *plan.cut, r.panel, r.machine);
    if (written.status != WriteStatus::Written) {
        // Names the path the writer reports, as the success line does, rather than the one typed.
        Fail(err, FormatInCLocale(Tr(s, "%s : écriture impossible", "%s: cannot be written"),
                                  written.path.c_str()));
        return kExitSomeFailed;
    }
    // Two files are shown as "a.dat + b.dat -> ...", a project just once, since root and tip share
    // its path.
    out << (project ? rootPath : rootPath + " + " + tipPath) << " -> " << written.path << " ("
        << FormatInCLocale(Tr(s, "%d stations, plus longue course de tour %.1f mm",
                              "%d stations, longest tower travel %.1f mm"),
                           static_cast<int>(plan.cut->stations.size()),
                           plan.cut->longestTowerTravelMm)
        << ")\n";
    return kExitDone;
}

}  // namespace vf::cli
