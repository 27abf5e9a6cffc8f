/*
 * Turns the words after the program's name into one run without a window and returns the exit
 * status. RunCommandLine settles the language, answers help and version itself, hands cut on with
 * its raw words, and for the other commands has ParseOptions fill one Parsed that the rest of the
 * run reads. Convert then takes each input through reading, shaping and writing, while Info stops
 * after reading and describes what it got; trace --all goes to a routine of its own. Each input
 * gets a fresh Session, so no drawing or setting passes from one input to the next. Results go to
 * out, notes and errors to err. The command must be stored in Parsed before ParseOptions runs,
 * because its checks depend on it.
 */
#include "app/command_line/command_line.h"

#include <charconv>
#include <ostream>
#include <utility>

#include "app/command_line/command_line_cut.h"
#include "app/command_line/command_line_files.h"
#include "app/session/language.h"
#include "app/session/preferences.h"
#include "app/session/session.h"
#include "base/ascii.h"
#include "base/c_locale.h"
#include "formats/file_formats.h"
#include "model/drawing_store.h"
#include "platform/platform.h"
#include "version.h"

namespace vf {
namespace {

using cli::Options;

// Starts the error lines that Fail writes and the line that --version prints. The help texts spell
// the name out themselves, so a change here has to be made there too.
constexpr const char* kProgram = "voliform";

// A printf format, not plain text: Help fills in, in this order, the readable extensions, the
// writable extensions, the client width and height, the X offset, the arc precision and the trace
// modes. A literal percent sign must be written twice. The other defaults, such as those of cut,
// are typed into the text and have to be kept in step by hand.
const char* const kHelpEnglish =
    "Usage: voliform                       the window\n"
    "       voliform convert [options] IN OUT\n"
    "       voliform convert [options] --to EXT IN...\n"
    "       voliform trace [options] PICTURE OUT\n"
    "       voliform trace [options] --to EXT PICTURE...\n"
    "       voliform trace --all [options] [--to EXT] PICTURE NAME\n"
    "       voliform airfoil [options] STEP... IN OUT\n"
    "       voliform airfoil [options] STEP... --to EXT IN...\n"
    "       voliform info [options] FILE...\n"
    "       voliform cut [options] ROOT TIP OUT\n"
    "       voliform cut [options] PROJECT.vfm OUT\n"
    "\n"
    "convert  reads IN as the window's Open commands do and writes OUT, the format chosen\n"
    "         by its extension; with --to, each IN is written beside itself as EXT.\n"
    "trace    opens the picture (BMP, DIB, JPEG, GIF, PNG), traces the middle of its\n"
    "         outline's ink as Accurate tracing does (--mode chain: as the automatic\n"
    "         recognition does), then writes OUT as convert does; an airfoil written as\n"
    "         .dat or .dxf is normalised first.\n"
    "         With --all, every closed outline of the picture (a closed line inside\n"
    "         another, such as a lightening hole, is part of it) is written as a file of\n"
    "         its own, numbered in reading order: NAME01.DAT for an airfoil, NAME02.DXF\n"
    "         for a former (NAME may hold a folder), or every one as EXT with --to.\n"
    "airfoil  reads IN as convert does, applies the airfoil tools of the steps in their\n"
    "         order, each as the Airfoil menu does, then writes OUT as convert does.\n"
    "info     point count, bounds in model units and in chord fractions, closed or open,\n"
    "         the point of largest x; per drawing for a .vfm project. For an airfoil, its\n"
    "         thickness, camber, leading-edge radius, trailing-edge gap and angle, area.\n"
    "cut      reads ROOT and TIP as convert does (or drawings #1 and #2 of a project) and\n"
    "         writes OUT, under the name given, as 4-axis G-code for a hot-wire foam\n"
    "         cutter: the wing panel of the options below.\n"
    "\n"
    "Read: %s (.dat: airfoil with its comment; Visuaero with --visuaero).\n"
    "Written: %s.\n"
    "\n"
    "Options (the window state that the readers scale and fit to; the defaults are those\n"
    "of the window maximised on a 1280 x 1024 screen):\n"
    "  --client WxH        client area in pixels (default %dx%d)\n"
    "  --offset-x N        origin offset X in pixels (default %d)\n"
    "  --no-toolbar        the toolbar hidden (default shown)\n"
    "  --no-statusbar      the status bar hidden (default shown)\n"
    "  --drawing 1|2       the active drawing (default 1)\n"
    "  --arc-precision N   DXF arc precision, 1 to 100 (default %d)\n"
    "  --visuaero          a .dat input is a Visuaero percent profile\n"
    "  --couple N          the couple of a .wrl model, from 1 (default 1)\n"
    "  --mode M            tracing mode: %s (default accurate)\n"
    "  --no-normalise      trace: an airfoil keeps the scan's frame\n"
    "  --scale PX_PER_MM   trace: the picture has PX_PER_MM pixels a millimetre (a\n"
    "                      decimal with a point), which gives the real size\n"
    "  --dpi N|file        trace: the same in dots an inch, or file: the resolution\n"
    "                      that the picture's file records (an error when it records\n"
    "                      none; it is never taken unasked)\n"
    "  --all               trace: every outline of the picture, each into a file\n"
    "  --corners X1,Y1,X2,Y2,X3,Y3,X4,Y4\n"
    "                      trace: the four corners of a rectangle on the picture, in\n"
    "                      pixels, in any order; the picture is straightened first\n"
    "  --size WxH          trace: that rectangle's width and height in mm, which give the\n"
    "                      scale (with --corners)\n"
    "  --to EXT            the output format of every input\n"
    "  --force             replace the existing a.DAT that a.v2.dat is written as\n"
    "  --side-copies       convert: also write the side copies that the window writes\n"
    "                      (<name>C.DAT beside a .koo or Visuaero .dat, <name>.DAT beside\n"
    "                      a .wng), replacing what is there\n"
    "  --help, --version\n"
    "\n"
    "Steps of airfoil, applied in the order given (lengths and stations in %% of chord):\n"
    "  --normalise         leading edge at the origin, trailing edge on the x axis\n"
    "  --repanel N         N nodes laid by curvature, 20 to 1000\n"
    "  --bunching B        repanel: the bunching by curvature (default 1)\n"
    "  --te-le-ratio R     repanel: the density at the trailing edge against the leading\n"
    "                      edge (default 0.15)\n"
    "  --thickness T       the maximum thickness, the camber kept\n"
    "  --camber C          the maximum camber, the thickness kept\n"
    "  --high XT,XC        the chord stations of maximum thickness and camber\n"
    "  --te-gap G[:BLEND]  the trailing-edge gap, blended over BLEND of the chord\n"
    "                      (default 0.8)\n"
    "  --blend OTHER F     F of the way to the airfoil of the file OTHER (0: IN, 1: OTHER)\n"
    "\n"
    "Options of cut (lengths in mm, with a decimal point):\n"
    "  --root-chord MM     the root's chord (default 200)\n"
    "  --tip-chord MM      the tip's chord (default 150)\n"
    "  --span MM           root face to tip face (default 500)\n"
    "  --sweep MM          the tip's leading edge behind the root's (default 0)\n"
    "  --washout DEG       the tip turned nose-down, -45 to 45 (default 0)\n"
    "  --pivot PCT         the washout's pivot in %% of the tip's chord (default 25)\n"
    "  --side left|right   the panel's root face nearest that tower (default left)\n"
    "  --towers MM         between the two towers (default 1000)\n"
    "  --root-gap MM       the root's tower to the root face (default the block centred)\n"
    "  --kerf MM           the wire's kerf on the root face (default 1)\n"
    "  --tip-kerf MM       the kerf on the tip face (default the root's)\n"
    "  --feed MM_PER_MIN   the faster face's feed (default 300)\n"
    "  --feed-mode inverse|minute\n"
    "                      G93 inverse time, or G94 per minute (default inverse)\n"
    "  --axes XYUV|XYZA    the axis letters, left tower first (default XYUV)\n"
    "  --wire-on TEXT      the command that heats the wire (default M3)\n"
    "  --wire-off TEXT     the command that cools it (default M5)\n"
    "  --preheat S         the dwell after the wire is on, in seconds (default 2)\n"
    "  --lead-in MM        from the start point to the trailing edge (default 10)\n"
    "  --points N          points per surface (default 400)\n"
    "\n"
    "The window's settings are neither read nor written. Exit status: 0 all done, 1 some\n"
    "input failed, 2 usage error.\n";

// Help passes the same argument list to this format as to the English one, so the conversions must
// keep the same types and order here. A translation that moved the trace modes ahead of the arc
// precision, for instance, would make printf read a string as an integer. An option added to one
// text needs its entry in the other.
const char* const kHelpFrench =
    "Usage : voliform                       la fenêtre\n"
    "        voliform convert [options] ENTRÉE SORTIE\n"
    "        voliform convert [options] --to EXT ENTRÉE...\n"
    "        voliform trace [options] IMAGE SORTIE\n"
    "        voliform trace [options] --to EXT IMAGE...\n"
    "        voliform trace --all [options] [--to EXT] IMAGE NOM\n"
    "        voliform airfoil [options] ÉTAPE... ENTRÉE SORTIE\n"
    "        voliform airfoil [options] ÉTAPE... --to EXT ENTRÉE...\n"
    "        voliform info [options] FICHIER...\n"
    "        voliform cut [options] EMPLANTURE SAUMON SORTIE\n"
    "        voliform cut [options] PROJET.vfm SORTIE\n"
    "\n"
    "convert  lit ENTRÉE comme les commandes Ouvrir de la fenêtre et écrit SORTIE, au format\n"
    "         de son extension ; avec --to, chaque ENTRÉE est écrite à côté d'elle en EXT.\n"
    "trace    ouvre l'image (BMP, DIB, JPEG, GIF, PNG), trace le milieu de l'encre de son\n"
    "         contour comme le Tracé précis (--mode chain : comme la reconnaissance\n"
    "         automatique), puis écrit SORTIE comme convert ; un profil écrit en .dat ou\n"
    "         .dxf est d'abord normalisé.\n"
    "         Avec --all, chaque contour fermé de l'image (un trait fermé dans un autre,\n"
    "         comme un trou d'allègement, en fait partie) est écrit dans son propre\n"
    "         fichier, numéroté dans l'ordre de lecture : NOM01.DAT pour un profil,\n"
    "         NOM02.DXF pour un couple (NOM peut contenir un dossier), ou tous en EXT\n"
    "         avec --to.\n"
    "airfoil  lit ENTRÉE comme convert, applique les outils de profil des étapes dans leur\n"
    "         ordre, chacun comme le menu Profil, puis écrit SORTIE comme convert.\n"
    "info     nombre de points, limites en unités du modèle et en fractions de corde, fermé\n"
    "         ou ouvert, le point de plus grand x ; par tracé pour un projet .vfm. Pour un\n"
    "         profil, épaisseur, cambrure, rayon du bord d'attaque, épaisseur et angle du\n"
    "         bord de fuite, aire.\n"
    "cut      lit EMPLANTURE et SAUMON comme convert (ou les tracés 1 et 2 d'un projet) et\n"
    "         écrit SORTIE, sous le nom donné, en G-code 4 axes pour une découpe de\n"
    "         mousse au fil chaud : le panneau d'aile des options ci-dessous.\n"
    "\n"
    "Lus : %s (.dat : profil avec son commentaire ; Visuaero avec --visuaero).\n"
    "Écrits : %s.\n"
    "\n"
    "Options (l'état de la fenêtre auquel les lecteurs mettent à l'échelle ; par défaut, la\n"
    "fenêtre agrandie sur un écran de 1280 x 1024) :\n"
    "  --client LxH        zone client en pixels (défaut %dx%d)\n"
    "  --offset-x N        décalage X de l'origine en pixels (défaut %d)\n"
    "  --no-toolbar        barre d'outils cachée (défaut : affichée)\n"
    "  --no-statusbar      barre d'état cachée (défaut : affichée)\n"
    "  --drawing 1|2       le tracé actif (défaut 1)\n"
    "  --arc-precision N   précision des arcs DXF, de 1 à 100 (défaut %d)\n"
    "  --visuaero          une entrée .dat est un profil Visuaero en pourcentages\n"
    "  --couple N          le couple d'un modèle .wrl, à partir de 1 (défaut 1)\n"
    "  --mode M            mode de tracé : %s (défaut accurate)\n"
    "  --no-normalise      trace : un profil garde le repère du scan\n"
    "  --scale PX_PAR_MM   trace : l'image a PX_PAR_MM pixels par millimètre (un\n"
    "                      décimal avec un point), ce qui donne la vraie taille\n"
    "  --dpi N|file        trace : la même en points par pouce, ou file : la résolution\n"
    "                      qu'indique le fichier de l'image (une erreur s'il n'en\n"
    "                      indique pas ; elle n'est jamais prise sans qu'on le demande)\n"
    "  --all               trace : chaque contour de l'image, chacun dans un fichier\n"
    "  --corners X1,Y1,X2,Y2,X3,Y3,X4,Y4\n"
    "                      trace : les quatre coins d'un rectangle sur l'image, en pixels,\n"
    "                      dans n'importe quel ordre ; l'image est d'abord redressée\n"
    "  --size LxH          trace : la largeur et la hauteur de ce rectangle en mm, qui\n"
    "                      donnent l'échelle (avec --corners)\n"
    "  --to EXT            le format de sortie de chaque entrée\n"
    "  --force             remplacer le a.DAT existant sous lequel a.v2.dat s'écrit\n"
    "  --side-copies       convert : écrire aussi les copies qu'écrit la fenêtre\n"
    "                      (<nom>C.DAT à côté d'un .koo ou d'un .dat Visuaero, <nom>.DAT\n"
    "                      à côté d'un .wng), en remplaçant ce qui est là\n"
    "  --help, --version\n"
    "\n"
    "Étapes de airfoil, dans l'ordre donné (longueurs et stations en %% de la corde) :\n"
    "  --normalise         bord d'attaque à l'origine, bord de fuite sur l'axe x\n"
    "  --repanel N         N points placés selon la courbure, de 20 à 1000\n"
    "  --bunching B        repanel : le resserrement selon la courbure (défaut 1)\n"
    "  --te-le-ratio R     repanel : la densité au bord de fuite par rapport au bord\n"
    "                      d'attaque (défaut 0.15)\n"
    "  --thickness T       l'épaisseur maximale, la cambrure gardée\n"
    "  --camber C          la cambrure maximale, l'épaisseur gardée\n"
    "  --high XT,XC        les stations de corde des épaisseur et cambrure maximales\n"
    "  --te-gap G[:RACC]   l'épaisseur du bord de fuite, raccordée sur RACC de la corde\n"
    "                      (défaut 0.8)\n"
    "  --blend AUTRE F     F du chemin vers le profil du fichier AUTRE (0 : ENTRÉE,\n"
    "                      1 : AUTRE)\n"
    "\n"
    "Options de cut (longueurs en mm, avec un point décimal) :\n"
    "  --root-chord MM     la corde de l'emplanture (défaut 200)\n"
    "  --tip-chord MM      la corde du saumon (défaut 150)\n"
    "  --span MM           de la face d'emplanture à celle du saumon (défaut 500)\n"
    "  --sweep MM          le bord d'attaque du saumon en arrière de celui de\n"
    "                      l'emplanture (défaut 0)\n"
    "  --washout DEG       le vrillage, saumon piqué, de -45 à 45 (défaut 0)\n"
    "  --pivot PCT         l'axe du vrillage en %% de la corde du saumon (défaut 25)\n"
    "  --side left|right   la face d'emplanture la plus proche de cette tour (défaut left)\n"
    "  --towers MM         l'écart entre les deux tours (défaut 1000)\n"
    "  --root-gap MM       de la tour de l'emplanture à sa face (défaut : bloc centré)\n"
    "  --kerf MM           la saignée du fil sur la face d'emplanture (défaut 1)\n"
    "  --tip-kerf MM       la saignée sur la face du saumon (défaut : celle de\n"
    "                      l'emplanture)\n"
    "  --feed MM_PAR_MIN   l'avance de la face la plus rapide (défaut 300)\n"
    "  --feed-mode inverse|minute\n"
    "                      G93 temps inverse, ou G94 par minute (défaut inverse)\n"
    "  --axes XYUV|XYZA    les lettres des axes, tour de gauche d'abord (défaut XYUV)\n"
    "  --wire-on TEXTE     la commande qui chauffe le fil (défaut M3)\n"
    "  --wire-off TEXTE    la commande qui l'arrête (défaut M5)\n"
    "  --preheat S         l'attente après la chauffe, en secondes (défaut 2)\n"
    "  --lead-in MM        du point de départ au bord de fuite (défaut 10)\n"
    "  --points N          points par surface (défaut 400)\n"
    "\n"
    "Les paramètres de la fenêtre ne sont ni lus ni écrits. Code de sortie : 0 tout est\n"
    "fait, 1 une entrée a échoué, 2 erreur d'usage.\n";

// What one command line asks for. RunCommandLine sets the command and the language, ParseOptions
// fills in the rest, and after that it is passed on as const, so every input of a run is treated
// with the same options.
struct Parsed {
    // Set before ParseOptions is called: an airfoil step is accepted or refused by this word while
    // the options are still being read.
    std::string command;
    Options options;
    std::string to;  // without a dot, lower case; empty: IN OUT pairs
    // The words that are not options, in the order given. Without --to the first is the input and
    // the second the output; with trace --all the second is the NAME that the outline files are
    // numbered from; otherwise each one is an input.
    std::vector<std::string> files;
};

// The largest client area a window can have, either side: a larger one would only cost
// gigabytes of surface.
constexpr int kMaxClientSide = 16384;

// Keeps a side over the limit apart from a text that is no size, so that the message for the first
// can tell the user what the limit is.
enum class SizeParse { kGood, kMalformed, kTooLarge };

// Reads one side in pixels, a whole number from 1 to kMaxClientSide with nothing before or after
// its digits. The result is stored only for kGood; otherwise the caller's value stays as it was.
SizeParse ParseSide(const std::string& text, int& side) {
    long long parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // from_chars runs over all the digits even when the number overflows, so a stop short of the
    // end means a foreign character, as in "12a". An empty text stops at its end at once and needs
    // its own test, which also has to precede the look at text[0]. The minus sign is refused by
    // hand because from_chars accepts it, and a huge negative number would otherwise be reported
    // as too large.
    if (stop != end || text.empty() || text[0] == '-') return SizeParse::kMalformed;
    // A number beyond long long, such as one of thirty digits, is still a well-formed size and is
    // reported as too large. This has to come before the general error test, which would call it
    // malformed.
    if (error == std::errc::result_out_of_range) return SizeParse::kTooLarge;
    // Zero ends here: "0x600" is malformed, as a client area without width has no meaning.
    if (error != std::errc() || parsed < 1) return SizeParse::kMalformed;
    if (parsed > kMaxClientSide) return SizeParse::kTooLarge;
    side = static_cast<int>(parsed);
    return SizeParse::kGood;
}

// Splits a text such as "1280x1024" at its first x and reads both sides. Width and height are
// stored together or not at all, so a refused size leaves the defaults whole. In "800x600x2" the
// second side is "600x2", which stops at its x and makes the whole text malformed.
SizeParse ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return SizeParse::kMalformed;
    int w = 0, h = 0;
    const SizeParse first = ParseSide(text.substr(0, x), w);
    const SizeParse second = ParseSide(text.substr(x + 1), h);
    // Malformed outranks too large: "99999xabc" is told as a bad value, since naming the size
    // limit would not help with it. For that reason both sides are parsed before either result is
    // looked at.
    if (first == SizeParse::kMalformed || second == SizeParse::kMalformed) {
        return SizeParse::kMalformed;
    }
    if (first == SizeParse::kTooLarge || second == SizeParse::kTooLarge) {
        return SizeParse::kTooLarge;
    }
    width = w;
    height = h;
    return SizeParse::kGood;
}

// Parses everything after the command; false with *error set for a usage error.
bool ParseOptions(const Session& s, const std::vector<std::string>& arguments, Parsed& parsed,
                  std::string* error) {
    Options& o = parsed.options;
    cli::CommandWords words(arguments);
    cli::CommandWords::Word word;
    while (words.Next(word)) {
        if (word.file) {
            parsed.files.push_back(word.text);
            continue;
        }
        // Both names refer into word, so a value taken from the following word is stored in
        // word.value and read from there by the branches below. They hold for this turn of the
        // loop; the next call of Next fills word anew.
        const std::string& argument = word.text;
        std::string& value = word.value;
        // A copy taken before any value is fetched: it tells whether the value came with the
        // option's own word, and stays false when TakeValue supplies one later.
        const bool hasValue = word.hasValue;
        // For the options that take no value. One that came with a value is refused and leaves its
        // target alone; the false result ends in the common "bad value" message, which shows the
        // value given.
        const auto flag = [&](bool& target, bool set) {
            if (hasValue) return false;
            target = set;
            return true;
        };
        // The count says how many values the option needs, and a negative one means that it is not
        // an airfoil option. Zero is a valid answer for a step without a value, hence the test
        // against 0 rather than for truth.
        if (const int count = cli::AirfoilOptionValues(argument); count >= 0) {
            // Tested before any value is looked for, so that a step given to another command is
            // told as such and not as a step that lacks its value.
            if (parsed.command != "airfoil") {
                *error = FormatInCLocale(
                    Tr(s, "%s ne va qu'avec airfoil", "%s is for airfoil only"), argument.c_str());
                return false;
            }
            std::vector<std::string> values;
            if (hasValue) values.push_back(value);
            if (count == 0 && hasValue) {
                *error = FormatInCLocale(Tr(s, "%s ne prend pas de valeur", "%s takes no value"),
                                         argument.c_str());
                return false;
            }
            // A value that came with the option counts as the first, and the following words
            // supply what is still missing: an option of two values that brought one takes one
            // more word, and one that brought none takes two. The error wording below knows one
            // value or two, so an option with three would need a wording of its own.
            while (static_cast<int>(values.size()) < count) {
                std::string next;
                if (!words.TakeValue(next)) {
                    *error = FormatInCLocale(
                        count == 1 ? Tr(s, "%s demande une valeur", "%s needs a value")
                                   : Tr(s, "%s demande deux valeurs", "%s needs two values"),
                        argument.c_str());
                    return false;
                }
                values.push_back(std::move(next));
            }
            // Called once for each option in the order of the command line, which the steps depend
            // on: they are applied in the order given. On failure the call has already worded
            // *error.
            if (!cli::AddAirfoilOption(s, argument, values, o.airfoil, error)) return false;
            continue;
        }
        // Whether picture options suit the command and each other is not judged here but by
        // CheckPictureOptions after the loop, since one of them may depend on another that comes
        // later, as --size does on --corners.
        if (cli::IsPictureOption(argument)) {
            const bool takesValue = cli::PictureOptionTakesValue(argument);
            if (takesValue && !hasValue) {
                if (!words.TakeValue(value)) {
                    *error = FormatInCLocale(Tr(s, "%s demande une valeur", "%s needs a value"),
                                             argument.c_str());
                    return false;
                }
            } else if (!takesValue && hasValue) {
                *error = FormatInCLocale(Tr(s, "%s ne prend pas de valeur", "%s takes no value"),
                                         argument.c_str());
                return false;
            }
            if (!cli::AddPictureOption(s, argument, value, o.picture, error)) return false;
            continue;
        }
        // Every option of the chain below that takes a value must be in this list too. One left
        // out would be tried with an empty value, and the word meant as its value would then be
        // read as a file or another option.
        const bool wantsValue = argument == "--client" || argument == "--offset-x" ||
                                argument == "--drawing" || argument == "--arc-precision" ||
                                argument == "--couple" || argument == "--mode" ||
                                argument == "--to";
        // Switches and unknown options pass by without taking a word, so in "--force a.koo" the
        // file name stays a file.
        if (wantsValue && !hasValue && !words.TakeValue(value)) {
            *error = FormatInCLocale(Tr(s, "%s demande une valeur", "%s needs a value"),
                                     argument.c_str());
            return false;
        }
        // Cleared by a branch that refuses its value, which leads to the one message after the
        // chain. Branches that need another wording set *error and return themselves.
        bool good = true;
        if (argument == "--client") {
            // The window's fields keep their defaults unless both sides are good. A malformed size
            // falls through to the common message, while one that is too large gets a message with
            // the limit.
            const SizeParse size = ParseSize(value, o.window.clientWidth, o.window.clientHeight);
            if (size == SizeParse::kTooLarge) {
                *error = FormatInCLocale(
                    Tr(s, "--client %s : plus grand que %dx%d", "--client %s: larger than %dx%d"),
                    value.c_str(), kMaxClientSide, kMaxClientSide);
                return false;
            }
            good = size == SizeParse::kGood;
        } else if (argument == "--offset-x") {
            // This range is just what the number itself may be. Whether the origin lies inside the
            // client area is tested after the loop, because --client may come later on the command
            // line.
            good = cli::ParseNumber(value, -32768, 32767, o.window.originOffsetX);
        } else if (argument == "--drawing") {
            good = cli::ParseNumber(value, 1, 2, o.window.drawing);
        } else if (argument == "--arc-precision") {
            good = cli::ParseNumber(value, 1, 100, o.window.arcPrecision);
        } else if (argument == "--couple") {
            good = cli::ParseNumber(value, 1, 1000000, o.couple);
        } else if (argument == "--mode") {
            // Stored before it is tested, which does no harm: a mode that is refused ends the
            // parse and the options are not used.
            o.mode = value;
            good = cli::IsTraceMode(value);
        } else if (argument == "--to") {
            // One leading dot is dropped and the case is ignored, so ".DXF", "DXF" and "dxf" all
            // become "dxf". A lone "." is kept as it is, for there is nothing after it to use.
            parsed.to = LowerAscii(value.size() > 1 && value[0] == '.' ? value.substr(1) : value);
            // FormatOf judges a file name by its extension, so the extension is given a name to
            // sit on: "dxf" is looked up as "x.dxf".
            const FileFormat* format = cli::FormatOf("x." + parsed.to);
            // A format that can be read but has no writer is refused here, before any input is
            // opened. An unknown extension gives a null format, which must be tested first.
            good = format && format->write;
        } else if (argument == "--no-toolbar") {
            good = flag(o.window.toolbarShown, false);
        } else if (argument == "--no-statusbar") {
            good = flag(o.window.statusBarShown, false);
        } else if (argument == "--visuaero") {
            good = flag(o.visuaero, true);
        } else if (argument == "--force") {
            good = flag(o.force, true);
        } else if (argument == "--side-copies") {
            good = flag(o.sideCopies, true);
        } else if (argument == "--no-normalise") {
            // Set to false, unlike the other switches named without "no": the normalising is on
            // unless this option is given.
            good = flag(o.normaliseTrace, false);
        } else {
            *error =
                FormatInCLocale(Tr(s, "option inconnue %s", "unknown option %s"), argument.c_str());
            return false;
        }
        if (!good) {
            *error = FormatInCLocale(Tr(s, "valeur refusée pour %s : %s", "bad value for %s: %s"),
                                     argument.c_str(), value.c_str());
            return false;
        }
    }
    // Needed by every command that comes through here. The tests below can therefore count on at
    // least one file, and with --to no further count is needed.
    if (parsed.files.empty()) {
        *error = Tr(s, "aucun fichier donné", "no file given");
        return false;
    }
    // The readers scale to the chord from the origin to the client's right edge: an origin at
    // or beyond that edge leaves no chord, and every outline read collapses or turns over.
    if (o.window.originOffsetX >= o.window.clientWidth) {
        *error = FormatInCLocale(Tr(s, "--offset-x %d : pas dans la zone client (largeur %d)",
                                    "--offset-x %d: not inside the client area (width %d)"),
                                 o.window.originOffsetX, o.window.clientWidth);
        return false;
    }
    // An empty text means that the picture options fit the command and each other. From here on
    // the tests form one chain, so the user is told the first thing that is wrong and not a list.
    if (std::string picture = cli::CheckPictureOptions(s, parsed.command, o.picture);
        !picture.empty()) {
        *error = std::move(picture);
    } else if (o.picture.all) {
        // Both words are needed even with --to, because the second is the NAME for the numbered
        // files and not an output. This branch therefore stands before the general count below,
        // which --to would satisfy with a single file.
        if (parsed.files.size() != 2) {
            *error = Tr(s, "trace --all demande une image et un NOM",
                        "trace --all needs a picture and a NAME");
        } else if (o.mode != "accurate") {
            *error = Tr(s, "trace --all trace en précis : --mode chain ne va pas avec",
                        "trace --all traces accurately: --mode chain is not for it");
        }
    } else if (o.sideCopies && parsed.command != "convert") {
        *error = Tr(s, "--side-copies ne va qu'avec convert", "--side-copies is for convert only");
    } else if (!o.normaliseTrace && parsed.command != "trace") {
        *error = Tr(s, "--no-normalise ne va qu'avec trace", "--no-normalise is for trace only");
    } else if (parsed.command == "info") {
        // Info writes no file, so an output format would have no effect; it takes one file or
        // more.
        if (!parsed.to.empty()) *error = Tr(s, "--to ne va pas avec info", "--to is not for info");
    } else if (parsed.command == "trace" || parsed.command == "convert" ||
               parsed.command == "airfoil") {
        if (parsed.command == "airfoil") *error = cli::CheckAirfoilSteps(s, o.airfoil);
        // The error test keeps a message about the steps from being replaced by one about the
        // files. Without --to exactly two words are needed: three would leave it open which ones
        // are inputs.
        if (error->empty() && parsed.to.empty() && parsed.files.size() != 2) {
            *error = Tr(s, "il faut une entrée et une sortie, ou --to EXT et des entrées",
                        "give one input and one output, or --to EXT and inputs");
        }
    }
    // The chain above sets *error only when something is wrong, so the caller must pass in an
    // empty string; a leftover text would turn a good command line into a usage error.
    return error->empty();
}

// `input` with its extension (after the last dot of the file name) replaced by `extension`.
std::string Beside(const std::string& input, const std::string& extension) {
    const std::size_t slash = input.rfind('/');
    const std::size_t dot = input.rfind('.');
    // A dot that stands before the last slash belongs to a folder. "v1.2/wing" has no extension
    // and becomes "v1.2/wing.dxf", whereas cutting at that dot would give "v1.dxf" in another
    // folder. "wing.v2.koo" loses just its last part and becomes "wing.v2.dxf".
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasDot ? input.substr(0, dot) : input) + "." + extension;
}

