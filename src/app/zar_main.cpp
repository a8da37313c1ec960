#include "app/program_icon.h"
#include "app/startup.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    zar::InstallSdlBackend(zar::ProgramIcon());
    zar::ZarMain(argc, argv);
}
