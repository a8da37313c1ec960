#include "render/toolbar.h"

#include "model/design.h"
#include "model/scaling.h"
#include "platform/graphics.h"
#include "render/icons.h"
#include "render/plan.h"

namespace zar {

void DrawToolbar() {
    DrawIcon(Layout.MenuIconX, Layout.MenuIconY, IconMenu);
    DrawIcon(Layout.HelpIconX, Layout.HelpIconY, IconHelp);
    DrawIcon(Layout.MeasureIconX, Layout.MeasureIconY, IconMeasure);
}

void ClearDesign() {
    ClearDesignModel();
    ClearDevice();
    DrawToolbar();
}

void RedrawScreen() {
    ClearDevice();
    DrawToolbar();
    DrawPlan();
}

}  // namespace zar
