#pragma once
// What a plan on paper is asked for: the sheet, which way it is turned, the scale and
// the file format.
#include <array>
#include <string>
#include <string_view>

namespace zar {

enum class Paper { A4, A3, Letter };
// Best: whichever way allows the larger scale.
enum class Orientation { Best, Portrait, Landscape };
enum class PaperFormat { Pdf, Svg };

struct PaperSize {
    std::string_view name;
    double widthMm, heightMm;  // standing upright
};
PaperSize SizeOf(Paper paper);
// The paper of a name as a user writes it ("A4", "a3", "letter"); false for no paper.
bool PaperNamed(std::string_view name, Paper& paper);

// The scales a plan is drawn at, from the largest (1:20) down; the number is N of 1:N.
inline constexpr std::array<int, 5> PaperScales = {20, 25, 50, 100, 200};
// "1:50" and the like, for one of PaperScales; false for anything else.
bool ScaleNamed(std::string_view text, int& scale);
std::string ScaleText(int scale);

struct PaperOptions {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Best;
    int scale = 0;  // 0: the largest at which the plan fits
};

}  // namespace zar
