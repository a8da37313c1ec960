#include "batch/render_design.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/startup.h"
#include "batch/replace_file.h"
#include "editor/commands.h"
#include "editor/file_commands.h"
#include "files/design_file.h"
#include "files/file_names.h"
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

constexpr int Rendered = 0, Failed = 1, WrongUsage = 2;

enum class Output { Png, Pcx, Pdf, Svg };

struct Request {
    std::string design, picture;
    Output output = Output::Png;
    bool printView = false;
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
    "Použití: zar-render NÁVRH.rzv OBRÁZEK.png|OBRÁZEK.pcx [--print]\n"
    "         zar-render NÁVRH.rzv PLÁN.pdf|PLÁN.svg [--scale 1:N] [--paper A4|A3|Letter]\n"
    "                    [--portrait|--landscape]\n"
    "Nakreslí návrh bez okna, kódem programu ZAR.\n"
    "\n"
    "  OBRÁZEK.png   obrazovka editoru po otevření návrhu\n"
    "  --print       do PNG místo ní tiskový náhled\n"
    "  OBRÁZEK.pcx   obrázek, jaký uloží \"Tisknout\" (vždy tiskový náhled)\n"
    "  PLÁN.pdf      plán na papír ve skutečném měřítku, s legendou nábytku\n"
    "  PLÁN.svg      týž plán jako SVG, v milimetrech papíru\n"
    "  --scale 1:N   měřítko 1:20, 1:25, 1:50, 1:100 nebo 1:200; bez volby\n"
    "                největší, v jakém se plán na papír vejde\n"
    "  --paper P     papír A4 (bez volby), A3 nebo Letter\n"
    "  --portrait    papír na výšku, --landscape na šířku; bez volby tak,\n"
    "                aby vyšlo větší měřítko\n"
    "\n"
    "Poškozený návrh ohlásí stejnou chybou jako editor a skončí s kódem 1,\n"
    "stejně jako plán, který se na papír nevejde; soubor pak nevznikne.\n"
    "Chybné volby končí s kódem 2.\n";

// An option puts itself, and its value when it has one, into the request; the answer
// is empty, or why the value is wrong.
struct Option {
    std::string_view name;
    bool hasValue;
    std::string (*take)(Request& request, std::string_view value);
};

std::string TakeOrientation(Request& request, Orientation orientation) {
    request.paperAsked = true;
    if (request.paper.orientation != Orientation::Best && request.paper.orientation != orientation)
        return "--portrait a --landscape nejdou spolu";
    request.paper.orientation = orientation;
    return {};
}

constexpr Option Options[] = {
    {"--print", false, [](Request& r, std::string_view) { r.printView = true; return std::string(); }},
    {"--scale", true,
     [](Request& r, std::string_view value) {
         r.paperAsked = true;
         return ScaleNamed(value, r.paper.scale) ? std::string()
                                                 : "měřítko musí být 1:20, 1:25, 1:50, 1:100 nebo 1:200";
     }},
    {"--paper", true,
     [](Request& r, std::string_view value) {
         r.paperAsked = true;
         return PaperNamed(value, r.paper.paper) ? std::string() : "papír musí být A4, A3 nebo Letter";
     }},
    {"--portrait", false, [](Request& r, std::string_view) { return TakeOrientation(r, Orientation::Portrait); }},
    {"--landscape", false, [](Request& r, std::string_view) { return TakeOrientation(r, Orientation::Landscape); }},
};

struct OutputKind {
    std::string_view extension;
    Output output;
};

constexpr OutputKind Outputs[] = {
    {".png", Output::Png}, {PictureExtension, Output::Pcx}, {PdfExtension, Output::Pdf}, {SvgExtension, Output::Svg}};

// Returns -1 with the request filled, or the exit code after its line.
int Parse(int argc, char** argv, Request& request) {
    std::vector<std::string> names;
    bool namesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (namesOnly || arg.size() < 2 || arg[0] != '-') {
            names.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            namesOnly = true;
            continue;
        }
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            return Rendered;
        }
        // "--scale 1:50" or "--scale=1:50".
        const std::string_view name = arg.substr(0, arg.find('='));
        const Option* option = nullptr;
        for (const Option& o : Options)
            if (o.name == name) option = &o;
        if (!option || (!option->hasValue && name != arg)) return Wrong("neznámá volba \"" + std::string(arg) + "\"");
        std::string_view value;
        if (option->hasValue) {
            if (name != arg) value = arg.substr(name.size() + 1);
            else if (i + 1 < argc) value = argv[++i];
            else return Wrong("volbě " + std::string(name) + " chybí hodnota");
        }
        if (const std::string why = option->take(request, value); !why.empty()) return Wrong(why);
    }
    if (names.size() != 2) return Wrong("čeká se návrh a obrázek");
    request.design = names[0];
    request.picture = names[1];
    const OutputKind* kind = nullptr;
    for (const OutputKind& k : Outputs)
        if (HasExtension(request.picture, k.extension)) kind = &k;
    if (!kind) return Wrong("obrázek musí končit .png, .pcx, .pdf nebo .svg");
    request.output = kind->output;
    if (OnPaper(request.output) && request.printView) return Wrong("--print platí jen pro obrázek PNG nebo PCX");
    if (!OnPaper(request.output) && request.paperAsked)
        return Wrong("--scale, --paper, --portrait a --landscape platí jen pro PDF a SVG");
    return -1;
}

