// What each `key` and `type` line puts into the keyboard buffer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard.h"
#include "script/headless_session.h"

namespace zar {
namespace {

TEST(ScriptKeys, DeliverTheirCodes) {
    struct Case { const char* line; std::vector<uint8_t> codes; };
    // Alt and function keys arrive as two codes, a 0 and then the key's scan code, so Alt+N is 0,
    // 49. Letters with accents arrive as their CP852 codes: č is 159, Ů 222 and ó 162.
    const Case cases[] = {
        {"key alt+n", {0, 49}}, {"key alt+a", {0, 30}}, {"key alt+z", {0, 44}}, {"key alt+q", {0, 16}},
        {"key f1", {0, 59}},    {"key f10", {0, 68}},   {"key f5", {0, 63}},
        {"key enter", {13}},    {"key esc", {27}},      {"key tab", {9}},
        {"key backspace", {8}}, {"key space", {32}},    {"key č", {159}},
        {"key x", {'x'}},       {"type Ůó", {222, 162}}, {"type a b", {'a', ' ', 'b'}},
        {"key code 200", {200}}, {"key code 0", {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        HeadlessSession session(c.line);
        // The first action is due at 400 ms, so the buffer is still empty. ReadKey below waits on
        // the virtual clock until it comes.
        EXPECT_FALSE(KeyPressed());
        std::vector<uint8_t> got;
        for (std::size_t i = 0; i < c.codes.size(); ++i) got.push_back(ReadKey());
        EXPECT_EQ(got, c.codes);
        // The first code is read at 400 and each further one costs a millisecond, so the two of
        // Alt+N end at 401.
        EXPECT_EQ(session.Now(), 400u + c.codes.size() - 1);  // read as soon as they arrived
        EXPECT_FALSE(KeyPressed());
    }
}

TEST(ScriptKeys, TypedTextArrivesAllAtOnceInOrder) {
    HeadlessSession session("type ab\nkey enter");
    Delay(400);
    ASSERT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(ReadKey(), 'b');
    // Enter is an action of its own, due 400 ms after the text.
    EXPECT_FALSE(KeyPressed());
    Delay(500);  // past the second action: nothing is lost, the order holds
    EXPECT_EQ(ReadKey(), 13);
}

TEST(ScriptKeys, KeysOfOneLongDelayStayInScriptOrder) {
    // All the actions fall inside the single Delay below, so the buffer alone must keep their
    // order, with the 0 and 59 of F1 side by side.
    HeadlessSession session("pace 1\nkey a\nkey f1\ntype xy\nkey esc\nwait 1000");
    Delay(500);
    std::vector<uint8_t> got;
    while (KeyPressed()) got.push_back(ReadKey());
    EXPECT_EQ(got, (std::vector<uint8_t>{'a', 0, 59, 'x', 'y', 27}));
}

}  // namespace
}  // namespace zar
