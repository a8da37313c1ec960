#include "fuzz/random_session.h"

#include <algorithm>
#include <array>
#include <random>

#include "gfx/screen_extents.h"
#include "model/design.h"
#include "model/scaling.h"
#include "render/toolbar.h"

namespace zar::fuzz {
namespace {

// The screen place of the room the session last asked for, as the program fits it;
// an approximation once the session has opened another design, which is as good.
struct RoomPlace {
    long left = 120, top = 80, width = 400, height = 300;
};

class Maker {
public:
    explicit Maker(uint32_t seed) : random_(seed) {}

    RandomSession Make() {
        RandomSession session;
        if (Chance(90)) session.programArgs = {"-n"};
        else Line("wait " + Num(Pick(200, 1500)));  // the about box, if it is shown
        // Mostly slow enough for the event loop to take each action in its own turns.
        Line("pace " + Num(Chance(85) ? Pick(150, 450) : Pick(20, 150)));
        if (Chance(85)) NewRoom();
        const int actions = static_cast<int>(Pick(20, 120));
        for (int i = 0; i < actions; ++i) Action();
        if (Chance(70)) {
            // Out of whatever box, mode or help page is open, then the quit question.
            for (int i = 0; i < 3; ++i) Line("wait 300\nkey esc\nwait 300\nclick left 530 460");
            Line("wait 300\nkey alt+k\nwait 300");
            Line(Chance(80) ? "key enter" : "key esc");
        }
        session.script = std::move(script_);
        return session;
    }

private:
    std::mt19937 random_;
    std::string script_;
    RoomPlace room_;
    std::vector<std::pair<long, long>> placed_;  // where new pieces and openings were asked for

    // A place where something was put, or anywhere on the floor.
    std::pair<long, long> Something() {
        if (!placed_.empty() && Chance(70)) {
            auto [x, y] = placed_[static_cast<std::size_t>(Pick(0, static_cast<long>(placed_.size()) - 1))];
            return {x + Pick(-3, 12), y + Pick(-3, 12)};
        }
        return {FloorX(), FloorY()};
    }

