#include "render/toolbar.h"

#include "gfx/graphics.h"
#include "model/design.h"
#include "model/scaling.h"
#include "render/icons.h"
#include "render/plan.h"

namespace zar {

void DrawToolbar() {
    DrawIcon(Layout.MenuIconX, Layout.MenuIconY, IconMenu);
    DrawIcon(Layout.HelpIconX, Layout.HelpIconY, IconHelp);
    DrawIcon(Layout.MeasureIconX, Layout.MeasureIconY, IconMeasure);
}

void RedrawScreen() {
    ClearDevice();
    DrawToolbar();
    DrawPlan();
}

}  // namespace zar
