/*
 * Turns the options of an airfoil command into an ordered list of edits and runs them on a
 * session's active drawing. AirfoilOptionValues says how many values an option takes,
 * AddAirfoilOption checks them and stores the result, and CheckAirfoilSteps looks at the whole
 * list once every option is in. ApplyAirfoilSteps then sends each step through
 * ReshapeActiveAirfoil and settles the display, so a step works on what the previous one left.
 * Chord percentages are divided by 100 during parsing, so the steps hold fractions. The two
 * tracing functions at the end use the same reshaping call for a single normalising.
 */
#include "app/command_line/command_line_airfoil.h"

#include <charconv>
#include <cmath>
#include <span>
#include <system_error>

#include "app/command_line/command_line_files.h"
#include "app/session/language.h"
#include "app/session/paint.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/airfoil_outline.h"
#include "model/drawing_store.h"
#include "resources/message_ids.h"

namespace vf::cli {
namespace {

// A chord station in % strictly inside the chord, as a fraction.
bool ParseStation(const std::string& text, double& station) {
    // Both bounds are excluded: 0 and 100 are refused, 35 gives 0.35. After a refusal `station`
    // keeps its old value.
    double percent = 0;
    if (!ParseReal(text, percent) || !(percent > 0 && percent < 100)) return false;
    station = percent / 100;
    return true;
}

// "A,B" or "A:B" split at the first separator; false without one.
bool SplitAt(const std::string& text, char separator, std::string& first, std::string& second) {
    // Later separators stay in `second`: "0.5:0.8:1" gives "0.8:1", which ParseReal then refuses
    // because it must consume the whole text. Without a separator neither output is touched, and
    // --te-gap relies on that.
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) return false;
    first = text.substr(0, at);
    second = text.substr(at + 1);
    return true;
}

// Everything but the tool keeps the defaults of AirfoilEdit; the caller fills in just the fields
// its option sets.
AirfoilStep StepOf(AirfoilTool tool) {
    AirfoilStep step;
    step.edit.tool = tool;
    return step;
}

}  // namespace

// The counts have to agree with what AddAirfoilOption reads from `values`. A name added here needs
// its branch there too, or it ends in the unknown-option refusal.
int AirfoilOptionValues(const std::string& option) {
    if (option == "--normalise") return 0;
    if (option == "--repanel" || option == "--thickness" || option == "--camber" ||
        option == "--high" || option == "--te-gap" || option == "--bunching" ||
        option == "--te-le-ratio") {
        return 1;
    }
    if (option == "--blend") return 2;
    return -1;
}

