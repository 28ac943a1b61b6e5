#pragma once

namespace fluvix {

// Area, wetted perimeter and top width of the three subsections at one depth,
// and the first moment of each subsection's area about the water surface (m³:
// its area times the depth of its centroid), the lever of the pressure force.
struct SectionProps {
    double MainArea = 0, MainPerim = 0, MainTop = 0;
    double LeftArea = 0, LeftPerim = 0, LeftTop = 0;
    double RightArea = 0, RightPerim = 0, RightTop = 0;
    double LeftMoment = 0, MainMoment = 0, RightMoment = 0;
};

} // namespace fluvix
