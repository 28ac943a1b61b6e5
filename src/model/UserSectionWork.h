#pragma once

#include "model/Array1.h"

namespace fluvix {

// Logical capacities of the wetted polygons; a section that needs more fails.
inline constexpr int OverbankPolygonCapacity = 40;
inline constexpr int MainPolygonCapacity = 160;
inline constexpr int FlowSplitCapacity = 10;
// Room for the largest polygon any 160-point section can produce, so the
// geometry is always built whole before its capacity is judged.
inline constexpr int PolygonStorage = 170;

struct WetPolygon {
    Array1<double, PolygonStorage> X, Y;
    int Count = 0;

    void Clear() { Count = 0; }
    void Add(double Station, double Elev) {
        ++Count;
        X[Count] = Station;
        Y[Count] = Elev;
    }
};

struct FlowSplit {
    int First = 0, Last = 0;
};

// Work data of the user-defined section computation, overwritten by every call.
struct UserSectionWork {
    WetPolygon LeftWetPolygon, RightWetPolygon, MainWetPolygon;
    Array1<FlowSplit, FlowSplitCapacity> Splits;
    WetPolygon SplitPolygon; // the stretch being measured
    int SplitCount = 0;
};

} // namespace fluvix
