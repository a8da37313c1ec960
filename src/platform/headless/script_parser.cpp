// The script language of scripted runs: one action per line, scheduled one after
// another on the virtual clock.
//
// Comments: a `#` at the start of a line or after a blank starts a comment, on every
// line including `type` lines, so `type a#b` types "a#b" while `type ab  # note` types
// "ab". The character # itself is given as `key code 35`. Blanks are spaces and tabs;
// blanks at the end of a line (before a comment) are not part of a `type` text.
#include <algorithm>
#include <charconv>
#include <string>

#include "gfx/cp852.h"
#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

namespace zar {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view StripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    for (;;) {
        s = TrimLeft(s);
        if (s.empty()) return words;
        std::size_t n = 0;
        while (n < s.size() && !IsBlank(s[n])) ++n;
        words.push_back(s.substr(0, n));
        s.remove_prefix(n);
    }
}

template <typename T>
bool Number(std::string_view word, T& value, T min, T max) {
    T v{};
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc{} || end != word.data() + word.size() || v < min || v > max) return false;
    value = v;
    return true;
}

bool Button(std::string_view word, int& button) {
    if (word == "left") button = 0;
    else if (word == "right") button = 1;
    else return false;
    return true;
}

// The bytes of one `key` name; false when it is none.
bool KeyBytes(const std::vector<std::string_view>& w, std::vector<uint8_t>& bytes, std::string& why) {
    if (w.size() == 3 && w[1] == "code") {
        int code = 0;
        if (!Number(w[2], code, 0, 255)) { why = "code needs a number 0 to 255"; return false; }
        bytes = {static_cast<uint8_t>(code)};
        return true;
    }
    if (w.size() != 2) { why = "key needs one key name"; return false; }
    std::string_view name = w[1];
    static constexpr struct { std::string_view name; uint8_t code; } plain[] = {
        {"enter", 13}, {"esc", 27}, {"tab", 9}, {"backspace", 8}, {"space", 32}};
    for (auto& p : plain)
        if (name == p.name) { bytes = {p.code}; return true; }
    if (name.size() >= 2 && name[0] == 'f') {
        int n = 0;
        if (Number(name.substr(1), n, 1, 10) && name[1] != '0') {
            bytes = {0, static_cast<uint8_t>(ScanF1 + n - 1)};
            return true;
        }
    }
    if (name.size() == 5 && name.substr(0, 4) == "alt+" && name[4] >= 'a' && name[4] <= 'z') {
        bytes = {0, LetterScanCode(name[4])};
        return true;
    }
    std::size_t i = 0;
    char32_t cp = NextUtf8(name, i);
    int byte = UnicodeToCp852(cp);
    if (i == name.size() && byte >= 0) {
        bytes = {static_cast<uint8_t>(byte)};
        return true;
    }
    why = "unknown key name \"" + std::string(name) + "\"";
    return false;
}

bool TypeBytes(std::string_view text, std::vector<uint8_t>& bytes, std::string& why) {
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = NextUtf8(text, i);
        int byte = UnicodeToCp852(cp);
        if (byte < 0) { why = "a character of the text is not in code page 852"; return false; }
        bytes.push_back(static_cast<uint8_t>(byte));
    }
    if (bytes.empty()) { why = "type needs a text"; return false; }
    return true;
}

// Reads one line into an action (or a change of pace/wait). Returns false with `why`.
bool ParseLine(std::string_view raw, Script& s, int lineNo, std::string& why) {
    std::string_view line = TrimLeft(TrimRight(StripComment(raw)));
    auto w = Words(line);
    if (w.empty()) return true;
    std::string_view op = w[0];

    ScriptAction a;
    a.line = lineNo;
    if (op == "pace" || op == "wait") {
        long long ms = 0;
        if (w.size() != 2 || !Number(w[1], ms, 0LL, 1LL << 50)) { why = std::string(op) + " needs a number of ms"; return false; }
        if (op == "pace") {
            s.pace = static_cast<int>(std::min(ms, 1LL << 30));
        } else {
            s.cursor += static_cast<uint64_t>(ms);
            s.afterWait = true;
        }
        return true;
    }
    if (op == "end") {
        if (w.size() != 1) { why = "end takes nothing after it"; return false; }
        s.ended = true;
        return true;
    }
    if (op == "key") {
        a.kind = ScriptAction::Keys;
        if (!KeyBytes(w, a.keys, why)) return false;
    } else if (op == "type") {
        a.kind = ScriptAction::Keys;
        std::string_view text = TrimLeft(line.substr(op.size()));
        if (!TypeBytes(text, a.keys, why)) return false;
    } else if (op == "move" || op == "click") {
        bool click = op == "click";
        std::size_t n = click ? 4 : 3;
        if (w.size() != n || (click && !Button(w[1], a.button)) ||
            !Number(w[n - 2], a.x, -100000, 100000) || !Number(w[n - 1], a.y, -100000, 100000)) {
            why = click ? "click needs left or right and X Y" : "move needs X Y";
            return false;
        }
        a.kind = click ? ScriptAction::Click : ScriptAction::Move;
    } else if (op == "down" || op == "up") {
        if (w.size() != 2 || !Button(w[1], a.button)) { why = std::string(op) + " needs left or right"; return false; }
        a.kind = op == "down" ? ScriptAction::Down : ScriptAction::Up;
    } else if (op == "snap") {
        if (w.size() != 2) { why = "snap needs one name"; return false; }
        a.kind = ScriptAction::Snap;
        a.name = std::string(w[1]);
    } else {
        why = "unknown action \"" + std::string(op) + "\"";
        return false;
    }
    if (!s.afterWait) s.cursor += static_cast<uint64_t>(s.pace);
    s.afterWait = false;
    a.at = s.cursor;
    s.actions.push_back(std::move(a));
    return true;
}

}  // namespace

bool ContinueScript(std::string_view text, Script& script, std::string& error) {
    int lineNo = 0;
    script.ended = false;
    while (!text.empty() && !script.ended) {
        ++lineNo;
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        std::string why;
        if (!ParseLine(line, script, lineNo, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
    }
    // An end line only cuts the script short; as after any last line, the run goes on
    // for one more pace, so that what the last actions started can finish.
    script.endAt = script.cursor + static_cast<uint64_t>(script.pace);
    return true;
}

bool ParseScript(std::string_view text, Script& script, std::string& error, uint64_t start) {
    script = Script{};
    script.cursor = start;
    return ContinueScript(text, script, error);
}

}  // namespace zar
