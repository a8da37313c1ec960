#pragma once

namespace zar {

// The editor's main loop: every 150 ms the keyboard, then the left and right buttons.
// Never returns; the program ends inside the quit command.
[[noreturn]] void EventLoop();

}  // namespace zar
