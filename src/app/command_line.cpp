/*
 * Reads the arguments from left to right into one CommandLine, on which ZarMain acts before it
 * touches the mouse or the screen. The loop ends early at the first argument that settles the
 * action; otherwise the action is still Run at the end, with at most one design name.
 */
#include "app/command_line.h"

#include <string_view>

namespace zar {
namespace {

constexpr std::string_view HelpHint = " (zar --help vypíše použití)";

// Starts from a fresh CommandLine, so options read before the mistake are dropped.
CommandLine Wrong(std::string line) {
    CommandLine wrong;
    wrong.action = CommandLine::Wrong;
    wrong.wrong = "zar: " + line + std::string(HelpHint);
    return wrong;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    bool namesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.empty()) continue;
        // A lone "-" is too short to be an option and is taken as a design name.
        if (!namesOnly && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") namesOnly = true;
            else if (arg == "-n" || arg == "-N") line.confirm = false;
            else if (arg == "--help") line.action = CommandLine::Help;
            else if (arg == "--version") line.action = CommandLine::Version;
            else return Wrong("neznámá volba \"" + std::string(arg) + "\"");
            // Later arguments go unread: "--help --x" shows the help, while "--x --help" is
            // refused.
            if (line.action != CommandLine::Run) return line;
            continue;
        }
        // An empty design means no name was seen yet, which holds because empty arguments were
        // skipped above.
        if (!line.design.empty())
            return Wrong("otevřít lze jen jeden návrh, \"" + std::string(arg) + "\" je navíc");
        line.design = arg;
    }
    return line;
}

std::string UsageText() {
    return "Použití: zar [-n] [NÁVRH.rzv]\n"
           "ZAR, návrh rozmístění nábytku v jedné místnosti.\n"
           "\n"
           "  NÁVRH.rzv   návrh, který se otevře hned po startu (koncovku lze vynechat);\n"
           "              jeho složka se stane pracovní složkou programu\n"
           "  -n, -N      bez úvodního okna, bez otázek před smazáním, novou místností\n"
           "              a otevřením návrhu a bez zprávy po uložení obrázku\n"
           "  --help      vypíše tento návod a skončí\n"
           "  --version   vypíše verzi programu a skončí\n"
           "  --          co následuje, je jméno souboru, i když začíná pomlčkou\n"
           "\n"
           "Návrhy (*.rzv) a obrázky (*.pcx) se čtou a ukládají v pracovní složce:\n"
           "ve složce otevřeného návrhu, jinak v té, odkud byl program spuštěn.\n"
           "V programu ukáže nápovědu klávesa F1, hlavní nabídku F10.\n"
           "Obrázek návrhu bez okna: zar-render NÁVRH.rzv OBRÁZEK.png|OBRÁZEK.pcx [--print]\n";
}

}  // namespace zar
