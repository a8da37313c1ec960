/*
 * Draws a design through the editor's own screen code on a headless backend and writes the result
 * to one file. RenderMain has Parse fill a Request, swaps the backend, resets the program's
 * globals and lets Render read and show the design; Written then picks the writer for the output.
 * While the command line is read, -1 means go on and anything from 0 up is an exit code. The later
 * steps pass back a text instead, empty on success. The editor's messages are CP852 and become
 * UTF-8 before Say prints them.
 */
#include "batch/render_design.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/startup.h"
#include "batch/scaled_screen.h"
#include "editor/commands.h"
#include "editor/file_commands.h"
#include "files/design_file.h"
#include "files/file_names.h"
#include "files/file_replacement.h"
#include "files/picture_file.h"
#include "gfx/cp852.h"
#include "paper/paper_file.h"
#include "paper/paper_options.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/snapshot.h"
#include "render/print_view.h"

namespace zar {
namespace {

// None of these may be negative: Parse and TakeOption return -1 for "no exit code yet".
constexpr int Rendered = 0, Failed = 1, WrongUsage = 2;

enum class Output { Png, Pcx, Pdf, Svg };

struct Request {
    std::string design, picture;
    std::optional<Output> output;  // --format; else the picture's extension says
    bool printView = false;
    int size = 0;  // --size; 0 for the screen's own size
    PaperOptions paper;
    bool paperAsked = false;  // an option of the paper was given
};

bool OnPaper(Output output) { return output == Output::Pdf || output == Output::Svg; }

void Say(const std::string& line) { std::fprintf(stderr, "zar-render: %s\n", line.c_str()); }

int Wrong(const std::string& why) {
    Say(why + " (zar-render --help vypíše použití)");
    return WrongUsage;
}

constexpr const char* Usage =
    "Použití: zar-render NÁVRH.rzv OBRÁZEK.png|OBRÁZEK.pcx [--print] [--size=N]\n"
    "         zar-render NÁVRH.rzv PLÁN.pdf|PLÁN.svg [--scale 1:N] [--paper A4|A3|Letter]\n"
    "                    [--portrait|--landscape]\n"
    "         zar-render --format=png|pcx|pdf|svg NÁVRH.rzv SOUBOR\n"
    "Nakreslí návrh bez okna, kódem programu ZAR.\n"
    "\n"
    "  OBRÁZEK.png       obrazovka editoru po otevření návrhu\n"
    "  --print           do PNG místo ní tiskový náhled\n"
    "  --size=N          PNG nejvýše N bodů na delší straně (náhled návrhu)\n"
    "  OBRÁZEK.pcx       obrázek, jaký uloží \"Tisknout\" (vždy tiskový náhled)\n"
    "  PLÁN.pdf          plán na papír ve skutečném měřítku, s legendou nábytku\n"
    "  PLÁN.svg          týž plán jako SVG, v milimetrech papíru\n"
    "  --scale 1:N       měřítko 1:20, 1:25, 1:50, 1:100 nebo 1:200; bez volby\n"
    "                    největší, v jakém se plán na papír vejde\n"
    "  --paper P         papír A4 (bez volby), A3 nebo Letter\n"
    "  --portrait        papír na výšku, --landscape na šířku; bez volby tak,\n"
    "                    aby vyšlo větší měřítko\n"
    "  --format=F        formát souboru, ať má jméno jakoukoli koncovku\n"
    "\n"
    "Poškozený návrh ohlásí stejnou chybou jako editor a skončí s kódem 1,\n"
    "stejně jako plán, který se na papír nevejde; soubor pak nevznikne.\n"
    "Chybné volby končí s kódem 2.\n";

struct OutputKind {
    std::string_view name, extension;
    Output output;
};
// Looked up by name for --format and by extension for the picture's name. A new row also needs its
// case in Written and a mention in the messages that list the formats.
constexpr OutputKind Outputs[] = {
    {"png", ".png", Output::Png},
    {"pcx", PictureExtension, Output::Pcx},
    {"pdf", PdfExtension, Output::Pdf},
    {"svg", SvgExtension, Output::Svg},
};

// Each puts an option, and its value when it has one, into the request; the answer is
// empty, or why the value will not do.
using Apply = std::string (*)(Request&, std::string_view value);

std::string TakePrint(Request& request, std::string_view) {
    request.printView = true;
    return {};
}

std::string TakeFormat(Request& request, std::string_view value) {
    for (const OutputKind& k : Outputs)
        if (value == k.name) {
            request.output = k.output;
            return {};
        }
    return "--format čeká png, pcx, pdf nebo svg, ne \"" + std::string(value) + "\"";
}

std::string TakeSize(Request& request, std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // Parsing stops at the first character that is no digit, so "300px" leaves end short of the
    // value's end and is refused; a number too big for int sets the error. Zero is refused too,
    // since in the request it stands for the screen's own size.
    if (error != std::errc() || end != value.data() + value.size() || size < 1)
        return "--size čeká kladné celé číslo, ne \"" + std::string(value) + "\"";
    request.size = size;
    return {};
}

std::string TakeScale(Request& request, std::string_view value) {
    // Noted apart from the value, so that Parse can refuse a paper option with a PNG or PCX even
    // when it only names the default, as "--paper A4" does.
    request.paperAsked = true;
    return ScaleNamed(value, request.paper.scale) ? std::string()
                                                  : "měřítko musí být 1:20, 1:25, 1:50, 1:100 nebo 1:200";
}

std::string TakePaper(Request& request, std::string_view value) {
    request.paperAsked = true;
    return PaperNamed(value, request.paper.paper) ? std::string() : "papír musí být A4, A3 nebo Letter";
}

std::string TakeOrientation(Request& request, Orientation orientation) {
    request.paperAsked = true;
    // Best means that neither option was given yet, so a repeated --portrait passes and only the
    // opposite one is refused.
    if (request.paper.orientation != Orientation::Best && request.paper.orientation != orientation)
        return "--portrait a --landscape nejdou spolu";
    request.paper.orientation = orientation;
    return {};
}

std::string TakePortrait(Request& request, std::string_view) { return TakeOrientation(request, Orientation::Portrait); }
std::string TakeLandscape(Request& request, std::string_view) {
    return TakeOrientation(request, Orientation::Landscape);
}

struct Option {
    std::string_view name;
    bool takesValue;  // as the next argument or after "="
    Apply apply;
};
constexpr Option Options[] = {
    {"--print", false, TakePrint},       {"--format", true, TakeFormat},      {"--size", true, TakeSize},
    {"--scale", true, TakeScale},        {"--paper", true, TakePaper},        {"--portrait", false, TakePortrait},
    {"--landscape", false, TakeLandscape},
};

// Takes argument i, an option, and the value after it if it has one. Returns -1, or
// the exit code after its line.
int TakeOption(int argc, char** argv, int& i, Request& request) {
    const std::string_view arg = argv[i];
    // "--size=300" gives the name "--size" and leaves "300" after the sign. Without a "=", find
    // returns npos and the name is the whole argument, so the equal lengths below tell that no
    // value was attached.
    const std::string_view name = arg.substr(0, arg.find('='));
    for (const Option& option : Options) {
        if (name != option.name) continue;
        std::string_view value;
        if (name.size() < arg.size()) {
            // Even "--print=" with nothing after the sign ends here.
            if (!option.takesValue) return Wrong("volba " + std::string(name) + " nemá hodnotu");
            value = arg.substr(name.size() + 1);
        } else if (option.takesValue) {
            if (i + 1 == argc) return Wrong("volba " + std::string(name) + " čeká hodnotu");
            // Moves the caller's index on, so Parse does not read the value again as a file name.
            // The next argument is taken whatever it looks like: in "--size --print" the value is
            // "--print", which TakeSize then refuses.
            value = argv[++i];
        }
        const std::string why = option.apply(request, value);
        return why.empty() ? -1 : Wrong(why);
    }
    return Wrong("neznámá volba \"" + std::string(arg) + "\"");
}

// Returns -1 with the request filled, or the exit code after its line.
int Parse(int argc, char** argv, Request& request) {
    std::vector<std::string> names;
    bool namesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An empty argument counts as a name here, unlike in ParseCommandLine, and so does a lone
        // "-".
        if (namesOnly || arg.size() < 2 || arg[0] != '-') names.emplace_back(arg);
        else if (arg == "--") namesOnly = true;
        else if (arg == "--help") {
            std::fputs(Usage, stdout);
            return Rendered;
        } else if (const int code = TakeOption(argc, argv, i, request); code >= 0) return code;
    }
    if (names.size() != 2) return Wrong("čeká se návrh a obrázek");
    request.design = names[0];
    request.picture = names[1];
    // An output set by --format is kept whatever the extension; otherwise the first row that
    // matches sets it, and the rows after it are passed over.
    for (const OutputKind& k : Outputs)
        if (!request.output && HasExtension(request.picture, k.extension)) request.output = k.output;
    if (!request.output)
        return Wrong("obrázek musí končit .png, .pcx, .pdf nebo .svg, jinak formát určí volba --format");
    // The checks of options against the output wait until the whole line is read, because options
    // may come before the name or --format that decides the output.
    if (request.size > 0 && request.output != Output::Png) return Wrong("--size platí jen pro obrázek PNG");
    if (OnPaper(*request.output) && request.printView) return Wrong("--print platí jen pro obrázek PNG nebo PCX");
    if (!OnPaper(*request.output) && request.paperAsked)
        return Wrong("--scale, --paper, --portrait a --landscape platí jen pro PDF a SVG");
    return -1;
}

// The PNG of the screen, at its own size or made smaller.
FileError WritePng(const std::string& file, int size) {
    std::vector<uint8_t> png;
    if (size == 0) {
        // Encodes the screen as it stands, so the design or the print view must be drawn before
        // the call.
        png = EncodeSnapshot();
    } else {
        const ScaledScreen scaled = ScaleScreen(Screen(), size);
        png = EncodeColourPicture(scaled.width, scaled.height, scaled.pixels.data());
    }
    return png.empty() ? FileError::CannotCreate : ReplaceFile(file, png);
}

// Why the plan could not go on the paper asked for.
std::string DoesNotFit(const PaperOptions& paper) {
    std::string why = "plán se na papír " + std::string(SizeOf(paper.paper).name);
    if (paper.orientation == Orientation::Portrait) why += " na výšku";
    if (paper.orientation == Orientation::Landscape) why += " na šířku";
    // A scale of 0 means none was asked for; the text then names 1:200, the smallest scale on
    // offer.
    return why + " nevejde " + (paper.scale ? "v měřítku " + ScaleText(paper.scale) : "ani v měřítku 1:200");
}

// The editor's text for a picture that was not written; empty when it was.
std::string Failure(FileError error) { return error == FileError::None ? "" : Cp852ToUtf8(PictureFileMessage(error)); }

// Writes what was asked for; the reason when nothing could be written.
std::string Written(const Request& request, const std::filesystem::path& file) {
    switch (*request.output) {
        case Output::Png:
            // The print view replaces the editor's screen, and WritePng then takes whatever is on
            // the screen.
            if (request.printView) DrawPrintView();
            return Failure(WritePng(file.string(), request.size));
        case Output::Pcx:
            DrawPrintView();
            return Failure(WritePictureFile(file.string()));
        case Output::Pdf:
        case Output::Svg: {
            const PaperFormat format = *request.output == Output::Pdf ? PaperFormat::Pdf : PaperFormat::Svg;
            const PaperOutcome outcome = WritePaperFile(file.string(), format, request.paper);
            // Asked before the error, because only this text can name the paper, the orientation
            // and the scale that were too small.
            if (!outcome.fits) return DoesNotFit(request.paper);
            return Failure(outcome.error);
        }
    }
    return Failure(FileError::CannotCreate);
}

int Render(const Request& request, const std::filesystem::path& picture) {
    std::string baseName;
    DesignFileContents contents;
    // EnterDesignDirectory makes the design's directory current and gives the bare name, so the
    // file is read by that name and not by the path from the command line.
    const FileError error =
        EnterDesignDirectory(request.design, baseName) ? ReadDesignFile(baseName, contents) : FileError::CannotOpen;
    if (error != FileError::None) {
        Say(request.design + ": " + Cp852ToUtf8(DesignFileMessage(error)));
        return Failed;
    }
    // Reached only with a design read without error; Written draws from the state this sets up.
    ShowOpenedDesign(contents, baseName);
    if (const std::string why = Written(request, picture); !why.empty()) {
        Say(request.picture + ": " + why);
        return Failed;
    }
    return Rendered;
}

}  // namespace

// A wrong command line returns before the backend or any global is touched.
int RenderMain(int argc, char** argv) {
    Request request;
    if (const int code = Parse(argc, argv, request); code >= 0) return code;
    // Taken before the design's directory becomes the current one.
    std::error_code error;
    const std::filesystem::path picture = std::filesystem::absolute(request.picture, error);
    if (error) return Wrong("obrázek \"" + request.picture + "\" nelze najít");

    // Nothing here waits for input: the backend's empty script is never reached.
    HeadlessBackend backend;
    Backend* previous = &CurrentBackend();
    SetBackend(&backend);
    // The reset keeps the installed backend, so the headless one goes in first, and PrepareScreen
    // then opens the screen on it.
    ResetProgram();
    PrepareScreen();
    // Stays Failed when RunEnded cuts the drawing short.
    int code = Failed;
    try {
        code = Render(request, picture);
    } catch (const RunEnded&) {
        Say("kreslení čekalo na vstup");
    }
    // The headless backend is a local object, so the earlier one must be back in place before this
    // function returns. Catching RunEnded above brings that path here too.
    SetBackend(previous);
    return code;
}

}  // namespace zar
