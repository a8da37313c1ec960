#pragma once
// The whole program under the scripted platform, for tests and the script runner.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace zar {

// Installs the headless backend for its lifetime and resets every global of the
// program. With openScreen it also does what start-up does before the event loop
// (graphics, layout, the three buffers), so that a test can call a single operation.
// Input comes from script text queued at any time. As in a scripted run, the input
// ends `pace` ms after the last queued action: an operation that goes on polling past
// that throws RunEnded{3} instead of hanging.
class HeadlessSession {
public:
    explicit HeadlessSession(std::string_view script = {}, HeadlessOptions options = {}, bool openScreen = true);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Appends actions, scheduled after what is already queued (or from now). A bad
    // line throws std::invalid_argument with the message.
    void Queue(std::string_view script);
    // The window's close button, pressed at the end of what is queued so far (the last
    // action or wait); what is queued later comes after it.
    void QueueCloseRequest();
    uint64_t Now() const;
    bool Snap(const std::string& name) const;  // writes outDir/name.png now
    HeadlessBackend& Platform() { return backend_; }

private:
    HeadlessBackend backend_;
    Script script_;
    Backend* previous_;
};

// Makes the options' state folder the program's, as an absolute path: the program may
// change its current directory.
void UseStateFolder(const HeadlessOptions& options);

// zar-script: runs the program's start-up with the arguments under the script and
// returns the run's exit code.
int RunScript(const std::string& scriptText, const std::vector<std::string>& programArgs, HeadlessOptions options);

}  // namespace zar
