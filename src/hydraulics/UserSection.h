#pragma once

namespace fluvix {

struct ProjectData;
struct Workspace;

// How the bank stations divide the ground line. IL and IR are the first
// points whose station exceeds the left and right bank. Bank stations given
// in the wrong order are taken the other way round; a bank that lies beyond
// the far end of the points gives no overbank on its side (IL = 1 or
// IR = PointCount + 1), so the whole ground line is then main channel there.
struct UserBanks {
    double LB = 0, RB = 0;
    int IL = 1, IR = 1;
    bool HasLeft = false, HasRight = false;
};
UserBanks ClassifyBanks(const ProjectData& Project);

// Area, wetted perimeter and top width of the three subsections of a
// user-defined section at a positive depth above the thalweg; the depth is
// set to (depth + thalweg) - thalweg. Shows the flow-split warning when more
// than 10 wetted stretches are found. Returns false when a wetted polygon
// exceeds its capacity (40 vertices per overbank, 160 in the main channel).
bool UserDefinedProps(Workspace& W, double& Depth);

} // namespace fluvix
