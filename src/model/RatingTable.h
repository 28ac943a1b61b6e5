#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"

#include <cstdint>

namespace fluvix {

struct RatingRow {
    double Depth = 0;
    double MainArea = 0, MainPerim = 0, MainTop = 0;
    double RightArea = 0, RightPerim = 0, RightTop = 0;
    double LeftArea = 0, LeftPerim = 0, LeftTop = 0;
    double LeftVel = 0, MainVel = 0, RightVel = 0;
    double LeftQ = 0, MainQ = 0, RightQ = 0;
    double TotalQ = 0;
};

// The depth table and rating curve; rows 1..RowCount are valid.
struct RatingTable {
    Array1<RatingRow, MaxRatingRows> Rows;
    std::int16_t RowCount = 0;
    std::int16_t DepthTableError = 0;
};

} // namespace fluvix
