/*
 * Turns the area, wetted perimeter and roughness of one subsection into its conveyance by the
 * chosen resistance law; P and Rough are divisors, so neither may be zero.
 */
#include "gvf/Conveyance.h"

#include "hydraulics/Resistance.h"

#include <cmath>

namespace fluvix {

double SubsectionConveyance(RoughnessType Law, double A, double P, double Rough) {
    const double R = A / P;
    switch (Law) {
    case RoughnessType::Manning:
        return std::pow(R, ManningExponent) * A / Rough;
    case RoughnessType::Darcy:
        return std::sqrt(8 / Rough) * A * std::sqrt(Gravity * R);
    case RoughnessType::Height:
        return 2.5 * std::log(12 * R / Rough) * A * std::sqrt(Gravity * R);
    }
    return 0;
}

} // namespace fluvix