// Puts the program's name before the message, so that an error can be told from the notes, which
// are written as they are.
void Fail(std::ostream& err, const std::string& message) {
    err << kProgram << ": " << message << '\n';
}

// What a read tells that is no failure, as it was worded for its file.
void Note(std::ostream& err, const cli::Step& step) {
    for (const std::string& note : step.notes) err << note << '\n';
}

// The number of points for the report line. The path serves to find the format: a project holds
// both drawings, so their counts are added, with 120 and 80 points giving 200. For any other
// format, or none that is known, the active drawing alone is counted.
int PointsOut(const Session& s, const std::string& path) {
    const FileFormat* format = cli::FormatOf(path);
    if (format && format->id == FormatId::kProject) {
        return DrawingNumber(s.store, 1).count + DrawingNumber(s.store, 2).count;
    }
    return ActiveDrawing(s.store).count;
}

// The program of one input, in the language of the environment from the start: the
// messages about an input that cannot be read come before its StartFresh.
void StartInputSession(Session& s, const Options& options) {
    SetLanguage(s, options.french ? Language::kFrench : Language::kEnglish);
}

// One input of convert or trace: read or traced, then written. True when both were done.
bool Convert(const Parsed& parsed, const std::string& input, const std::string& output,
             std::ostream& out, std::ostream& err) {
    // Made anew for each input, so that points, scale or settings left by one file cannot change
    // how the next is read.
    Session s;
    StartInputSession(s, parsed.options);
    // Airfoil goes through ReadInput like convert; its steps are applied afterwards.
    const cli::Step read = parsed.command == "trace" ? cli::TraceInput(s, input, parsed.options)
                                                     : cli::ReadInput(s, input, parsed.options);
    Note(err, read);
    if (!read.ok) Fail(err, read.error);
    // ok and usable are two answers. A read can fail in part and still leave a drawing worth
    // writing: the error is then shown, the work goes on, and the failure is reported at the end.
    if (!read.usable) return false;
    // The tools, or the normalising of a traced airfoil: a step refused writes nothing.
    cli::Step shaped;
    // Convert has no shaping of its own, and neither has a trace that keeps its frame. Whether a
    // traced outline is normalised depends on the output's format as well as on the options, hence
    // the output path in the call below.
    if (parsed.command == "airfoil") {
        shaped = cli::ApplyAirfoilSteps(s, input, parsed.options);
    } else if (parsed.command == "trace" && cli::TraceNormalises(output, parsed.options)) {
        shaped = cli::NormaliseTracedAirfoil(s, input);
    }
    Note(err, shaped);
    // When no shaping was called for, this tests a Step as it was constructed, so the default of
    // its ok must stay true or no plain conversion would get past here.
    if (!shaped.ok) {
        Fail(err, shaped.error);
        return false;
    }
    // Filled in by WriteOutput with the path in fact written, which may differ from the one asked
    // for: "a.v2.dat" is written as "a.DAT". The report line shows this one.
    std::string written;
    const cli::Step write = cli::WriteOutput(s, input, output, parsed.options, &written);
    if (!write.ok) {
        Fail(err, write.error);
        return false;
    }
    // Reached after a successful write, so a line on out stands for a file that exists. The count
    // comes from the session and is the number of points after shaping.
    out << input << " -> " << written << " ("
        << FormatInCLocale(Tr(s, "%d points", "%d points"), PointsOut(s, output)) << ")\n";
    // Not simply true: an input read with an error but still usable has its output written, yet
    // must count as failed in the exit status.
    return read.ok;
}

