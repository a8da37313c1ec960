/*
 * Keeps the sheet sizes and turns a user's text into a paper or a scale by trying each known value
 * in turn. The result is written only on a match, so after false the caller's variable is
 * unchanged.
 */
#include "paper/paper_options.h"

#include <algorithm>
#include <cctype>

namespace zar {
namespace {

// Indexed by the value of Paper, so the rows must follow the enum's order.
constexpr PaperSize Sizes[] = {
    {"A4", 210, 297},
    {"A3", 297, 420},
    {"Letter", 215.9, 279.4},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

PaperSize SizeOf(Paper paper) { return Sizes[static_cast<int>(paper)]; }

bool PaperNamed(std::string_view name, Paper& paper) {
    for (Paper p : {Paper::A4, Paper::A3, Paper::Letter}) {
        if (!SameIgnoringCase(name, SizeOf(p).name)) continue;
        paper = p;
        return true;
    }
    return false;
}

bool ScaleNamed(std::string_view text, int& scale) {
    for (int s : PaperScales) {
        if (text != ScaleText(s)) continue;
        scale = s;
        return true;
    }
    return false;
}

std::string ScaleText(int scale) { return "1:" + std::to_string(scale); }

}  // namespace zar