bool AddAirfoilOption(const Session& s, const std::string& option,
                      const std::vector<std::string>& values, AirfoilSteps& steps,
                      std::string* error) {
    const std::string value = values.empty() ? std::string() : values[0];
    // Both texts are printf formats that take the option, then the value, so a literal percent
    // sign in them is doubled. Returning false lets a branch report and leave in one statement.
    const auto refuse = [&](const char* french, const char* english) {
        *error = FormatInCLocale(Tr(s, french, english), option.c_str(), value.c_str());
        return false;
    };
    if (option == "--normalise") {
        steps.steps.push_back(StepOf(AirfoilTool::kNormalise));
        return true;
    }
    if (option == "--repanel") {
        AirfoilStep step = StepOf(AirfoilTool::kRepanel);
        // The message spells the limits out as 20 and 1000, so a change to either constant needs
        // both texts changed with it.
        if (!ParseNumber(value, kRepanelMinNodes, kRepanelMaxNodes, step.edit.repanel.n)) {
            return refuse("%s %s : le nombre de points va de 20 à 1000",
                          "%s %s: the node count is 20 to 1000");
        }
        steps.steps.push_back(step);
        return true;
    }
    if (option == "--thickness" || option == "--camber") {
        const bool thickness = option == "--thickness";
        double percent = 0;
        // A camber may be zero or negative; a thickness must be above 0.
        if (!ParseReal(value, percent) || (thickness && !(percent > 0))) {
            return thickness ? refuse("%s %s : une épaisseur en %% de la corde, plus de 0",
                                      "%s %s: a thickness in %% of chord, above 0")
                             : refuse("%s %s : une cambrure en %% de la corde",
                                      "%s %s: a camber in %% of chord");
        }
        // Thickness and camber share one tool but each option sets only its own field:
        // "--thickness 12 --camber 2" makes two steps, one with thickness 0.12, then one with
        // camber 0.02.
        AirfoilStep step = StepOf(AirfoilTool::kThicknessCamber);
        (thickness ? step.edit.thickness : step.edit.camber) = percent / 100;
        steps.steps.push_back(step);
        return true;
    }
    if (option == "--high") {
        std::string first, second;
        HighPoints high;
        // "35,40" becomes thicknessX 0.35 and camberX 0.40. The comma is the separator here, so
        // decimals need a point: "35.5,40".
        if (!SplitAt(value, ',', first, second) || !ParseStation(first, high.thicknessX) ||
            !ParseStation(second, high.camberX)) {
            return refuse("%s %s : deux stations en %% de la corde, entre 0 et 100 (35,40)",
                          "%s %s: two chord stations in %%, between 0 and 100 (35,40)");
        }
        AirfoilStep step = StepOf(AirfoilTool::kThicknessCamber);
        step.edit.high = high;
        steps.steps.push_back(step);
        return true;
    }
    if (option == "--te-gap") {
        AirfoilStep step = StepOf(AirfoilTool::kTrailingEdgeGap);
        std::string gap = value, blend;
        step.edit.blend = kDefaultGapBlend;
        // The two parts have different units: "0.5:0.8" is a gap of 0.005 chord blended over 0.8
        // chord. For a plain "0.5" SplitAt leaves `gap` as the whole value, and the blend stays at
        // kDefaultGapBlend.
        const bool hasBlend = SplitAt(value, ':', gap, blend);
        double percent = 0;
        if (!ParseReal(gap, percent) || percent < 0 ||
            (hasBlend &&
             (!ParseReal(blend, step.edit.blend) || step.edit.blend < 0 || step.edit.blend > 1))) {
            return refuse(
                "%s %s : un écart en %% de la corde, 0 ou plus, et une distance de raccord en "
                "fraction de corde de 0 à 1 (0.5:0.8)",
                "%s %s: a gap in %% of chord, 0 or more, and a blending distance as a chord "
                "fraction from 0 to 1 (0.5:0.8)");
        }
        step.edit.gap = percent / 100;
        steps.steps.push_back(step);
        return true;
    }
    if (option == "--blend") {
        AirfoilStep step = StepOf(AirfoilTool::kBlend);
        // The name is not looked at here; ApplyAirfoilSteps opens the file when it reaches this
        // step, and a missing one is reported then.
        step.other = value;
        // The size test must come first, as it guards values[1]. The message has three fields, so
        // the two-field `refuse` does not serve here.
        if (values.size() < 2 || !ParseReal(values[1], step.edit.fraction)) {
            *error = FormatInCLocale(
                Tr(s, "%s %s %s : une fraction, 0 pour l'entrée, 1 pour l'autre fichier",
                   "%s %s %s: a fraction, 0 for the input, 1 for the other file"),
                option.c_str(), value.c_str(), values.size() < 2 ? "" : values[1].c_str());
            return false;
        }
        steps.steps.push_back(step);
        return true;
    }
    if (option == "--bunching" || option == "--te-le-ratio") {
        // These two are settings, not steps: nothing is appended, a repeated option overwrites the
        // earlier value, and their place before or after --repanel makes no difference.
        double parsed = 0;
        if (!ParseReal(value, parsed) || parsed < 0) {
            return refuse("%s %s : un nombre, 0 ou plus", "%s %s: a number, 0 or more");
        }
        (option == "--bunching" ? steps.bunching : steps.teLeRatio) = parsed;
        return true;
    }
    return refuse("option inconnue %s", "unknown option %s");
}

std::string CheckAirfoilSteps(const Session& s, const AirfoilSteps& steps) {
    if (steps.steps.empty()) {
        return Tr(s, "aucune étape donnée (--normalise, --repanel N, --thickness T...)",
                  "no step given (--normalise, --repanel N, --thickness T...)");
    }
    bool repanel = false;
    for (const AirfoilStep& step : steps.steps) {
        repanel = repanel || step.edit.tool == AirfoilTool::kRepanel;
    }
    // Tested only after the whole list is known, since --bunching may come before its --repanel.
    // The optionals are tested for presence, so an explicit 0 counts as given.
    if ((steps.bunching || steps.teLeRatio) && !repanel) {
        return Tr(s, "--bunching et --te-le-ratio vont avec --repanel",
                  "--bunching and --te-le-ratio are for --repanel");
    }
    return {};
}

