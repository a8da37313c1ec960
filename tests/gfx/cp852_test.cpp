// File names as the open dialog shows them: UTF-8 in code page 852 letters, "?" for
// what the code page lacks, and the plain ASCII of a name that is no UTF-8 at all.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"

namespace zar {
namespace {

TEST(Utf8ToCp852Shown, OneByteACharacterAndAQuestionMarkForWhatIsMissing) {
    const struct {
        const char* why;
        std::string name, shown;
    } cases[] = {
        {"ascii", "plan_2", "plan_2"},
        {"czech letters", "kuchyň Žluťoučký", std::string("kuchyň Žluťoučký"_cp)},
        {"other latin", "Grüße", std::string("Grüße"_cp)},
        {"letters the code page lacks", "日本€", "???"},
        {"a control character", "a\tb", "a?b"},
        {"empty", "", ""},
        // Not UTF-8: printable ASCII stays, every other byte is a "?", letters included.
        {"a stray byte", "plan\xFF", "plan?"},
        {"a valid letter beside a stray byte", "ň\xFF", "???"},
        {"a code page 852 name", std::string("Stůl"_cp), "St?l"},
        {"cut short", "ab\xC5", "ab?"},
        {"overlong", "\xC1\x81x", "??x"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"above the last code point", "\xF4\x90\x80\x80", "????"},
        {"control byte", std::string("\x01\x7F\xFF", 3), "???"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Utf8ToCp852Shown(c.name), c.shown);
    }
}

}  // namespace
}  // namespace zar