// Reads the input as convert does, with the same window options, so the bounds it prints are those
// of the drawing that convert would write. It returns false for a partly failed read even though
// the description is printed.
bool Info(const Parsed& parsed, const std::string& input, std::ostream& out, std::ostream& err) {
    Session s;
    StartInputSession(s, parsed.options);
    const cli::Step read = cli::ReadInput(s, input, parsed.options);
    Note(err, read);
    if (!read.ok) Fail(err, read.error);
    if (!read.usable) return false;
    for (const std::string& line : cli::DescribeDrawings(s, input, parsed.options)) {
        out << line << '\n';
    }
    return read.ok;
}

void Help(const Session& s, std::ostream& out) {
    // Built with its defaults, which are the ones a run without options uses. The figures in the
    // help text come from here, so they follow when a default is changed.
    const CommandLineWindow window;
    // The argument order is bound to both help texts. The two width and height values fill the
    // single "%dx%d", and the texts are chosen by the session's language.
    out << FormatInCLocale(IsFrench(s) ? kHelpFrench : kHelpEnglish,
                           cli::ReadableExtensions().c_str(), cli::WritableExtensions().c_str(),
                           window.clientWidth, window.clientHeight, window.originOffsetX,
                           window.arcPrecision, cli::TraceModes().c_str());
}

}  // namespace

