#include "app/program_icon.h"
#include "app/startup.h"
#include "platform/web/web_backend.h"

int main(int argc, char** argv) {
    zar::InstallWebBackend(zar::ProgramIcon());
    zar::ZarMain(argc, argv);
}
