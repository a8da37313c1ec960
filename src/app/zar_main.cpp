/*
 * Installs the SDL backend, the paper export and the state folder first, because ZarMain runs the
 * whole program and never returns.
 */
#include "app/program_icon.h"
#include "app/startup.h"
#include "editor/paper_command.h"
#include "files/recovery_file.h"
#include "paper/paper_file.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    zar::InstallSdlBackend(zar::ProgramIcon());
    zar::RegisterPaperExport({zar::DefaultPaperScale, zar::WriteDefaultPaper});
    zar::SetStateFolder(zar::DefaultStateFolder());
    zar::ZarMain(argc, argv);
}
