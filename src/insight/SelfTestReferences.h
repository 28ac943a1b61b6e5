#pragma once

namespace fluvix {

struct ProjectData;

// The self-test's reference values: textbook closed forms and hand
// calculations written out from a bundled project's inputs alone. They share
// no code with the engine they check: each takes the section's geometry, the
// law and the flow straight from the project's fields (flow 1, in the
// project's units) and solves what it must by its own bisection.

// (q^2/g)^(1/3), q = Q/b: critical depth of a rectangle.
double RectangleCriticalDepth(const ProjectData& Project);

// A trapezoid in US units: the depth at which Manning's
// Q = (1.4859/n) A R^(2/3) S^(1/2) (1.4859 = (1/0.3048)^(1/3) ft^(1/3)/s)
// carries the flow, A = (b + z y) y, P = b + 2 y sqrt(1 + z^2).
double TrapezoidNormalDepthUS(const ProjectData& Project);

// A trapezoid in US units: the depth at which Q^2 T / (g A^3) = 1, T = b + 2 z y,
// g = 9.806 m/s^2 in ft/s^2.
double TrapezoidCriticalDepthUS(const ProjectData& Project);

// Belanger's equation for a rectangle: y2 = y1/2 (sqrt(1 + 8 Fr1^2) - 1),
// Fr1^2 = q^2 / (g y1^3), for the upstream depth Y1.
double BelangerSequentDepth(const ProjectData& Project, double Y1);

// The length of the M1 curve from the tailwater up to 1.01 yn in a wide
// rectangle (R = y) with the Darcy law, by the Bresse function:
// x = (yn/S) [eta - (1 - (yc/yn)^3) phi(eta)], eta = y/yn,
// phi(eta) = 1/6 ln((eta^2 + eta + 1) / (eta - 1)^2) - 1/sqrt(3) atan(sqrt(3) / (2 eta + 1)),
// yn = (f q^2 / (8 g S))^(1/3), yc = (q^2/g)^(1/3).
double BresseM1Length(const ProjectData& Project);

// A compound rectangle: the depth at which the three subsections' Manning
// discharges add up to the flow, each subsection bounded by its floor, its
// walls and the vertical interface with its neighbour.
double CompoundNormalDepth(const ProjectData& Project);

// A rectangle at the depth table's last row, MaxDepth, by the roughness-height
// law: Q = A 2.5 ln(12 R / k) sqrt(g R S), R = A / P.
double HeightLawDischarge(const ProjectData& Project);

} // namespace fluvix
