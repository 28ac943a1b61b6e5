#include "insight/TextbookMomentum.h"

#include "model/ProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluvix {
namespace {

// Half the integral of the squared water depth across the section, against
// the first moment of area of each shape written out.
TEST(TextbookMomentum, PressureMomentOfEachBed) {
    ProjectData Rect;
    Rect.Shape = ChannelShape::Rectangular;
    Rect.MainWidth = 4, Rect.MainElev = 10;
    Rect.LeftWidth = 6, Rect.LeftElev = 12;
    ProjectData Trap = Rect;
    Trap.Shape = ChannelShape::Trapezoidal;
    Trap.LeftWidth = 0;
    Trap.LeftSideSlope = 1.5, Trap.RightSideSlope = 2;
    ProjectData Vee;
    Vee.Shape = ChannelShape::UserDefined;
    Vee.PointCount = 3;
    Vee.Station[1] = 0, Vee.Station[2] = 10, Vee.Station[3] = 30;
    Vee.Elevation[1] = 5, Vee.Elevation[2] = 0, Vee.Elevation[3] = 4;
    struct Case {
        const char* Name;
        const ProjectData& Project;
        double Surface, Expected;
    };
    const Case Cases[] = {
        {"rectangle below its overbank", Rect, 11.5, 4 * 1.5 * 1.5 / 2},
        {"rectangle over its overbank", Rect, 13, 4 * 3 * 3 / 2.0 + 6 * 1 * 1 / 2.0},
        {"trapezoid", Trap, 12, 4 * 2 * 2 / 2.0 + (1.5 + 2) * 8 / 6},
        // Water 3 m deep over a V: the left side wet over 6 m, the right over 15 m.
        {"user V", Vee, 3, (6 + 15) * 9 / 6.0},
        // The right end point stands below the water: the bed ends there.
        {"user V over its right end", Vee, 4.5,
         9 * 4.5 * 4.5 / 6 + 20 * (4.5 * 4.5 + 4.5 * 0.5 + 0.25) / 6},
    };
    for (const Case& C : Cases) {
        EXPECT_NEAR(PressureMoment(SectionBed(C.Project, C.Surface), C.Surface), C.Expected, 1e-12)
            << C.Name;
    }
}

} // namespace
} // namespace fluvix
