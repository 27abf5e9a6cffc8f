/*
 * Keeps one constant table of formats and answers from it by linear search: by id, by extension,
 * or by path once its extension is cut out and lowered. The name a reader opens or a writer
 * creates comes from the entry's rule applied to the chosen path, so the two can differ for one
 * choice. Pointers and references handed out lead into the table itself, which lasts as long as
 * the program.
 */
#include "formats/file_formats.h"

#include "base/ascii.h"
#include "resources/message_ids.h"

namespace vf {
namespace {

using R = NameRule;

// The order matters to the lookups: the extension search stops at the first match, so "dat" gives
// kDat, and a search finds kVisuaero by its id alone. Extensions are compared as they stand, so an
// entry must be in lower case.
constexpr FileFormat kFormats[] = {
    {FormatId::kDat, "dat", {R::kLastThree, "DAT"}, R{R::kFromFirstDot, ".DAT"}, 0},
    {FormatId::kVisuaero, "dat", {R::kLastThree, "DAT"}, std::nullopt, msg::kNoProfile},
    {FormatId::kKoo, "koo", {R::kLastThree, "KOO"}, std::nullopt, msg::kNoProfile},
    {FormatId::kProject, "vfm", {R::kLastThree, "VFM"}, R{R::kLastThree, "VFM"}, 0},
    {FormatId::kDxf, "dxf", {R::kLastThree, "DXF"}, R{R::kFromFirstDot, ".DXF"}, msg::kNoDrawing},
    {FormatId::kHpgl, "plt", {R::kLastThree, "PLT"}, std::nullopt, msg::kNoDrawing},
    {FormatId::kWng, "wng", {R::kLastThree, "WNG"}, R{R::kLastThree, "WNG"}, msg::kNoProfile},
    {FormatId::kVrml, "wrl", {R::kLastThree, "WRL"}, std::nullopt, 0},
};

constexpr const char* kPictureExtensions[] = {"bmp", "dib", "jpg", "jpeg", "gif", "png"};

}  // namespace

// kLastThree takes no notice of the dot: with "DAT", "wing.jpeg" becomes "wing.jDAT".
// kFromFirstDot can drop more than the extension: with ".DXF", "wing.v2.dat" becomes "wing.DXF".
std::string ApplyNameRule(const NameRule& rule, const std::string& chosen) {
    switch (rule.kind) {
        case NameRule::kLastThree: return ReplaceLastChars(chosen, 3, rule.text);
        case NameRule::kFromFirstDot: return ReplaceExtensionFromFirstDot(chosen, rule.text);
    }
    return chosen;
}

std::span<const FileFormat> FileFormats() { return kFormats; }

const FileFormat& FormatById(FormatId id) {
    for (const FileFormat& format : kFormats) {
        if (format.id == id) return format;
    }
    return kFormats[0];  // every id has its entry
}

const FileFormat* FormatByExtension(std::string_view extension) {
    for (const FileFormat& format : kFormats) {
        if (extension == format.extension) return &format;
    }
    return nullptr;
}

std::string LowerExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "plots.old/wing" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return {};
    }
    return LowerAscii(path.substr(dot + 1));
}

const FileFormat* FormatOfPath(std::string_view path) {
    const std::string extension = LowerExtension(path);
    return extension.empty() ? nullptr : FormatByExtension(extension);
}

bool IsPictureExtension(std::string_view extension) {
    for (const char* known : kPictureExtensions) {
        if (extension == known) return true;
    }
    return false;
}

std::string FileToRead(FormatId id, const std::string& chosen) {
    return FindIgnoringExtensionCase(ApplyNameRule(FormatById(id).read, chosen), chosen);
}

std::string FileToWrite(FormatId id, const std::string& chosen) {
    const FileFormat& format = FormatById(id);
    return format.write ? ApplyNameRule(*format.write, chosen) : chosen;
}

int OpenFailureMessage(OpenStatus status) {
    return status == OpenStatus::kTooLarge ? msg::kTooLarge : 0;
}

int WriteFailureMessage(WriteStatus status) {
    switch (status) {
        case WriteStatus::Written: return 0;
        case WriteStatus::NotCreated: return msg::kNotCreated;
        case WriteStatus::NotWritten: return msg::kNotWritten;
    }
    return 0;
}

}  // namespace vf
