#pragma once

#include <vector>

namespace fluvix {

struct ProjectData;
struct Workspace;

struct BedPoint {
    double Station = 0, Elevation = 0;
};

// The bed of the section, left to right: the points of a user-defined section
// as written; for the two templates the eight-point outline of the section
// plot with its end walls raised to at least SurfaceElev.
std::vector<BedPoint> SectionBed(const ProjectData& Project, double SurfaceElev);

// Half the integral of h(x)^2 over the bed's stations, h = max(0, surface - bed):
// the first moment of the wetted area about the water surface, exact segment
// by segment.
double PressureMoment(const std::vector<BedPoint>& Bed, double SurfaceElev);

// The textbook momentum function at depth Y for Discharge[FlowIndex]:
// 9806 Z(y) + 1000 Q^2 / Area(y), the pressure force acting at the centroid
// and a uniform velocity. Computes W.Props at Y; false where the section
// cannot be evaluated.
bool TextbookMomentum(Workspace& W, double Y, double& Momentum);

} // namespace fluvix