// Why the plan could not go on the paper asked for.
std::string DoesNotFit(const PaperOptions& paper) {
    std::string why = "plán se na papír " + std::string(SizeOf(paper.paper).name);
    if (paper.orientation == Orientation::Portrait) why += " na výšku";
    if (paper.orientation == Orientation::Landscape) why += " na šířku";
    return why + " nevejde " + (paper.scale ? "v měřítku " + ScaleText(paper.scale) : "ani v měřítku 1:200");
}

// Writes what was asked for; the reason when nothing could be written.
std::string Written(const Request& request, const std::filesystem::path& file) {
    const std::string cannot = Cp852ToUtf8("Soubor nelze uložit."_cp);
    switch (request.output) {
        case Output::Png:
            if (request.printView) DrawPrintView();
            // The picture writer puts its file in place whole on its own; a PNG needs the same.
            return ReplaceFile(file, [](const std::string& name) { return WriteSnapshot(name); }) ? "" : cannot;
        case Output::Pcx:
            DrawPrintView();
            return WritePictureFile(file.string()) == FileError::None ? "" : cannot;
        case Output::Pdf:
        case Output::Svg: {
            const PaperFormat format = request.output == Output::Pdf ? PaperFormat::Pdf : PaperFormat::Svg;
            const PaperOutcome outcome = WritePaperFile(file.string(), format, request.paper);
            if (!outcome.fits) return DoesNotFit(request.paper);
            return outcome.error == FileError::None ? "" : cannot;
        }
    }
    return cannot;
}

int Render(const Request& request, const std::filesystem::path& picture) {
    std::string baseName;
    DesignFileContents contents;
    const FileError error =
        EnterDesignDirectory(request.design, baseName) ? ReadDesignFile(baseName, contents) : FileError::CannotOpen;
    if (error != FileError::None) {
        Say(request.design + ": " + Cp852ToUtf8(DesignFileMessage(error)));
        return Failed;
    }
    ShowOpenedDesign(contents, baseName);
    if (const std::string why = Written(request, picture); !why.empty()) {
        Say(request.picture + ": " + why);
        return Failed;
    }
    return Rendered;
}

}  // namespace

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
    ResetProgram();
    PrepareScreen();
    int code = Failed;
    try {
        code = Render(request, picture);
    } catch (const RunEnded&) {
        Say("kreslení čekalo na vstup");
    }
    SetBackend(previous);
    return code;
}

}  // namespace zar