namespace {

// The message of a step refused, on the line of the file it is about.
Step RefusedStep(const Session& s, const std::string& path, const Outcome& outcome) {
    Step step;
    step.ok = false;
    step.error = FormatInCLocale(Tr(s, "%s : %s", "%s: %s"), path.c_str(),
                                 OutcomeMessages(s, outcome).c_str());
    return step;
}

// The active drawing of `path`, read as an input is, becomes drawing `number` of `s`.
Step ReadOther(Session& s, const std::string& path, int number, const Options& options) {
    // ReadInput starts the session it is given afresh, so reading into `s` would lose the state
    // being edited. Only the points are carried over.
    Session other;
    Step read = ReadInput(other, path, options);
    if (!read.ok) {
        // ReadInput can mark a failed read as usable, for instance one stopped at the point limit.
        // That mark is cleared so that a failed blend does not pass for something to write.
        read.usable = false;
        return read;
    }
    const Drawing& drawing = ActiveDrawing(other.store);
    AssignPoints(DrawingNumber(s.store, number), drawing.points.data(),
                 static_cast<std::size_t>(drawing.count));
    return read;
}

}  // namespace

Step ApplyAirfoilSteps(Session& s, const std::string& input, const Options& options) {
    // Gathers the notes of the blended files, such as lines their readers skipped, for the caller
    // to print.
    Step done;
    // A copy of each step, because the shared repanel settings are filled into it while `options`
    // stays constant.
    for (AirfoilStep step : options.airfoil.steps) {
        if (step.edit.tool == AirfoilTool::kRepanel) {
            if (options.airfoil.bunching) step.edit.repanel.bunching = *options.airfoil.bunching;
            if (options.airfoil.teLeRatio) step.edit.repanel.teLeRatio = *options.airfoil.teLeRatio;
        }
        // Drawings are numbered 1 and 2, so 3 - active is the other one: 1 gives 2, and 2 gives 1.
        const int active = ActiveDrawingNumber(s.store);
        if (step.edit.tool == AirfoilTool::kBlend) {
            Step read = ReadOther(s, step.other, 3 - active, options);
            if (!read.ok) return read;
            done.notes.insert(done.notes.end(), read.notes.begin(), read.notes.end());
        }
        const Outcome applied = ReshapeActiveAirfoil(s, step.edit);
        if (!applied.Done()) {
            // The other drawing is the other file's: its refusal names that file.
            const bool otherRefused = step.edit.tool == AirfoilTool::kBlend &&
                                      !applied.notices.empty() &&
                                      applied.notices.front().number == msg::kNotAnAirfoil &&
                                      applied.notices.front().detail == std::to_string(3 - active);
            // With drawing 1 active, a kNotAnAirfoil notice whose detail is "2" concerns the
            // --blend file; any other refusal is reported under `input`.
            return RefusedStep(s, otherRefused ? step.other : input, applied);
        }
        // What the window's repaint makes of each step, before the next one.
        SettleDisplayNow(s);
    }
    return done;
}

bool TraceNormalises(const std::string& output, const Options& options) {
    if (!options.normaliseTrace) return false;
    // FormatOf gives null for an extension it does not know; nothing is normalised then, and
    // WriteOutput refuses such a name itself.
    const FileFormat* format = FormatOf(output);
    return format && (format->id == FormatId::kDat || format->id == FormatId::kDxf);
}

Step NormaliseTracedAirfoil(Session& s, const std::string& input) {
    const Drawing& traced = ActiveDrawing(s.store);
    if (!IsAirfoil(std::span<const ModelPoint>(traced.points.data(),
                                               static_cast<std::size_t>(traced.count)))) {
        // The same result as after a successful normalising, so the caller cannot tell from it
        // whether the drawing was changed.
        return {};
    }
    AirfoilEdit normalise;
    normalise.tool = AirfoilTool::kNormalise;
    const Outcome applied = ReshapeActiveAirfoil(s, normalise);
    if (!applied.Done()) {
        return RefusedStep(s, input, applied);
    }
    SettleDisplayNow(s);
    return {};
}

}  // namespace vf::cli
