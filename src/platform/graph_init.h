#pragma once
// Opening and closing the screen through the current backend, with the graphics
// library's result codes and their standard texts.
#include <string>

namespace zar {

// Result codes of graphics initialisation; 0 is success.
inline constexpr int GrOk = 0;
inline constexpr int GrNotDetected = -2;
inline constexpr int GrFileNotFound = -3;

// Opens the screen through the current backend. Returns GrOk or a negative code;
// GraphResult then reports it and GraphErrorText says why.
int InitGraph();
// The last result, which reading resets to GrOk.
int GraphResult();
std::string GraphErrorMsg(int code);
const std::string& GraphErrorText();
void CloseGraph();

}  // namespace zar
