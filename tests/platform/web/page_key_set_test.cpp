// The page leaves to the browser every key the program does not act on: each such key,
// pressed in the program as the page runs it (no plan on paper), changes nothing, and
// each Alt and function key the page keeps does something.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "render/help_page.h"
#include "editor/paper_command.h"
#include "editor/run_helpers.h"
#include "platform/web/web_keys.h"

namespace zar {
namespace {

using namespace zar::test;

const std::string RoomWithAPiece =
    "key alt+n\ntype 500\nkey tab\ntype 400\nkey enter\nwait 1500\n"
    "click right 300 200\nclick left 330 210\ntype 120\nkey tab\ntype 60\nkey enter\nwait 1500\n";

// The script's name of a kept key ("alt+n", "f10"), or "" for the others.
std::string ScriptName(const PageKey& k) {
    if (k.kind == PageKey::Function) return "f" + std::to_string(k.value);
    if (k.kind == PageKey::Alt) return std::string("alt+") + static_cast<char>(k.value);
    return "";
}

bool Kept(const std::string& scriptName) {
    for (const PageKey& k : KeptKeys())
        if (ScriptName(k) == scriptName) return true;
    return false;
}

// The loop as the page runs it, where Alt+P has nothing to write.
ProgramRun RunAsThePage(const std::string& script) {
    PaperExportAs page({});
    return RunLoop(script, true);
}

TEST(PageKeySet, EveryAltAndFunctionKeyLeftToTheBrowserDoesNothing) {
    std::string pressed;
    for (char c = 'a'; c <= 'z'; ++c)
        if (!Kept(std::string("alt+") + c)) pressed += std::string("key alt+") + c + "\nwait 600\n";
    for (int f = 1; f <= 10; ++f)
        if (!Kept("f" + std::to_string(f))) pressed += "key f" + std::to_string(f) + "\nwait 600\n";
    // And in the quit question, which answers Alt+A and Alt+N only.
    auto run = RunAsThePage(RoomWithAPiece + "snap before\n" + pressed + "snap after\nkey alt+k\nwait 600\n" +
                            "snap asked\n" + pressed + "snap still-asked\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(SameScreen(run.Shot("before"), run.Shot("after")));
    EXPECT_FALSE(SameScreen(run.Shot("after"), run.Shot("asked")));
    EXPECT_TRUE(SameScreen(run.Shot("asked"), run.Shot("still-asked")));
}

// The legend beside the page's canvas names only keys the page keeps, and every command
// key it keeps but the question's Alt+A.
TEST(PageKeySet, TheHelpLegendNamesTheCommandKeysThePageKeeps) {
    std::string legendKeys;
    for (const HelpLegendLine& line : HelpLegend()) legendKeys += std::string(line.keys) + ", ";
    for (const PageKey& k : KeptKeys()) {
        const std::string name = k.name;
        if (k.kind == PageKey::Typed || name == "Alt+A") continue;
        EXPECT_NE(legendKeys.find(name + ","), std::string::npos) << name;
    }
    for (const HelpLegendLine& line : HelpLegend()) {
        const std::string keys(line.keys);
        for (std::size_t at = 0; at < keys.size();) {
            std::size_t end = keys.find(", ", at);
            if (end == std::string::npos) end = keys.size();
            const std::string name = keys.substr(at, end - at);
            at = end + 2;
            if (name.find(' ') != std::string::npos) continue;  // a mouse action
            bool kept = false;
            for (const PageKey& k : KeptKeys()) kept = kept || name == k.name;
            EXPECT_TRUE(kept) << name;
        }
    }
}

}  // namespace

void PrintTo(const PageKey& k, std::ostream* os) { *os << k.name; }

namespace {

class KeptKey : public testing::TestWithParam<PageKey> {};

TEST_P(KeptKey, DoesSomething) {
    const std::string name = ScriptName(GetParam());
    // Alt+A answers the quit question; the others act in the editor.
    const std::string before = name == "alt+a" ? "key alt+k\nwait 600\n" : "";
    auto run = RunAsThePage(RoomWithAPiece + before + "snap before\nkey " + name + "\nwait 1000\nsnap after\n");
    if (name == "alt+a") {
        EXPECT_EQ(run.exitCode, 0);
    } else {
        EXPECT_FALSE(SameScreen(run.Shot("before"), run.Shot("after")));
    }
}

std::vector<PageKey> AltAndFunctionKeys() {
    std::vector<PageKey> keys;
    for (const PageKey& k : KeptKeys())
        if (!ScriptName(k).empty()) keys.push_back(k);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Page, KeptKey, testing::ValuesIn(AltAndFunctionKeys()),
                         [](const testing::TestParamInfo<PageKey>& info) {
                             std::string n;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                             return n;
                         });

}  // namespace
}  // namespace zar
