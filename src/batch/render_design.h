#pragma once
// zar-render: a design drawn without a window by the program's own code, as the PNG of
// the editor's screen or of the print view, as the PCX picture "Tisknout" writes, or
// as the plan on paper, a PDF or an SVG.

namespace zar {

// zar-render's whole run: 0 when the picture was written, 1 when the design cannot be
// read, its plan fits no scale asked for or the picture cannot be written (a line on
// standard error says why; no picture is left), 2 for a wrong command line.
int RenderMain(int argc, char** argv);

}  // namespace zar
