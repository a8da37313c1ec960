#include "batch/render_design.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/startup.h"
#include "editor/commands.h"
#include "editor/file_commands.h"
#include "files/design_file.h"
#include "files/file_names.h"
#include "files/file_replacement.h"
#include "files/picture_file.h"
#include "gfx/cp852.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/snapshot.h"
#include "render/print_view.h"

namespace zar {
namespace {

constexpr int Rendered = 0, Failed = 1, WrongUsage = 2;

struct Request {
    std::string design, picture;
    bool printView = false;
    bool pcx = false;
};

void Say(const std::string& line) { std::fprintf(stderr, "zar-render: %s\n", line.c_str()); }

int Wrong(const std::string& why) {
    Say(why + " (zar-render --help vypíše použití)");
    return WrongUsage;
}

constexpr const char* Usage =
    "Použití: zar-render NÁVRH.rzv OBRÁZEK.png|OBRÁZEK.pcx [--print]\n"
    "Nakreslí návrh bez okna, kódem programu ZAR.\n"
    "\n"
    "  OBRÁZEK.png   obrazovka editoru po otevření návrhu\n"
    "  --print       do PNG místo ní tiskový náhled\n"
    "  OBRÁZEK.pcx   obrázek, jaký uloží \"Tisknout\" (vždy tiskový náhled)\n"
    "\n"
    "Poškozený návrh ohlásí stejnou chybou jako editor a skončí s kódem 1;\n"
    "obrázek pak nevznikne. Chybné volby končí s kódem 2.\n";

// Returns -1 with the request filled, or the exit code after its line.
int Parse(int argc, char** argv, Request& request) {
    std::vector<std::string> names;
    bool namesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (namesOnly || arg.size() < 2 || arg[0] != '-') names.emplace_back(arg);
        else if (arg == "--") namesOnly = true;
        else if (arg == "--print") request.printView = true;
        else if (arg == "--help") {
            std::fputs(Usage, stdout);
            return Rendered;
        } else return Wrong("neznámá volba \"" + std::string(arg) + "\"");
    }
    if (names.size() != 2) return Wrong("čeká se návrh a obrázek");
    request.design = names[0];
    request.picture = names[1];
    if (HasExtension(request.picture, PictureExtension)) request.pcx = true;
    else if (!HasExtension(request.picture, ".png")) return Wrong("obrázek musí končit .png nebo .pcx");
    return -1;
}

FileError WritePng(const std::string& path) {
    const std::vector<uint8_t> png = EncodeSnapshot();
    return png.empty() ? FileError::CannotCreate : ReplaceFile(path, png);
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
    if (request.printView || request.pcx) DrawPrintView();
    const FileError written = request.pcx ? WritePictureFile(picture.string()) : WritePng(picture.string());
    if (written != FileError::None) {
        Say(request.picture + ": " + Cp852ToUtf8(PictureFileMessage(written)));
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
