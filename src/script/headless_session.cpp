/*
 * Swaps a scripted backend in for the program's current one and feeds it input text piece by
 * piece. The session keeps the script so far, so each new piece continues from the end of the
 * last.
 */
#include "script/headless_session.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/startup.h"
#include "files/recovery_file.h"
#include "script/snapshot_file.h"

namespace zar {

HeadlessSession::HeadlessSession(std::string_view script, HeadlessOptions options, bool openScreen)
    : backend_(WritingSnapshots(std::move(options))), previous_(&CurrentBackend()) {
    // A bad script throws here, before the backend is swapped in: the destructor does not run for
    // a half-built object, so nothing would restore the previous one.
    Queue(script);
    SetBackend(&backend_);
    ResetProgram();
    UseStateFolder(backend_.Options());
    if (openScreen) PrepareScreen();
}

HeadlessSession::~HeadlessSession() { SetBackend(previous_); }

void HeadlessSession::Queue(std::string_view text) {
    // Parsing extends a copy, so a bad line leaves the session's script as it was.
    Script next = script_;
    // With the script ending at 500 and the clock at 800, new actions count from 800.
    if (next.cursor < Now()) {
        next.cursor = Now();
        next.afterWait = false;
    }
    std::size_t from = next.actions.size();
    std::string error;
    if (!ContinueScript(text, next, error)) throw std::invalid_argument(error);
    backend_.Load(next, from);
    script_ = std::move(next);
}

void HeadlessSession::QueueCloseRequest() { backend_.RequestCloseAt(std::max(script_.cursor, Now())); }

void UseStateFolder(const HeadlessOptions& options) {
    std::error_code error;
    const auto folder = options.stateDir.empty() ? std::filesystem::path() : std::filesystem::absolute(options.stateDir, error);
    SetStateFolder(error ? options.stateDir : folder.string());
}

uint64_t HeadlessSession::Now() const { return backend_.Clock(); }

bool HeadlessSession::Snap(const std::string& name) const { return backend_.WriteSnap(name); }

}  // namespace zar
