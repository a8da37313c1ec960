// The working screen as kept: every furniture state, doors on every wall, windows, the
// toolbar.
#include <gtest/gtest.h>

#include <string>

#include "gfx/cp852.h"
#include "model/design.h"
#include "render/fixtures.h"
#include "render/plan.h"
#include "render/toolbar.h"
#include "support/reference_image.h"

namespace zar {
namespace {

using namespace zar::test;

int LaidOut(uint16_t x, uint16_t y, uint16_t wcm, uint16_t hcm, uint8_t hold, std::string_view name) {
    int k = AddPiece(x, y, wcm, hcm, static_cast<uint8_t>(hold * 10), name);
    PlanItem& p = TheDesign.furniture[k];
    p.StateCode = static_cast<uint8_t>(hold * 10 + LabelModeFor(p));
    return k;
}

TEST(PlanPicture, WorkingScreenAsKept) {
    FreshScreen();
    MakeRoom(500, 400);
    LaidOut(180, 180, 160, 90, 0, "Postel"_cp);               // normal, name shown
    LaidOut(330, 290, 120, 60, 1, "Stůl"_cp);                 // lifted
    LaidOut(300, 150, 70, 50, 2, "Křeslo"_cp);                // locked
    LaidOut(420, 220, 110, 40, 3, "Skříň"_cp);                // lifted and locked
    AddPiece(140, 330, 30, 30, 0, "Objekt 5");                // never named: number only
    AddDoor(Half::TopLeft, 90, 50, 1);
    AddDoor(Half::LeftLower, 80, 40, 2);
    AddDoor(Half::RightUpper, 80, 60, 1);
    AddDoor(Half::BottomRight, 90, 40, 2);
    AddDoor(Half::TopRight, 70, 100, 0);                      // closed
    AddWindow(Half::BottomLeft, 120, 150);
    AddWindow(Half::LeftUpper, 100, 60);
    RedrawScreen();
    EXPECT_TRUE(MatchesReference("render/plan"));
}

}  // namespace
}  // namespace zar
