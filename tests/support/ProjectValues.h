/*
 * Compares two projects in tests by flattening their numbers into one list and checking the texts
 * beside it. Numbers are compared exactly, with no tolerance, so a value that was rounded on its
 * way counts as different.
 */
#pragma once

#include "model/ProjectData.h"

#include <gtest/gtest.h>

#include <vector>

namespace fluvix::test {

// Every number of a project in one list (counts and enumerations as
// doubles), so that two projects compare with one expectation.
inline std::vector<double> ProjectValues(const ProjectData& P) {
    // The order fixes the index of each value, which helps in finding a mismatch: Shape is 0,
    // InvertElev 27, and the stations start at 28. A numeric field added to ProjectData must be
    // added here too, or a difference in it goes unnoticed.
    std::vector<double> All = {static_cast<double>(P.Shape),
                               P.LeftRough,
                               P.MainRough,
                               P.RightRough,
                               static_cast<double>(P.RoughType),
                               static_cast<double>(P.PointCount),
                               P.LeftBankSta,
                               P.RightBankSta,
                               P.LeftWidth,
                               P.MainWidth,
                               P.RightWidth,
                               P.LeftElev,
                               P.MainElev,
                               P.RightElev,
                               P.LeftSideSlope,
                               P.RightSideSlope,
                               P.MaxDepth,
                               P.DepthInc,
                               P.ChannelSlope,
                               static_cast<double>(P.FlowCount),
                               P.Diameter,
                               P.BoxWidth,
                               P.BoxHeight,
                               P.TriangleLeftSlope,
                               P.TriangleRightSlope,
                               P.ParabolaTopWidth,
                               P.ParabolaDepth,
                               P.InvertElev};
    const auto Append = [&All](const auto& Items) {
        All.insert(All.end(), Items.begin(), Items.end());
    };
    // Whole arrays go in, not just the first PointCount or FlowCount entries, so leftovers behind
    // the counted ones also make projects differ.
    Append(P.Station.Items);
    Append(P.Elevation.Items);
    Append(P.Discharge.Items);
    Append(P.TailwaterElev.Items);
    return All;
}

// Every field of two projects, texts included.
inline void ExpectSameProject(const ProjectData& A, const ProjectData& B) {
    EXPECT_EQ(A.Description, B.Description);
    EXPECT_EQ(A.ShapeName, B.ShapeName);
    EXPECT_EQ(ProjectValues(A), ProjectValues(B));
}

} // namespace fluvix::test
