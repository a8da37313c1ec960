#include <string>

#include "app/program_icon.h"
#include "app/startup.h"
#include "files/recovery_file.h"
#include "platform/web/web_backend.h"
#include "render/help_page.h"

int main(int argc, char** argv) {
    std::string legend;
    for (const zar::HelpLegendLine& line : zar::HelpLegend())
        legend.append(line.keys).append("\t").append(line.meaning).append("\n");
    zar::ShowWebLegend(legend);
    zar::InstallWebBackend(zar::ProgramIcon());
    // Beside the designs in the page's storage, which keeps it across reloads.
    zar::SetStateFolder("/zar/.state");
    zar::ZarMain(argc, argv);
}
