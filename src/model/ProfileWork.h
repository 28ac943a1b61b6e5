#pragma once

#include "model/Array1.h"
#include "model/Capacities.h"

#include <string>

namespace fluvix {

// The profile of the flow being computed, before StoreProfile copies it.
struct ProfileWork {
    double Yn = 0, Yc = 0;
    double DatumElev = 0;
    double TailwaterDepth = 0;
    std::string Label;
    int WorkCount = 0;
    Array1<double, MaxWorkPoints> WorkSta, WorkDepth;
};

// Distance/depth rows of the last direct-step integration. Rows past 20 are
// never written and stay zero.
struct StepTable {
    Array1<double, MaxWorkPoints> StepDist, StepDepth;
};

// Results of the energy, step and jump computations of one flow.
struct StepState {
    StepTable Table;
    double VelocityHead = 0, FrictionSlope = 0;
    double JumpSta = 0, JumpLength = 0;
};

} // namespace fluvix
