// zar-render: a design drawn to a PNG or PCX picture, or to a PDF or SVG plan on
// paper, without a window.
#include "batch/render_design.h"

int main(int argc, char** argv) { return zar::RenderMain(argc, argv); }
