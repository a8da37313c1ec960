#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gfx/framebuffer.h"
#include "platform/arrow_cursor.h"
#include "platform/backend.h"
#include "platform/graph_init.h"
#include "platform/idle_run.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/screen_picture.h"
#include "platform/screen_scaling.h"
#include "platform/text_entry.h"
#include "platform/web/web_keys.h"

// The page's side, in web_library.js.
extern "C" {
// Finds the page's canvas, sizes it and starts taking its input; 0 when there is none.
int zar_web_open_canvas(int* width, int* height);
// Sleeps until input arrives or `ms` milliseconds have passed (with a negative `ms`,
// until input only); the page runs meanwhile.
void zar_web_wait(int ms);
// Asks for the canvas to be drawn at the next animation frame.
void zar_web_request_frame();
// The page's title, UTF-8.
void zar_web_set_title(const char* utf8);
// Shows the program's last lines in place of the canvas; never comes back.
void zar_web_end(int code);
// Makes the size x size RGBA picture the page's icon; the page keeps a copy.
void zar_web_show_icon(const uint8_t* rgba, int size);
// Whether the program takes typed text now, as a TextEntry.
void zar_web_text_entry(int entry);
// The legend of the program's keys and mouse actions, UTF-8 lines.
void zar_web_show_legend(const char* lines);
}

namespace zar {
namespace {

constexpr int UntilInput = -1;

// What the page reads to draw a frame; addresses are wasm32 offsets.
struct WebFrame {
    const uint32_t* pixels;  // the canvas's RGBA pixels, row by row
    int32_t width, height;   // of the canvas
    int32_t rectCount;       // the rectangles of it to put: x, y, w, h each
    const WindowRect* rects;
};

// What the page's test hooks read.
struct WebStatus {
    const uint8_t* screen;
    int32_t keysWaiting;
    int32_t leftPresses, rightPresses;
    int32_t pointerX, pointerY;
    int32_t arrowShown;
    int32_t placementX, placementY, factor;
    // What the program did, counted since it started (modulo 2^32): polls, delays, the
    // waits it began (timed or until input); and the screen pixels drawn anew by the last
    // frame.
    uint32_t polls, delays, waits, pixelsPut;
    int32_t textEntry;
};

class WebBackend final : public Backend {
public:
    bool MousePresent() override { return true; }
    int OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void Poll() override;
    void Delay(int ms) override;
    void DelayTurn(int ms) override;
    uint64_t NowMs() override { return static_cast<uint64_t>(ElapsedMs()); }
    // A page cannot move the user's pointer: the arrow stands where the program put it
    // until the user moves, and the driver follows the real pointer from there.
    void WarpPointer(int, int) override {}
    void CursorVisibilityChanged(bool visible) override { arrowShown_ = visible; }
    void ShowTitle(const std::string& utf8) override { zar_web_set_title(utf8.c_str()); }
    std::size_t LargestFreeBlock() override { return std::size_t{1} << 30; }
    void TextEntryChanged(TextEntry entry) override { zar_web_text_entry(static_cast<int>(entry)); }
    [[noreturn]] void Exit(int code) override;

    // The page's handlers, run while the program waits.
    void Pointer(int wx, int wy, unsigned buttons);
    int Key(const char* code, const char* key, unsigned modifiers);
    void Resized(int width, int height);
    const WebFrame& Compose();
    const WebStatus& Status();

private:
    double ElapsedMs() const { return emscripten_get_now() - start_; }
    ArrowAt Arrow() const;
    void Arrived();
    // One wait of the page's: `ms` milliseconds or UntilInput.
    void Wait(int ms);
    void SleepUntilInput();
    void WaitUntil(uint64_t deadline);
    void RequestFrameIfChanged();

