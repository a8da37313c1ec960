// Starts a program and times, as the X server sees it, its window and its drawing: the
// benches' one measure of a start, the same for every program. Windows are found from
// the server's events (every top-level window's creation, mapping and naming), drawing
// from the DAMAGE extension's reports on each of them, so that nothing is polled.
// Prints, in milliseconds from the fork:
//   pid PID
//   window MS ID   the first top-level window whose name matches NAME is mapped
//   drawing MS     the first drawing in it (a window background the server paints counts)
//   content MS     the last drawing in it before QUIET-MS without any: its first picture
//                  complete (with a QUIET-MS of 0, the first drawing: for a picture that
//                  never rests, such as an animation)
// then exits, leaving the program running. A figure not reached within LIMIT-S seconds
// is printed as "-". The program's output goes to /dev/null.
// Usage: first-drawing NAME-REGEX QUIET-MS LIMIT-S COMMAND [ARG ...]
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Watched {
    Damage damage = 0;
    bool mapped = false;
    std::string name;
    double firstDrawing = -1, lastDrawing = -1;  // ms
};

std::string NameOf(Display* display, Window w) {
    // _NET_WM_NAME (UTF-8) first, as toolkits set both and it is the one they keep exact.
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (!name.empty()) return name;
    }
    char* plain = nullptr;
    if (XFetchName(display, w, &plain) && plain) {
        name = plain;
        XFree(plain);
    }
    return name;
}

// A window may go before its requests arrive, and an input-only one has nothing to
// draw in: such a refusal is no fault of the measure.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: first-drawing NAME-REGEX QUIET-MS LIMIT-S COMMAND [ARG ...]\n");
        return 2;
    }
    const std::regex wanted(argv[1]);
    const long quietMs = std::atol(argv[2]);
    const double limitS = std::atof(argv[3]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first-drawing: no display\n");
        return 1;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first-drawing: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(pid));
    std::fflush(stdout);
    auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    std::map<Window, Watched> windows;
    Window found = 0;
    double windowAt = -1;
    auto consider = [&](Window w) {
        auto it = windows.find(w);
        if (found || it == windows.end() || !it->second.mapped) return;
        if (!std::regex_search(it->second.name, wanted)) return;
        found = w;
        windowAt = elapsedMs();
    };
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
                const Window w = e.xcreatewindow.window;
                // Watched from its creation, before anything can be drawn in it.
                Watched& watched = windows[w];
                XSelectInput(display, w, PropertyChangeMask);
                watched.damage = XDamageCreate(display, w, XDamageReportNonEmpty);
                watched.name = NameOf(display, w);
            } else if (e.type == MapNotify && windows.count(e.xmap.window)) {
                windows[e.xmap.window].mapped = true;
                consider(e.xmap.window);
            } else if (e.type == UnmapNotify && windows.count(e.xunmap.window)) {
                windows[e.xunmap.window].mapped = false;
            } else if (e.type == PropertyNotify && windows.count(e.xproperty.window)) {
                windows[e.xproperty.window].name = NameOf(display, e.xproperty.window);
                consider(e.xproperty.window);
            } else if (e.type == damageEvent + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
                XDamageSubtract(display, d.damage, None, None);
                auto it = windows.find(d.drawable);
                // Drawing before the window got its name counts from the first.
                if (it == windows.end() || !it->second.mapped) continue;
                const double at = elapsedMs();
                if (it->second.firstDrawing < 0) it->second.firstDrawing = at;
                it->second.lastDrawing = at;
            }
        }
        // The one wait: on the connection, until the quiet time after the last drawing or
        // the limit.
        const double now = elapsedMs();
        double until = limitS * 1000;
        if (found && windows[found].lastDrawing >= 0) {
            const double quietEnd = windows[found].lastDrawing + static_cast<double>(quietMs);
            if (now >= quietEnd || quietMs == 0) break;
            until = std::min(until, quietEnd);
        }
        if (now >= until) break;
        XFlush(display);
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(until - now) + 1);
    }
    auto figure = [](double ms) { return ms < 0 ? std::string("-") : std::to_string(static_cast<long>(ms + 0.5)); };
    const Watched none;
    const Watched& w = found ? windows[found] : none;
    std::printf("window %s %lu\n", figure(windowAt).c_str(), static_cast<unsigned long>(found));
    std::printf("drawing %s\n", figure(w.firstDrawing).c_str());
    std::printf("content %s\n", figure(w.lastDrawing).c_str());
    return found ? 0 : 1;
}
