// The window drawn through its X11 connection, and a link that cannot make its canvas:
// the window surface takes over for good, and the window goes on showing the screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/graphics.h"
#include "platform/backend.h"
#include "platform/graph_init.h"
#include "platform/screen_picture.h"
#include "platform/screen_scaling.h"
#include "platform/sdl/sdl_backend.h"
#include "support/disk.h"
#include "support/xvfb_display.h"
// Last: Xlib's macros (None, Status) would break the headers above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "platform/sdl/x11_image_calls.h"

namespace zar {
namespace {

// Opens a real SDL window on an Xvfb display and makes the X11 image calls fail from a chosen call
// on, to see which way of drawing takes over. The wrappers below count their calls in two globals,
// set anew before each window opens, and the fixture puts them into LinkImageCalls before it
// installs the SDL backend. Each case then polls the window's pixels over a second X connection,
// reads from the stats file which way was used, resizes twice and closes.
int imageCalls = 0;
int failFrom = 0;  // the first call that fails; 0: none does

// Counts every call, even when none is to fail. With failFrom 2 the first call passes and the
// second and all later ones fail, so a retry with the other kind of image fails too.
bool ImageFails() { return ++imageCalls >= failFrom && failFrom > 0; }

XImage* CreateImage(Display* d, Visual* v, unsigned depth, int format, int offset, char* data, unsigned w, unsigned h,
                    int pad, int bytesPerLine) {
    return ImageFails() ? nullptr : XCreateImage(d, v, depth, format, offset, data, w, h, pad, bytesPerLine);
}

XImage* CreateSharedImage(Display* d, Visual* v, unsigned depth, int format, char* data, XShmSegmentInfo* segment,
                          unsigned w, unsigned h) {
    return ImageFails() ? nullptr : XShmCreateImage(d, v, depth, format, data, segment, w, h);
}

// SDL numbers windows from 1 and gives each new one the next id, so later cases find theirs at a
// higher id.
SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 100; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

class WindowLink : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // The skip leaves previous_ null, which tells TearDown that nothing was installed.
        if (!display_.Start(why)) GTEST_SKIP() << why;
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("ZAR_WINDOW_SURFACE");
        const std::filesystem::path dir = test::TestPath("window-link");
        std::filesystem::create_directories(dir);
        // The process id keeps test processes running side by side out of each other's file.
        stats_ = (dir / ("stats." + std::to_string(getpid()))).string();
        setenv("ZAR_STATS", stats_.c_str(), 1);
        LinkImageCalls = {CreateImage, CreateSharedImage};
        previous_ = &CurrentBackend();
        InstallSdlBackend();
    }
    void TearDown() override {
        if (!previous_) return;
        // Closes again after a case that stopped early, while the SDL backend is still the current
        // one.
        Close();
        LinkImageCalls = RealX11ImageCalls();
        SetBackend(previous_);
        unsetenv("ZAR_STATS");
        std::filesystem::remove(stats_);
    }

    // Opens the window showing a yellow box on black.
    void Open() {
        ASSERT_EQ(InitGraph(), GrOk) << GraphErrorText();
        FilledBox(100, 100, 200, 100, Yellow);
        window_ = TheWindow();
        ASSERT_NE(window_, nullptr);
        own_ = XOpenDisplay(nullptr);
        ASSERT_NE(own_, nullptr);
    }

    void Close() {
        if (own_) XCloseDisplay(own_);
        own_ = nullptr;
        CloseGraph();
    }

    uint64_t OwnConnection() {
        std::ifstream in(stats_);
        std::string key;
        uint64_t value = 0;
        while (in >> key >> value)
            if (key == "own-connection") return value;
        // Neither 0 nor 1, so a missing file or key fails either expectation.
        return 99;
    }

    // The window's pixel that shows the screen point, as 0xRRGGBB.
    unsigned long WindowPixel(long sx, long sy) {
        SDL_SysWMinfo info;
        // SDL_GetWindowWMInfo needs the caller's version filled in first.
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window_, &info)) return ~0ul;
        int w, h, wx, wy;
        SDL_GetWindowSize(window_, &w, &h);
        ScreenToWindow(PlaceScreen(w, h), sx, sy, wx, wy);
        XSync(own_, False);
        XImage* image = XGetImage(own_, info.info.x11.window, wx, wy, 1, 1, AllPlanes, ZPixmap);
        // The failure value has bits above the 24 colour bits, so it never equals a masked pixel.
        if (!image) return ~0ul;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }

    // Whether the window comes to show the box and the black around it.
    bool ShowsTheScreen() {
        const unsigned long yellow = ArgbColours.pixel[Yellow] & 0xFFFFFF;
        // Drawing reaches the server some time later, hence up to 100 looks 20 ms apart, about two
        // seconds. The point at x = 301 lies just past the box's right edge, 100 + 200.
        for (int i = 0; i < 100; ++i) {
            CurrentBackend().Delay(20);
            if (WindowPixel(150, 150) == yellow && WindowPixel(50, 50) == 0 && WindowPixel(301, 150) == 0) return true;
        }
        return false;
    }

    void Resize(int w, int h) {
        SDL_SetWindowSize(window_, w, h);
        CurrentBackend().Delay(100);
    }

    test::XvfbDisplay display_;
    std::string stats_;
    Backend* previous_ = nullptr;
    SDL_Window* window_ = nullptr;
    Display* own_ = nullptr;
};

TEST_F(WindowLink, ACanvasThatCannotBeMadeGivesTheWindowToTheSurfaceForGood) {
    struct Case {
        const char* name;
        int failFrom;
        uint64_t ownBefore, ownAfter;  // drawing through the connection, before and after a resize
    };
    const Case cases[] = {
        {"never", 0, 1, 1},
        {"the first canvas", 1, 0, 0},
        {"the canvas of the resized window", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        imageCalls = 0;
        failFrom = c.failFrom;
        // A failed ASSERT inside Open returns only from Open; this ends the test as well.
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_TRUE(ShowsTheScreen());
        EXPECT_EQ(OwnConnection(), c.ownBefore);
        Resize(1300, 1000);
        EXPECT_TRUE(ShowsTheScreen()) << "after the resize";
        EXPECT_EQ(OwnConnection(), c.ownAfter);
        // The link is not asked again.
        const int calls = imageCalls;
        Resize(1400, 1050);
        EXPECT_TRUE(ShowsTheScreen()) << "after the second resize";
        // A working link may make a new canvas for the new size, so the count must stand still
        // only where a call has failed.
        if (c.failFrom > 0) {
            EXPECT_EQ(imageCalls, calls);
        }
        Close();
    }
}

}  // namespace
}  // namespace zar
