#pragma once

namespace fluvix {

// Area, wetted perimeter and top width of the three subsections at one depth.
struct SectionProps {
    double MainArea = 0, MainPerim = 0, MainTop = 0;
    double LeftArea = 0, LeftPerim = 0, LeftTop = 0;
    double RightArea = 0, RightPerim = 0, RightTop = 0;
};

} // namespace fluvix
