/*
 * Opens and closes the screen through the installed backend and keeps the outcome of the last
 * opening. InitGraph stores a code and a text for GraphResult and GraphErrorText to hand out;
 * reading the code resets it, while the text stays until the next InitGraph.
 */
#include "platform/graph_init.h"

#include "gfx/graphics.h"
#include "platform/backend.h"

namespace zar {
namespace {

int result = GrOk;
std::string errorText;

}  // namespace

int InitGraph() {
    ResetGraphicsState();
    errorText.clear();
    // The backend may give its own reason in errorText. Only when it leaves the text empty does
    // the standard message stand in: code -3 alone gives "Device driver file not found".
    result = CurrentBackend().OpenGraphics(errorText);
    if (result == GrOk) ClearScreenMemory();
    else if (errorText.empty()) errorText = GraphErrorMsg(result);
    return result;
}

int GraphResult() {
    int r = result;
    result = GrOk;
    return r;
}

const std::string& GraphErrorText() { return errorText; }

std::string GraphErrorMsg(int code) {
    switch (code) {
        case 0: return "No error";
        case -1: return "(BGI) graphics not installed";
        case -2: return "Graphics hardware not detected";
        case -3: return "Device driver file not found";
        case -4: return "Invalid device driver file";
        case -5: return "Not enough memory to load driver";
        case -6: return "Out of memory in scan fill";
        case -7: return "Out of memory in flood fill";
        case -8: return "Font file not found";
        case -9: return "Not enough memory to load font";
        case -10: return "Invalid graphics mode for selected driver";
        case -11: return "Graphics error";
        case -12: return "Graphics I/O error";
        case -13: return "Invalid font file";
        case -14: return "Invalid font number";
        case -15: return "Invalid device number";
        case -18: return "Invalid version number";
        default: return "Graphics error (" + std::to_string(code) + ")";
    }
}

void CloseGraph() { CurrentBackend().CloseGraphics(); }

}  // namespace zar
