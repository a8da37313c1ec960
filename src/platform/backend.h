#pragma once
// The seam between the program and the machine it runs on. Two backends implement it:
// a real SDL window and a scripted headless run with a virtual clock. Nothing outside
// src/platform/ sees either; the program reaches them through the graphics, mouse,
// keyboard and time services.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_entry.h"

namespace zar {

// Thrown by a backend to end the program's run from deep inside it (the headless
// backend's way of stopping; the window backend ends the process instead).
struct RunEnded {
    int exitCode;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Whether a mouse is there at all (the mouse driver's reset).
    virtual bool MousePresent() = 0;
    // Opens the screen. Returns 0 or a negative graphics result code and fills error.
    virtual int OpenGraphics(std::string& error) = 0;
    virtual void CloseGraphics() = 0;

    // One poll of the input: takes what has arrived into the mouse driver and the key
    // buffer, and answers at once. Only when the program has polled a whole idle run
    // (platform/idle_run.h) with nothing arriving and no Delay in between is no clock of
    // its own running: then the poll shows what has been drawn and sleeps until input
    // arrives, so that a loop polling without a pause costs nothing while the user does
    // nothing. A backend without a real clock never sleeps (the headless one counts 1 ms
    // a poll).
    virtual void Poll() = 0;
    // Waits ms milliseconds from now, a deadline that input does not move: what arrives
    // meanwhile is taken in and shown (the pointer's arrow too) without waiting for the
    // end. A Delay begins a new idle run. A backend that presents at the display's
    // refresh may return at once from a delay whose picture could not be shown before
    // it ends, and sleep it with the next one (platform/owed_delay.h).
    virtual void Delay(int ms) = 0;
    // The pause before a turn of a loop that acts only on input waiting for it (keys,
    // presses of the left and right buttons, the close request) and does nothing
    // without: DelayTurn of platform/keyboard.h. Waits like Delay; a backend with a real
    // clock may go on waiting, whole turns of ms at a time, while nothing has arrived
    // since the last turn began and nothing waits, and return at the end of the turn in
    // which input arrives, as if the loop had turned all along.
    virtual void DelayTurn(int ms) { Delay(ms); }
    // Milliseconds since the program started (virtual under the headless backend).
    virtual uint64_t NowMs() = 0;

    // The program moved the pointer (the driver's state is already updated).
    virtual void WarpPointer(int x, int y) = 0;
    // The driver's cursor was switched on or off.
    virtual void CursorVisibilityChanged(bool visible) = 0;

    // The title of the window or the page, UTF-8; one given before the screen is opened
    // is the title it opens with.
    virtual void ShowTitle(const std::string& utf8) { (void)utf8; }

    // The size of the largest block that could be allocated for screen-save buffers.
    virtual std::size_t LargestFreeBlock() = 0;

    // What the program takes as typed text changed (platform/text_entry.h).
    virtual void TextEntryChanged(TextEntry entry) { (void)entry; }

    // Ends the program with the exit code; standard output is flushed first.
    [[noreturn]] virtual void Exit(int code) = 0;
};

Backend& CurrentBackend();
void SetBackend(Backend* backend);

// Notes which platform service the program called last, for the script runner's
// wall-clock guard.
void NoteCall(const char* what);
const char* LastCall();

[[noreturn]] void ExitProgram(int code);
// The window's (or the page's) title, UTF-8.
void SetTitle(const std::string& utf8);

// The platform's part of a program reset: the mouse driver, the key buffer, a close
// request, the text taken and the graphics result. The installed backend stays.
void ResetPlatform();

}  // namespace zar
