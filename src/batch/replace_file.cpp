#include "batch/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace zar {

bool ReplaceFile(const std::filesystem::path& target, const std::function<bool(const std::string&)>& write) {
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    // mkstemp makes the file private; a picture gets the permissions any new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    const bool ready = fchmod(fd, 0666 & ~mask) == 0;
    close(fd);
    if (ready && write(temporary) && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

}  // namespace zar
