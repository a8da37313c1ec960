#pragma once
// A display of the test's own under Xvfb, for tests of the real window inside a test
// program: 1600 x 1200 (the window is then the screen scaled by 2), on a number Xvfb
// picks itself, so that tests running side by side never share one. It ends with the
// object; DISPLAY names it meanwhile.
#include <optional>
#include <string>
#include <sys/types.h>

namespace zar::test {

class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // False, with the reason, when Xvfb is not installed or did not start.
    bool Start(std::string& why);

private:
    pid_t pid_ = -1;
    bool displaySet_ = false;
    std::optional<std::string> previous_;  // DISPLAY before
};

}  // namespace zar::test
