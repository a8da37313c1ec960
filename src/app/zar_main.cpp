#include "app/startup.h"
#include "files/recovery_file.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    zar::InstallSdlBackend();
    zar::SetStateFolder(zar::DefaultStateFolder());
    zar::ZarMain(argc, argv);
}
