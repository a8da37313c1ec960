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
#include "batch/replace_file.h"
#include "batch/scaled_screen.h"
#include "editor/commands.h"
#include "editor/file_commands.h"
#include "files/design_file.h"
#include "files/file_names.h"
#include "files/picture_file.h"
#include "gfx/cp852.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/snapshot.h"
#include "render/print_view.h"

namespace zar {
namespace {

constexpr int Rendered = 0, Failed = 1, WrongUsage = 2;

enum class Format { Png, Pcx };

struct Request {
    std::string design, picture;
    bool printView = false;
    std::optional<Format> format;  // --format; else the picture's extension says
    int size = 0;                   // --size; 0 for the screen's own size
};

void Say(const std::string& line) { std::fprintf(stderr, "zar-render: %s\n", line.c_str()); }

int Wrong(const std::string& why) {
    Say(why + " (zar-render --help vypíše použití)");
    return WrongUsage;
}

constexpr const char* Usage =
    "Použití: zar-render NÁVRH.rzv OBRÁZEK.png|OBRÁZEK.pcx [VOLBY]\n"
    "Nakreslí návrh bez okna, kódem programu ZAR.\n"
    "\n"
    "  OBRÁZEK.png       obrazovka editoru po otevření návrhu\n"
    "  OBRÁZEK.pcx       obrázek, jaký uloží \"Tisknout\" (vždy tiskový náhled)\n"
    "  --print           do PNG místo obrazovky tiskový náhled\n"
    "  --format=png|pcx  formát obrázku, ať má jméno jakoukoli koncovku\n"
    "  --size=N          PNG nejvýše N bodů na delší straně (náhled návrhu)\n"
    "\n"
    "Poškozený návrh ohlásí stejnou chybou jako editor a skončí s kódem 1;\n"
    "obrázek pak nevznikne. Chybné volby končí s kódem 2.\n";

struct FormatName {
    std::string_view name, extension;
    Format format;
};
constexpr FormatName Formats[] = {
    {"png", ".png", Format::Png},
    {"pcx", PictureExtension, Format::Pcx},
};

// Each returns an empty string, or why the value will not do.
using Apply = std::string (*)(Request&, std::string_view value);

std::string TakePrint(Request& request, std::string_view) {
    request.printView = true;
    return {};
}

std::string TakeFormat(Request& request, std::string_view value) {
    for (const FormatName& f : Formats)
        if (value == f.name) {
            request.format = f.format;
            return {};
        }
    return "--format čeká png nebo pcx, ne \"" + std::string(value) + "\"";
}

std::string TakeSize(Request& request, std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size < 1)
        return "--size čeká kladné celé číslo, ne \"" + std::string(value) + "\"";
    request.size = size;
    return {};
}

struct Option {
    std::string_view name;
    bool takesValue;  // as the next argument or after "="
    Apply apply;
};
constexpr Option Options[] = {
    {"--print", false, TakePrint},
    {"--format", true, TakeFormat},
    {"--size", true, TakeSize},
};

// Takes argument i, an option, and the value after it if it has one. Returns -1, or
// the exit code after its line.
int TakeOption(int argc, char** argv, int& i, Request& request) {
    const std::string_view arg = argv[i];
    const std::string_view name = arg.substr(0, arg.find('='));
    for (const Option& option : Options) {
        if (name != option.name) continue;
        std::string_view value;
        if (name.size() < arg.size()) {
            if (!option.takesValue) return Wrong("volba " + std::string(name) + " nemá hodnotu");
            value = arg.substr(name.size() + 1);
        } else if (option.takesValue) {
            if (i + 1 == argc) return Wrong("volba " + std::string(name) + " čeká hodnotu");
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
    for (const FormatName& f : Formats)
        if (!request.format && HasExtension(request.picture, f.extension)) request.format = f.format;
    if (!request.format) return Wrong("obrázek musí končit .png nebo .pcx, jinak formát určí volba --format");
    if (request.size > 0 && request.format != Format::Png) return Wrong("--size platí jen pro obrázek PNG");
    return -1;
}

// The PNG of the screen, at its own size or made smaller.
bool WritePng(const std::string& file, int size) {
    if (size == 0) return WriteSnapshot(file);
    const ScaledScreen scaled = ScaleScreen(Screen(), size);
    return WritePalettePng(file, scaled.width, scaled.height, scaled.pixels.data());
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
    const bool pcx = request.format == Format::Pcx;
    if (request.printView || pcx) DrawPrintView();
    // The picture writer puts its file in place whole on its own; a PNG needs the same.
    const bool written =
        pcx ? WritePictureFile(picture.string()) == FileError::None
            : ReplaceFile(picture, [size = request.size](const std::string& file) { return WritePng(file, size); });
    if (!written) {
        Say(request.picture + ": " + Cp852ToUtf8("Soubor nelze uložit."_cp));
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
