/*
 * Runs one scripted session in an emptied directory and judges it by its exit code and the files
 * it leaves. RunSessionIn makes that directory current, silences standard output during the run,
 * then sorts the files by extension and checks each kind in its own way. Failed checks become
 * sentences in the outcome's faults rather than stopping the rest. The current directory belongs
 * to the whole process, so sessions cannot run side by side in threads.
 */
#include "fuzz/session_run.h"

#include <unistd.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>

#include "files/design_file.h"
#include "files/picture_file.h"
#include "script/headless_session.h"

namespace zar::fuzz {
namespace {

namespace fs = std::filesystem;

// The program's quit lines would drown what the soak says; they are not checked here.
class QuietStdout {
public:
    QuietStdout() {
        // Text buffered before the run must reach the real output before descriptor 1 is switched.
        std::fflush(stdout);
        saved_ = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            close(null);
        }
    }
    ~QuietStdout() {
        // Flushed while descriptor 1 still leads to /dev/null; otherwise the run's last buffered
        // text would appear after the restore.
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, 1);
            close(saved_);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_ = -1;
};

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t = tail;
    // The name must be longer than the tail, so a file called just ".rzv" is not taken for a
    // design.
    return s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// A PDF from its header to its end-of-file marker, as a viewer needs it.
bool WholePdf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF", bytes.size() < 16 ? 0 : bytes.size() - 16) != std::string::npos;
}

}  // namespace

SessionOutcome RunSessionIn(const fs::path& dir, const RandomSession& session) {
    SessionOutcome outcome;
    // Files from an earlier run would otherwise be checked as this run's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    HeadlessOptions options;
    options.outDir = ".";
    {
        QuietStdout quiet;
        outcome.exitCode = RunScript(session.script, session.programArgs, options);
    }
    if (outcome.exitCode != 0 && outcome.exitCode != 3)
        outcome.faults.push_back("the run ended with exit code " + std::to_string(outcome.exitCode));
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (EndsWith(name, ".rzv")) {
            // Just the file name: callers join it to dir.
            outcome.designs.emplace_back(name);
            DesignFileContents contents;
            HeadlessSession check;
            if (ReadDesignFile(name.substr(0, name.size() - 4), contents) != FileError::None)
                outcome.faults.push_back("the design it wrote, " + name + ", does not load");
        } else if (EndsWith(name, ".pcx")) {
            std::error_code error;
            // When the size cannot be read, this overload returns the largest value instead of
            // throwing, so that counts as a wrong size too. The expected size is the header plus
            // 76,800 bytes.
            if (fs::file_size(entry.path(), error) != PictureHeaderSize + 480u * 80u * 2u)
                outcome.faults.push_back("the picture it wrote, " + name + ", has the wrong size");
        } else if (EndsWith(name, ".pdf")) {
            if (!WholePdf(entry.path())) outcome.faults.push_back("the plan it wrote, " + name + ", is no whole PDF");
        } else {
            outcome.faults.push_back("it left " + name + " behind (a save's temporary file?)");
        }
    }
    fs::current_path(home);
    return outcome;
}

}  // namespace zar::fuzz
