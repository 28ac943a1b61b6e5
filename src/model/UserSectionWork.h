#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"

namespace fluvix {

// Logical capacities of the wetted polygons; a section that needs more fails.
inline constexpr int OverbankPolygonCapacity = 40;
inline constexpr int MainPolygonCapacity = 160;
inline constexpr int FlowSplitCapacity = 10;
// Room for the largest polygon any 160-point section can produce, so the
// geometry is always built whole before its capacity is judged.
inline constexpr int PolygonStorage = 170;

// A wetted polygon. Its vertices RunFirst..RunLast, when there are any, are
// copies of the consecutive ground points from RunPoint on, so that the sides
// between them can be measured from the section's frame.
struct WetPolygon {
    Array1<double, PolygonStorage> X, Y;
    int Count = 0;
    int RunFirst = 1, RunLast = 0, RunPoint = 1;

    void Clear() {
        Count = 0;
        RunLast = 0;
    }
    void Add(double Station, double Elev) {
        ++Count;
        X[Count] = Station;
        Y[Count] = Elev;
    }
};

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

// What the section computation derives from the points and bank stations
// alone, kept with a copy of them: every depth of one section shares it, and
// it is derived again only when they differ in a single bit.
struct UserSectionFrame {
    int PointCount = -1; // no frame yet
    double LeftBankSta = 0, RightBankSta = 0;
    Array1<double, MaxPoints> Station, Elevation;

    double Thalweg = 0;
    UserBanks Banks;
    double EL = 0, ER = 0; // ground elevations at the bank stations
    // Per side I from point I to I + 1: the area-bracket term and the length.
    Array1<double, MaxPoints> SideBracket, SideLength;
};

struct FlowSplit {
    int First = 0, Last = 0;
};

// Work data of the user-defined section computation, overwritten by every call.
struct UserSectionWork {
    WetPolygon LeftWetPolygon, RightWetPolygon, MainWetPolygon;
    Array1<FlowSplit, FlowSplitCapacity> Splits;
    int SplitCount = 0;
    UserSectionFrame Frame;
};

} // namespace fluvix
