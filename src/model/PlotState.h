#pragma once

#include "model/SectionOutline.h"
#include "model/Units.h"

#include <cstdint>

namespace fluvix {

// Axis ranges, steps and read-out values shared by the plots. Never reset:
// each value keeps what its last writer left, and the read-outs invert the
// mappings with what the last drawing of their plot left.
struct PlotState {
    double ElevAxisMin = 0;
    double ElevAxisMax = 0;
    double ProfileLength = 0;
    double QStep = 0;
    double DepthStep = 0;
    double QAxisMax = 0;
    double DepthAxisMax = 0;
    std::int16_t DrawnFlow = 0;
    double ReadoutQ = 0;
    double ReadoutSta = 0;
    double ReadoutWSElev = 0;
    double SectionRaise = 0;
    double OutlineTopSeed = 0;
    double LeftWaterEdge = 0;
    double RightWaterEdge = 0;
    // Set by a rating read-out above the table's last discharge, TableTopQ:
    // the section then shows no water, ReadoutWSElev being the table's top.
    bool ReadoutAboveTable = false;
    double TableTopQ = 0;
    // The points the cross-section plot draws, chosen when it is opened.
    SectionOutline Outline;
    // The units of the project last drawn or opened, which the plots' texts
    // and read-outs name.
    UnitSystem Units = UnitSystem::SI;
};

} // namespace fluvix