// The first argument is the command, not the program's name. The order of the steps below matters:
// help and version need no valid command, the command is checked before its options, and cut
// leaves before the common options are parsed. The result is done, some input failed, or usage
// error; in the last case no input has been read by the commands handled here.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    // The language of the environment, as the window's default; its setting is not read.
    const bool french = platform::SystemLanguageName() == "French";
    // Only its language is used, by the messages about the command line itself; each input
    // has a session of its own.
    Session s;
    SetLanguage(s, french ? Language::kFrench : Language::kEnglish);
    // Returns without a message. This also protects arguments[0] just below.
    if (arguments.empty()) return kExitUsage;
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") {
        Help(s, out);
        return kExitDone;
    }
    if (command == "--version") {
        out << kProgram << ' ' << kProgramVersion << '\n';
        return kExitDone;
    }
    Parsed parsed;
    parsed.command = command;
    parsed.options.french = french;
    // Stands before the search for --help, so an unknown command followed by --help is still
    // reported as unknown. A new command has to be added here and to the checks in ParseOptions.
    if (command != "convert" && command != "trace" && command != "info" && command != "airfoil" &&
        command != "cut") {
        Fail(err, FormatInCLocale(Tr(s, "commande inconnue %s (voir --help)",
                                     "unknown command %s (see --help)"),
                                  command.c_str()));
        return kExitUsage;
    }
    // Help wins wherever it stands, even after a wrong option or in the place of another option's
    // value, because the words are compared before any of them is parsed. It also serves cut,
    // which is handed over after this loop.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            Help(s, out);
            return kExitDone;
        }
    }
    // Cut has options of its own, such as --root-chord, which ParseOptions would refuse as
    // unknown. It therefore gets the unparsed words and the language, and its result is the exit
    // status as it stands.
    if (command == "cut") return cli::RunCut(arguments, french, out, err);
    std::string error;
    if (!ParseOptions(s, arguments, parsed, &error)) {
        Fail(err, error + Tr(s, " (voir --help)", " (see --help)"));
        return kExitUsage;
    }

    bool allDone = true;
    // Tested before --to, which here sets the format of the numbered files and does not mean a
    // list of inputs. ParseOptions has made sure that there are exactly two words.
    if (parsed.options.picture.all) {
        allDone = cli::TraceAllOutlines(parsed.options, parsed.files[0], parsed.files[1], parsed.to,
                                        out, err);
    } else if (command == "info") {
        for (const std::string& input : parsed.files) {
            // The call stands to the left of && so that it runs even after an earlier failure.
            // With the operands the other way round, the first bad file would keep all those after
            // it from being described.
            allDone = Info(parsed, input, out, err) && allDone;
        }
    } else if (parsed.to.empty()) {
        // Without --to the parse has let through exactly two files, so both subscripts exist.
        allDone = Convert(parsed, parsed.files[0], parsed.files[1], out, err);
    } else {
        for (const std::string& input : parsed.files) {
            // Each output goes into the folder of its own input, under the input's name with the
            // new extension. The call comes first here too, so one failed input does not stop the
            // others but still makes the exit status 1.
            allDone = Convert(parsed, input, Beside(input, parsed.to), out, err) && allDone;
        }
    }
    return allDone ? kExitDone : kExitSomeFailed;
}

}  // namespace vf
