#pragma once
// A named pipe in the test's directory and, on a thread, the program at its other end:
// it feeds the pipe the given bytes as soon as anyone opens it for reading, or, with no
// bytes, holds it open for reading and drains it. Code that opened the pipe as a file
// thus goes through instead of hanging the test, and shows as a load or save that
// succeeded.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace zar::test {

class PipePartner {
public:
    PipePartner(std::string path, std::vector<uint8_t> feed) : path_(std::move(path)), feed_(std::move(feed)) {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        thread_ = std::thread([this] { Run(); });
    }
    ~PipePartner() {
        done_ = true;
        thread_.join();
    }
    PipePartner(const PipePartner&) = delete;
    PipePartner& operator=(const PipePartner&) = delete;

    bool Made() const { return made_; }

private:
    void Run() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int fd = -1;
        bool fed = false;
        while (made_ && !done_ && std::chrono::steady_clock::now() < deadline) {
            if (feed_.empty()) {
                if (fd < 0) fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
                char buffer[4096];
                while (fd >= 0 && read(fd, buffer, sizeof buffer) > 0) {
                }
            } else if (!fed) {
                // Fails until a reader has the pipe open.
                const int w = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (w >= 0) {
                    fed = write(w, feed_.data(), feed_.size()) == static_cast<ssize_t>(feed_.size());
                    close(w);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (fd >= 0) close(fd);
    }

    std::string path_;
    std::vector<uint8_t> feed_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace zar::test
