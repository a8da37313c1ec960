// Reading scripts: what each line schedules, and when.
#include <gtest/gtest.h>

#include <vector>

#include "script/headless_session.h"

namespace zar {
namespace {

// A parse error fails the test but does not stop it; the caller goes on with whatever the script
// holds, so callers that index the actions check their number first.
Script Parse(const std::string& text) {
    Script script;
    std::string error;
    EXPECT_TRUE(ParseScript(text, script, error)) << error;
    return script;
}

std::vector<uint64_t> Times(const Script& s) {
    std::vector<uint64_t> at;
    for (const auto& a : s.actions) at.push_back(a.at);
    return at;
}

// The default pace is 400 ms, and an action comes one pace after the one before. A wait replaces
// that pace for the next action and consecutive waits add up: a key at 400, then waits of 30 and
// 20, puts the snapshot at 450. The end is always a full pace after the last action or wait, so a
// lone wait of 1000 ends at 1400.
TEST(ScriptSchedule, PaceWaitAndEnd) {
    struct Case { const char* text; std::vector<uint64_t> at; uint64_t endAt; };
    const Case cases[] = {
        {"", {}, 400},
        {"key a\nkey b", {400, 800}, 1200},
        {"pace 100\nkey a\nwait 50\nkey b\nkey c", {100, 150, 250}, 350},
        {"key a\nwait 30\nwait 20\nsnap x\npace 10", {400, 450}, 460},
        {"wait 1000\nend", {}, 1400},
        {"key a\nend\nkey b", {400}, 800},
        {"click left 1 2\nmove 3 4\ndown right\nup right\nsnap s\ntype ab", {400, 800, 1200, 1600, 2000, 2400}, 2800},
        {"# only a comment\n\n   \n\tkey a   # and one more\r\n", {400}, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Script s = Parse(c.text);
        EXPECT_EQ(Times(s), c.at);
        EXPECT_EQ(s.endAt, c.endAt);
    }
}

TEST(ScriptSchedule, StartsFromTheGivenTime) {
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("key a", script, error, 1000));
    EXPECT_EQ(Times(script), std::vector<uint64_t>{1400});
    // Continuing counts from the last action at 1400, not from the old end at 1800, so a pace of
    // 10 puts the key at 1410 and moves the end to 1420.
    ASSERT_TRUE(ContinueScript("pace 10\nkey b", script, error));
    EXPECT_EQ(Times(script), (std::vector<uint64_t>{1400, 1410}));
    EXPECT_EQ(script.endAt, 1420u);
}

TEST(ScriptActions, KindsAndArguments) {
    // Left is button 0 and right is 1. The move leaves the screen on purpose: the parser keeps
    // such coordinates as written.
    Script s = Parse("click right 10 20\nmove -5 900\ndown left\nup right\nsnap door");
    ASSERT_EQ(s.actions.size(), 5u);
    EXPECT_EQ(s.actions[0].kind, ScriptAction::Click);
    EXPECT_EQ(s.actions[0].button, 1);
    EXPECT_EQ(s.actions[0].x, 10);
    EXPECT_EQ(s.actions[0].y, 20);
    EXPECT_EQ(s.actions[1].kind, ScriptAction::Move);
    EXPECT_EQ(s.actions[1].x, -5);
    EXPECT_EQ(s.actions[1].y, 900);
    EXPECT_EQ(s.actions[2].kind, ScriptAction::Down);
    EXPECT_EQ(s.actions[2].button, 0);
    EXPECT_EQ(s.actions[3].kind, ScriptAction::Up);
    EXPECT_EQ(s.actions[3].button, 1);
    EXPECT_EQ(s.actions[4].kind, ScriptAction::Snap);
    EXPECT_EQ(s.actions[4].name, "door");
    EXPECT_EQ(s.actions[4].line, 5);
}

// A # opens a comment only after a space, so a#b is typed whole. Spaces around the text are
// dropped, those inside it kept. Accented letters become one CP852 byte each: Ů is 222 and ó is
// 162.
TEST(ScriptActions, TypeTakesTheRestOfTheLineUpToAComment) {
    struct Case { const char* line; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"type 500", {'5', '0', '0'}},
        {"type a b", {'a', ' ', 'b'}},
        {"type ab   # a note", {'a', 'b'}},
        {"type a#b", {'a', '#', 'b'}},
        {"type   Ůó", {222, 162}},
        {"key code 35", {'#'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Script s = Parse(c.line);
        ASSERT_EQ(s.actions.size(), 1u);
        EXPECT_EQ(s.actions[0].kind, ScriptAction::Keys);
        EXPECT_EQ(s.actions[0].keys, c.bytes);
    }
}

TEST(ScriptErrors, NameTheLine) {
    struct Case { const char* text; const char* where; };
    const Case cases[] = {
        {"key enter\nbogus", "line 2:"},
        {"key", "line 1:"},
        {"key fx", "line 1:"},
        {"key f11", "line 1:"},
        {"key f0", "line 1:"},
        {"key alt+1", "line 1:"},
        {"key code 256", "line 1:"},
        {"key code", "line 1:"},
        {"key enter esc", "line 1:"},
        {"key ☃", "line 1:"},
        {"\n\ntype", "line 3:"},
        {"type ☃", "line 1:"},
        {"move 1", "line 1:"},
        {"move a b", "line 1:"},
        {"click middle 1 2", "line 1:"},
        {"click left 1", "line 1:"},
        {"down", "line 1:"},
        {"up both", "line 1:"},
        {"wait -1", "line 1:"},
        {"wait 10 20", "line 1:"},
        {"pace x", "line 1:"},
        {"snap", "line 1:"},
        {"snap a b", "line 1:"},
        {"end now", "line 1:"},
        {"key a\n# fine\nkeys a", "line 3:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Script script;
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, script, error));
        // Checks the start of the message alone, so its wording may change but the line number
        // must come first.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace zar
