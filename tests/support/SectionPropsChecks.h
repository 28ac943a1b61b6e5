#pragma once

#include "model/SectionProps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace fluvix::test {

// Expects the nine values of Got within RelTol (relative to the larger of 1
// and the wanted value) of Want; Label names the case in a failure.
inline void ExpectPropsNear(const SectionProps& Got, const SectionProps& Want, double RelTol,
                            const std::string& Label) {
    const auto Near = [&](double G, double Wt, const char* Field) {
        EXPECT_NEAR(G, Wt, RelTol * std::max(1.0, std::fabs(Wt))) << Label << " " << Field;
    };
    Near(Got.MainArea, Want.MainArea, "MainArea");
    Near(Got.MainPerim, Want.MainPerim, "MainPerim");
    Near(Got.MainTop, Want.MainTop, "MainTop");
    Near(Got.LeftArea, Want.LeftArea, "LeftArea");
    Near(Got.LeftPerim, Want.LeftPerim, "LeftPerim");
    Near(Got.LeftTop, Want.LeftTop, "LeftTop");
    Near(Got.RightArea, Want.RightArea, "RightArea");
    Near(Got.RightPerim, Want.RightPerim, "RightPerim");
    Near(Got.RightTop, Want.RightTop, "RightTop");
}

} // namespace fluvix::test