    double start_ = emscripten_get_now();
    bool open_ = false;
    bool inputArrived_ = false;  // since the last poll
    IdleRun idle_;
    TurnRecord turns_;  // of the input events taken in
    unsigned buttons_ = 0;
    bool arrowShown_ = false;
    ScreenPlacement placement_ = PlaceScreen(ScreenWidth, ScreenHeight);
    int canvasW_ = ScreenWidth, canvasH_ = ScreenHeight;
    // What the last frame asked for shows; a change from it asks for the next.
    bool wholeStale_ = true;
    uint64_t askedGeneration_ = 0;
    ArrowAt askedArrow_;
    ScreenDrawing drawing_;
    // The canvas's pixels, scaled from the picture here so that the page only puts them.
    std::vector<uint32_t> canvas_;
    WebFrame frame_{};
    WebStatus status_{};
    uint32_t polls_ = 0, delays_ = 0, waits_ = 0, pixelsPut_ = 0;
};

int WebBackend::OpenGraphics(std::string& error) {
    int width = 0, height = 0;
    if (!zar_web_open_canvas(&width, &height)) {
        error = "the page has no canvas to draw on";
        return GrNotDetected;
    }
    open_ = true;
    WatchWrittenRows(&drawing_.shown.written);
    Resized(width, height);
    error.clear();
    return GrOk;
}

void WebBackend::CloseGraphics() {
    open_ = false;
    WatchWrittenRows(nullptr);
}

void WebBackend::Exit(int code) {
    std::fflush(stdout);
    open_ = false;
    zar_web_end(code);
    std::abort();  // the page never lets the program go on
}

// Input arrives only while the program waits, so whatever came during the last wait is
// already in the driver and the key buffer: a poll answers at once, and waits only once
// a whole idle run has found nothing, until input and without a timer.
void WebBackend::Poll() {
    if (!open_) return;
    ++polls_;
    RequestFrameIfChanged();
    if (inputArrived_) {
        inputArrived_ = false;
        RestartIdleRun(idle_);
    } else if (NoteEmptyPoll(idle_)) {
        SleepUntilInput();
    }
}

void WebBackend::Wait(int ms) {
    ++waits_;
    RequestFrameIfChanged();
    zar_web_wait(ms);
}

void WebBackend::SleepUntilInput() {
    while (!inputArrived_) Wait(UntilInput);
    inputArrived_ = false;
    RestartIdleRun(idle_);
}

void WebBackend::Delay(int ms) {
    RestartIdleRun(idle_);
    ++delays_;
    WaitUntil(NowMs() + static_cast<uint64_t>(std::max(ms, 0)));
}

// In whole milliseconds of NowMs, as the window's.
void WebBackend::WaitUntil(uint64_t deadline) {
    // At least one wait, so that even a delay of 0 lets the page run.
    do {
        const uint64_t now = NowMs();
        Wait(now < deadline ? static_cast<int>(deadline - now) : 0);
    } while (NowMs() < deadline);
    RequestFrameIfChanged();
}

void WebBackend::DelayTurn(int ms) {
    Delay(ms);
    if (!open_) return;
    SleepThroughEmptyTurns(
        turns_, ms, [this] { return NowMs(); }, [this] { SleepUntilInput(); },
        [this](uint64_t deadline) { WaitUntil(deadline); });
}

void WebBackend::Arrived() {
    inputArrived_ = true;
    ++turns_.arrivals;
}

ArrowAt WebBackend::Arrow() const {
    const MouseDriverState& mouse = MouseDriver();
    return {arrowShown_, mouse.x, mouse.y};
}

void WebBackend::RequestFrameIfChanged() {
    if (!open_) return;
    if (!wholeStale_ && Screen().generation == askedGeneration_ && Arrow() == askedArrow_) return;
    askedGeneration_ = Screen().generation;
    askedArrow_ = Arrow();
    zar_web_request_frame();
}

void WebBackend::Pointer(int wx, int wy, unsigned buttons) {
    if (!open_) return;
    ScreenPoint p = WindowToScreen(placement_, wx, wy);
    DriverUserMove(p.x, p.y);
    // The page's button bits are the driver's: left, right, middle.
    for (int b = 0; b < DriverButtons; ++b) {
        unsigned bit = 1u << b;
        if ((buttons ^ buttons_) & bit) DriverUserButton(b, (buttons & bit) != 0);
    }
    buttons_ = buttons;
    Arrived();
    RequestFrameIfChanged();
}

int WebBackend::Key(const char* code, const char* key, unsigned modifiers) {
    if (!open_) return 0;
    WebKey k = TranslateWebKey(code ? code : "", key ? key : "", modifiers);
    for (int i = 0; i < k.count; ++i) PushKey(k.bytes[i]);
    if (k.count > 0) Arrived();
    return k.count;
}

void WebBackend::Resized(int width, int height) {
    placement_ = PlaceScreen(width, height);
    canvasW_ = std::max(width, 1);
    canvasH_ = std::max(height, 1);
    wholeStale_ = true;
    RequestFrameIfChanged();
}

const WebFrame& WebBackend::Compose() {
    const ArrowAt arrow = Arrow();
    const bool whole = wholeStale_;
    const std::size_t canvasPixels = static_cast<std::size_t>(canvasW_) * static_cast<std::size_t>(canvasH_);
    // Black, anew for each size, so that only the screen's part is ever drawn into.
    if (whole) canvas_.assign(canvasPixels, RgbaColours.pixel[0]);
    DrawScreen(drawing_, Screen(), arrow, whole, RgbaColours, canvas_.data(), canvasW_, canvasH_, canvasW_);
    askedGeneration_ = drawing_.shown.generation;
    askedArrow_ = arrow;
    wholeStale_ = false;
    pixelsPut_ = 0;
    for (ScreenArea a : drawing_.areas) pixelsPut_ += static_cast<uint32_t>((a.x1 - a.x0) * (a.y1 - a.y0));
    const std::vector<WindowRect>& rects = drawing_.rects;
    frame_ = {canvas_.data(), canvasW_, canvasH_, static_cast<int32_t>(rects.size()), rects.data()};
    return frame_;
}

const WebStatus& WebBackend::Status() {
    const MouseDriverState& mouse = MouseDriver();
    status_ = {&Screen().pixels[0][0],
               static_cast<int32_t>(KeyBufferLength()),
               mouse.pressCount[0],
               mouse.pressCount[1],
               static_cast<int32_t>(mouse.x),
               static_cast<int32_t>(mouse.y),
               arrowShown_,
               placement_.x,
               placement_.y,
               placement_.factor,
               polls_,
               delays_,
               waits_,
               pixelsPut_,
               static_cast<int32_t>(CurrentTextEntry())};
    return status_;
}

WebBackend backend;
// The two texts of a key event, written by the page (see zar_web_key_text).
char keyText[2][64];

}  // namespace

void InstallWebBackend(const WindowIcon& icon) {
    SetBackend(&backend);
    if (icon.Usable()) zar_web_show_icon(icon.rgba.data(), icon.size);
}

void ShowWebLegend(const std::string& lines) { zar_web_show_legend(lines.c_str()); }

}  // namespace zar

// Called by the page, only while the program waits.
extern "C" {

EMSCRIPTEN_KEEPALIVE void zar_web_pointer(int x, int y, int buttons) {
    zar::backend.Pointer(x, y, static_cast<unsigned>(buttons));
}

// Room for a key event's `code` and `key`, 64 bytes each, NUL-terminated.
EMSCRIPTEN_KEEPALIVE char* zar_web_key_text() { return &zar::keyText[0][0]; }

// Returns how many codes the key gave the program; the page keeps the browser from
// acting on such a key.
EMSCRIPTEN_KEEPALIVE int zar_web_key(int modifiers) {
    zar::keyText[0][63] = zar::keyText[1][63] = '\0';
    return zar::backend.Key(zar::keyText[0], zar::keyText[1], static_cast<unsigned>(modifiers));
}

EMSCRIPTEN_KEEPALIVE void zar_web_resized(int width, int height) { zar::backend.Resized(width, height); }

EMSCRIPTEN_KEEPALIVE const zar::WebFrame* zar_web_compose() { return &zar::backend.Compose(); }

EMSCRIPTEN_KEEPALIVE const zar::WebStatus* zar_web_status() { return &zar::backend.Status(); }

}
