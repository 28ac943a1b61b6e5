#pragma once

#include "hydraulics/DepthTable.h"
#include "model/Workspace.h"

namespace fluvix::test {

// A rectangular channel 4 m wide at 10 m with a left overbank 2 m wide at
// 10.5 m and no right overbank, tabled from 0 to 1 m in steps of 0.5 m.
inline void BuildSmallRectangularTable(Workspace& W) {
    W.Project.Shape = ChannelShape::Rectangular;
    W.Project.LeftWidth = 2;
    W.Project.LeftElev = 10.5;
    W.Project.MainWidth = 4;
    W.Project.MainElev = 10;
    BuildDepthTable(W, 1, 0.5);
}

// Left overbank 10 m at 12, main channel 5 m at 10, right overbank 10 m at
// 12.5: its outline runs (0, 13) (0, 12) (10, 12) (10, 10) (15, 10)
// (15, 12.5) (25, 12.5) (25, 13).
inline void SetCompoundRectangle(Workspace& W) {
    W.Project.Shape = ChannelShape::Rectangular;
    W.Project.LeftWidth = 10;
    W.Project.LeftElev = 12;
    W.Project.MainWidth = 5;
    W.Project.MainElev = 10;
    W.Project.RightWidth = 10;
    W.Project.RightElev = 12.5;
    W.App.RectGeometryEntered = 1;
}

} // namespace fluvix::test
