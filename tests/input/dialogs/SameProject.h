/*
 * Checks two projects for equality with non-fatal expectations, so one call reports each field
 * that differs instead of stopping at the first. Numbers must match exactly, with no tolerance,
 * which suits a project that should not have been touched at all. The point and flow arrays are
 * compared as whole Items containers, so a change in a slot beyond PointCount or FlowCount shows
 * up as well.
 */
#pragma once

#include "model/ProjectData.h"

#include <gtest/gtest.h>

namespace fluvix::test {

// Every field of two projects, compared one by one.
inline void ExpectSameProject(const ProjectData& A, const ProjectData& B) {
    EXPECT_EQ(A.Description, B.Description);
    EXPECT_EQ(A.Shape, B.Shape);
    EXPECT_EQ(A.LeftRough, B.LeftRough);
    EXPECT_EQ(A.MainRough, B.MainRough);
    EXPECT_EQ(A.RightRough, B.RightRough);
    EXPECT_EQ(A.RoughType, B.RoughType);
    EXPECT_EQ(A.PointCount, B.PointCount);
    EXPECT_EQ(A.LeftBankSta, B.LeftBankSta);
    EXPECT_EQ(A.RightBankSta, B.RightBankSta);
    EXPECT_EQ(A.Station.Items, B.Station.Items);
    EXPECT_EQ(A.Elevation.Items, B.Elevation.Items);
    EXPECT_EQ(A.LeftWidth, B.LeftWidth);
    EXPECT_EQ(A.MainWidth, B.MainWidth);
    EXPECT_EQ(A.RightWidth, B.RightWidth);
    EXPECT_EQ(A.LeftElev, B.LeftElev);
    EXPECT_EQ(A.MainElev, B.MainElev);
    EXPECT_EQ(A.RightElev, B.RightElev);
    EXPECT_EQ(A.LeftSideSlope, B.LeftSideSlope);
    EXPECT_EQ(A.RightSideSlope, B.RightSideSlope);
    EXPECT_EQ(A.MaxDepth, B.MaxDepth);
    EXPECT_EQ(A.DepthInc, B.DepthInc);
    EXPECT_EQ(A.ChannelSlope, B.ChannelSlope);
    EXPECT_EQ(A.FlowCount, B.FlowCount);
    EXPECT_EQ(A.Discharge.Items, B.Discharge.Items);
    EXPECT_EQ(A.TailwaterElev.Items, B.TailwaterElev.Items);
    EXPECT_EQ(A.ShapeName, B.ShapeName);
}

} // namespace fluvix::test
