#pragma once

#include "model/SectionProps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace fluvix::test {

// Expects G within RelTol (relative to the larger of 1 and Wt) of Wt.
inline void ExpectFieldNear(double G, double Wt, double RelTol, const std::string& Label,
                            const char* Field) {
    EXPECT_NEAR(G, Wt, RelTol * std::max(1.0, std::fabs(Wt))) << Label << " " << Field;
}

// Expects the nine values of Got near those of Want; Label names the case in a failure.
inline void ExpectPropsNear(const SectionProps& Got, const SectionProps& Want, double RelTol,
                            const std::string& Label) {
    const auto Near = [&](double G, double Wt, const char* Field) {
        ExpectFieldNear(G, Wt, RelTol, Label, Field);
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

struct Moments {
    double Left = 0, Main = 0, Right = 0;
};

// Expects the three first moments of Got near Want, as above.
inline void ExpectMomentsNear(const SectionProps& Got, const Moments& Want, double RelTol,
                              const std::string& Label) {
    ExpectFieldNear(Got.LeftMoment, Want.Left, RelTol, Label, "LeftMoment");
    ExpectFieldNear(Got.MainMoment, Want.Main, RelTol, Label, "MainMoment");
    ExpectFieldNear(Got.RightMoment, Want.Right, RelTol, Label, "RightMoment");
}

} // namespace fluvix::test
