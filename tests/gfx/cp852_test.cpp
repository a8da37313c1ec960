// Code page 852: the bytes of the Czech letters, and file names as the open dialog shows
// them: UTF-8 in code page 852 letters, "?" for what the code page lacks, and the plain
// ASCII of a name that is no UTF-8 at all.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"

namespace zar {
namespace {

// Every letter of Czech with its byte in code page 852, so that a wrong entry of the
// table shows whichever way a text goes through it.
const struct {
    const char* letter;
    uint8_t byte;
} CzechLetters[] = {
    {"á", 0xA0}, {"č", 0x9F}, {"ď", 0xD4}, {"é", 0x82}, {"ě", 0xD8}, {"í", 0xA1}, {"ň", 0xE5}, {"ó", 0xA2},
    {"ř", 0xFD}, {"š", 0xE7}, {"ť", 0x9C}, {"ú", 0xA3}, {"ů", 0x85}, {"ý", 0xEC}, {"ž", 0xA7},
    {"Á", 0xB5}, {"Č", 0xAC}, {"Ď", 0xD2}, {"É", 0x90}, {"Ě", 0xB7}, {"Í", 0xD6}, {"Ň", 0xD5}, {"Ó", 0xE0},
    {"Ř", 0xFC}, {"Š", 0xE6}, {"Ť", 0x9B}, {"Ú", 0xE9}, {"Ů", 0xDE}, {"Ý", 0xED}, {"Ž", 0xA6},
};

TEST(Cp852, EveryCzechLetterHasItsByteBothWays) {
    for (const auto& c : CzechLetters) {
        SCOPED_TRACE(c.letter);
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Utf8ToCp852(c.letter), byte);
        EXPECT_EQ(Utf8ToCp852Shown(c.letter), byte);
        EXPECT_EQ(Cp852ToUtf8(byte), c.letter);
    }
}

// The program's own texts are converted at compile time, by the same table.
TEST(Cp852, ProgramTextsHoldTheBytesOfTheirLetters) {
    EXPECT_EQ("Příliš žluťoučký kůň úpěl ďábelské ódy"_cp,
              "P\xFD\xA1li\xE7 \xA7lu\x9Cou\x9Fk\xEC k\x85\xE5 \xA3p\xD8l \xD4\xA0" "belsk\x82 \xA2" "dy");
    EXPECT_EQ("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"_cp, "\xB5\xAC\xD2\x90\xB7\xD6\xD5\xE0\xFC\xE6\x9B\xE9\xDE\xED\xA6");
}

TEST(Utf8ToCp852Shown, OneByteACharacterAndAQuestionMarkForWhatIsMissing) {
    const struct {
        const char* why;
        std::string name, shown;
    } cases[] = {
        {"ascii", "plan_2", "plan_2"},
        {"czech letters", "kuchyň Žluťoučký", "kuchy\xE5 \xA6lu\x9Cou\x9Fk\xEC"},
        {"other latin", "Grüße", "Gr\x81\xE1" "e"},
        {"letters the code page lacks", "日本€", "???"},
        {"a control character", "a\tb", "a?b"},
        {"empty", "", ""},
        // Not UTF-8: printable ASCII stays, every other byte is a "?", letters included.
        {"a stray byte", "plan\xFF", "plan?"},
        {"a valid letter beside a stray byte", "ň\xFF", "???"},
        {"a code page 852 name", "St\x85l", "St?l"},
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