    long Pick(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    static std::string Num(long n) { return std::to_string(n); }
    void Line(const std::string& line) { script_ += line + "\n"; }
    void Key(const std::string& name) { Line("key " + name); }
    void Wait() { Line("wait " + Num(Pick(0, 700))); }
    // Time for a dialog to take what was typed: it reads a key per blink of its caret.
    void Settle() { Line("wait " + Num(Chance(85) ? Pick(1500, 3500) : Pick(0, 1500))); }
    void Click(const char* button, long x, long y) { Line(std::string("click ") + button + " " + Num(x) + " " + Num(y)); }

    // A size as typed into a dialog: mostly sensible, sometimes at or past the limits,
    // sometimes no number at all.
    std::string Size() {
        switch (Pick(0, 11)) {
            case 0: return Num(Pick(0, 5));
            case 1: return Num(Pick(60000, 99999));
            case 2: return Chance(50) ? "" : "x1";
            case 3: return Num(Pick(1, 65535));
            default: return Num(Pick(150, 1200));
        }
    }

    std::string Name() {
        static const std::array<const char*, 10> names = {"a", "b", "plan", "Kuchyň", "ložnice", "a.b", "x y",
                                                          "12345678", "abcdefghijkl", "ž"};
        return names[static_cast<std::size_t>(Pick(0, names.size() - 1))];
    }

    long X() { return Pick(0, 639); }
    long Y() { return Pick(0, 479); }
    long FloorX() { return room_.left + Pick(0, std::max(0L, room_.width - 1)); }
    long FloorY() { return room_.top + Pick(0, std::max(0L, room_.height - 1)); }

    void NewRoom() {
        Key("alt+n");
        if (Chance(30)) Key("enter");  // the question when a room exists
        const std::string w = Size(), h = Size();
        if (!w.empty()) Line("type " + w);
        Key("tab");
        if (!h.empty()) Line("type " + h);
        Key(Chance(90) ? "enter" : "esc");
        Settle();
        // The size fields take four digits and drop the rest.
        const long cw = std::atol(w.substr(0, 4).c_str()), ch = std::atol(h.substr(0, 4).c_str());
        if (cw > 0 && ch > 0 && cw <= 65535 && ch <= 65535 && std::max(cw, ch) <= 100 * std::min(cw, ch)) {
            ResetModel();
            SetScreenExtents(639, 479);
            SetUpRoom(static_cast<uint16_t>(cw), static_cast<uint16_t>(ch));
            const Room& r = TheDesign.room;
            room_ = {r.Left, r.Top, r.WidthPx, r.HeightPx};
            ResetModel();
            placed_.clear();
            if (Chance(10)) Key("enter");
        } else if (Chance(90)) {
            Key("enter");  // the refusal's box
        }
    }

    // A dialog answered with two sizes, or left.
    void TwoSizes() {
        Wait();
        Line("type " + Num(Pick(5, 300)));
        Key("tab");
        Line("type " + Num(Pick(5, 300)));
        Key(Chance(85) ? "enter" : "esc");
        Settle();
        if (Chance(40)) Key("enter");
    }

    // A context menu where something may be, and one of its entries.
    // The first entry (a new piece, door or window) most often.
    void ContextMenu(long x, long y) {
        Click("right", x, y);
        Wait();
        const long mx = std::min(x, 639L - 150), my = std::min(y, 479L - 210);
        const long entry = Chance(40) ? 0 : Pick(0, 6);
        if (entry == 0) placed_.emplace_back(x, y);
        Click("left", mx + 30, my + 13 + 20 * entry);
        if (Chance(60)) TwoSizes();
        else if (Chance(50)) {
            Line("type " + Name());
            Settle();
        }
        if (Chance(50)) Key(Chance(50) ? "enter" : "esc");
    }

    // A point in one of the wall bands around the room.
    std::pair<long, long> WallPoint() {
        const long band = 8;
        switch (Pick(0, 3)) {
            case 0: return {FloorX(), room_.top - Pick(1, band)};
            case 1: return {FloorX(), room_.top + room_.height + Pick(0, band - 1)};
            case 2: return {room_.left - Pick(1, band), FloorY()};
            default: return {room_.left + room_.width + Pick(0, band - 1), FloorY()};
        }
    }

    void Drag() {
        auto [x, y] = Something();
        Line("move " + Num(x) + " " + Num(y));
        Line(Chance(80) ? "down left" : "down right");
        for (int i = Pick(1, 6); i > 0; --i) {
            x += Pick(-60, 60);
            y += Pick(-60, 60);
            Line("move " + Num(x) + " " + Num(y));
            if (Chance(15)) Key(Chance(50) ? "space" : "esc");
        }
        Line(Chance(90) ? "up left" : "up right");
        Wait();
    }

    void Keys() {
        static const std::array<const char*, 28> keys = {
            "enter", "esc",   "tab",   "backspace", "space", "f1",    "f2",    "f5",    "f10",   "alt+a",
            "alt+n", "alt+o", "alt+u", "alt+j",     "alt+t", "alt+m", "alt+k", "alt+x", "code 0", "code 26",
            "code 25", "code 224", "a", "1", "ž", "code 255", "code 13", "code 8"};
        for (int i = Pick(1, 4); i > 0; --i) {
            const std::string key = keys[static_cast<std::size_t>(Pick(0, keys.size() - 1))];
            Key(key);
            if (key == "f1" && Chance(80)) LeaveHelp();
        }
    }

    // The help page goes only by its button.
    void LeaveHelp() {
        Wait();
        Click("left", 530, 460);
    }

    void Action() {
        switch (Pick(0, 19)) {
            case 0: NewRoom(); break;
            case 1:
            case 2: {
                auto [x, y] = Something();
                ContextMenu(x, y);  // a new piece, or a piece's menu
                break;
            }
            case 3:
            case 4: {
                auto [x, y] = WallPoint();
                ContextMenu(x, y);  // a door or a window, or an opening's menu
                break;
            }
            case 5:
            case 6: Drag(); break;
            case 7: Keys(); break;
            case 8:  // save as, maybe over a file that exists
                Key("alt+j");
                Wait();
                Line("type " + Name());
                Key("enter");
                Settle();
                if (Chance(50)) Key(Chance(70) ? "enter" : "esc");
                break;
            case 9: Key("alt+u"); Wait(); if (Chance(30)) Key("enter"); break;
            case 10:  // open: a file of the list, or none
                Key("alt+o");
                Wait();
                if (Chance(60)) Click("left", Pick(200, 440), Pick(150, 350));
                if (Chance(40)) Key(Chance(50) ? "tab" : "code 0");
                Key(Chance(75) ? "enter" : "esc");
                Wait();
                if (Chance(50)) Key("enter");
                break;
            case 11:  // the print view and the picture
                Key("alt+t");
                Wait();
                Key(Chance(70) ? "enter" : "esc");
                Wait();
                if (Chance(60)) Key("enter");
                break;
            case 12:  // help from the key or the icon
                if (Chance(50)) Key("f1");
                else Click("left", Toolbar().HelpIconX + 8, Toolbar().HelpIconY + 8);
                if (Chance(85)) LeaveHelp();
                else Click("left", X(), Y());
                break;
            case 13:  // measuring
                if (Chance(50)) Key("alt+m");
                else Click("left", Toolbar().MeasureIconX + 8, Toolbar().MeasureIconY + 8);
                for (int i = Pick(1, 3); i > 0; --i) Click("left", FloorX(), FloorY());
                if (Chance(50)) Line("move " + Num(X()) + " " + Num(Y()));
                Wait();
                if (Chance(40)) Key("esc");
                break;
            case 14:  // the main menu, from the key or the icon
                if (Chance(50)) Key("f10");
                else Click("left", Toolbar().MenuIconX + 8, Toolbar().MenuIconY + 8);
                Wait();
                Click("left", Pick(440, 630), Pick(250, 470));
                Wait();
                if (Chance(50)) Key(Chance(50) ? "enter" : "esc");
                break;
            case 15: Line("type " + Name()); break;
            case 16: Key(Chance(50) ? "code 26" : "code 25"); break;  // undo, redo
            case 17: Click(Chance(70) ? "left" : "right", X(), Y()); break;
            case 18: Line("move " + Num(X()) + " " + Num(Y())); break;
            default: Line("wait " + Num(Pick(0, 3000))); break;
        }
    }
};

}  // namespace

RandomSession MakeRandomSession(uint32_t seed) { return Maker(seed).Make(); }

}  // namespace zar::fuzz
