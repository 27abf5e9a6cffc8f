// `trace --all`: the picture opened and sized as `trace` does, then every outline of it
// written as a file of its own, one line printed for each.
#include <filesystem>

#include "app/command_line/command_line_files.h"
#include "app/command_line/command_line_picture.h"
#include "app/commands/trace_all_command.h"
#include "app/session/document.h"
#include "app/session/language.h"
#include "app/session/session.h"
#include "base/c_locale.h"
#include "model/drawing_store.h"

namespace vf::cli {
namespace {

namespace fs = std::filesystem;

void Fail(std::ostream& err, const std::string& message) { err << "voliform: " << message << '\n'; }

// Why the files cannot be named NAME..., or empty.
std::string CheckName(const Session& s, const std::string& name) {
    const fs::path path(name);
    if (!IsOutlinesName(path.filename().string())) {
        return FormatInCLocale(
            Tr(s, "%s : il faut un NOM sans « . », les numéros et l'extension s'y ajoutent",
               "%s: a NAME without \".\" is needed, the numbers and the extension are added to it"),
            name.c_str());
    }
    std::error_code error;
    if (path.has_parent_path() && !fs::is_directory(path.parent_path(), error)) {
        return FormatInCLocale(Tr(s, "%s : pas de dossier %s", "%s: no folder %s"), name.c_str(),
                               path.parent_path().string().c_str());
    }
    return {};
}

}  // namespace

bool TraceAllOutlines(const Options& options, const std::string& picture, const std::string& name,
                      const std::string& to, std::ostream& out, std::ostream& err) {
    Session s;
    SetLanguage(s, options.french ? Language::kFrench : Language::kEnglish);
    if (const std::string bad = CheckName(s, name); !bad.empty()) {
        Fail(err, bad);
        return false;
    }
    Options traced = options;
    traced.mode = "accurate";
    // Opened, sized and its largest outline traced: every failure of `trace` before writing.
    const Step read = TraceInput(s, picture, traced);
    if (!read.ok) {
        Fail(err, read.error);
        return false;
    }
    const std::vector<ListedOutline> outlines = ListShownOutlines(s);
    bool allDone = true;
    for (const ListedOutline& outline : outlines) {
        const std::string output = OutlineFileName(
            name, outline.number, to.empty() ? OutlineExtension(outline.airfoil) : to);
        TakeOutline(s, outline);
        if (TraceNormalises(output, traced)) {
            if (const Step shaped = NormaliseTracedAirfoil(s, picture); !shaped.ok) {
                Fail(err, shaped.error);
                allDone = false;
                continue;
            }
        }
        // An airfoil's DAT is labelled with its file's name, as the window labels it.
        SetDatComment(s, fs::path(output).stem().string());
        std::string written;
        const Step write = WriteOutput(s, picture, output, traced, &written);
        if (!write.ok) {
            Fail(err, write.error);
            allDone = false;
            continue;
        }
        out << picture << " -> " << written << " ("
            << FormatInCLocale(
                   Tr(s, "%s, %d points", "%s, %d points"),
                   outline.airfoil ? Tr(s, "profil", "airfoil") : Tr(s, "couple", "former"),
                   ActiveDrawing(s.store).count)
            << ")\n";
    }
    return allDone;
}

}  // namespace vf::cli
