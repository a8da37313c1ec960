/*
 * Finishes an SVG in two steps: the surface ids are renumbered, then one group holding all the
 * texts goes in before the closing tag. The order matters, because a plan's title containing
 * "surface12" would otherwise be renumbered along with cairo's ids.
 */
#include "paper/svg_text.h"

#include <charconv>
#include <map>
#include <string_view>

namespace zar {
namespace {

// Millimetres to a thousandth, without a locale's decimal comma.
std::string Number(double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 3).ptr;
    std::string s(text, end);
    while (s.back() == '0') s.pop_back();
    // Three decimals are always written, so the stripping of zeros stops at the point at the
    // latest: 12.500 becomes 12.5, and 100.000 becomes 100, not 1.
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0004 is rounded to "-0.000" and stripped to "-0".
    return s == "-0" ? "0" : s;
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

std::string TextElement(const TextRun& run) {
    std::string e = "<text x=\"" + Number(run.x) + "\" y=\"" + Number(run.y) + "\" font-size=\"" +
                    Number(run.style.size) + "\"";
    if (run.style.bold) e += " font-weight=\"bold\"";
    // Turns the text about its own starting point, so x and y mean the same as for level text.
    if (run.upward) e += " transform=\"rotate(-90 " + Number(run.x) + " " + Number(run.y) + ")\"";
    return e + ">" + Escaped(run.text) + "</text>\n";
}

// cairo names the surfaces it draws from by numbers it counts over the whole process;
// they are renumbered in the order the file first uses them.
std::string WithOwnSurfaceIds(const std::string& svg) {
    constexpr std::string_view prefix = "surface";
    std::map<std::string, int> renumbered;
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = svg.find(prefix, at)) != std::string::npos;) {
        std::size_t digits = found + prefix.size();
        std::size_t end = digits;
        while (end < svg.size() && svg[end] >= '0' && svg[end] <= '9') ++end;
        out.append(svg, at, digits - at);
        if (end > digits) {
            // An id seen before keeps its number and a new one gets the next, counted from 1:
            // surface7, surface9, surface7 become surface1, surface2, surface1. The word without
            // digits after it is copied as it stands.
            const auto [entry, added] =
                renumbered.try_emplace(svg.substr(digits, end - digits), static_cast<int>(renumbered.size()) + 1);
            out += std::to_string(entry->second);
        }
        at = end;
    }
    out.append(svg, at, std::string::npos);
    return out;
}

}  // namespace

std::string FinishedSvg(const std::string& cairoSvg, const std::vector<TextRun>& texts) {
    std::string svg = WithOwnSurfaceIds(cairoSvg);
    std::string elements = "<g font-family=\"DejaVu Sans\" fill=\"rgb(0%,0%,0%)\" xml:space=\"preserve\">\n";
    for (const TextRun& run : texts) elements += TextElement(run);
    elements += "</g>\n";
    const std::size_t end = svg.rfind("</svg>");
    svg.insert(end == std::string::npos ? svg.size() : end, elements);
    return svg;
}

}  // namespace zar
