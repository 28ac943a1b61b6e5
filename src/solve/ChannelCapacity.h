#pragma once

#include <optional>

namespace fluvix {

struct ProjectData;

// What the section carries in uniform flow when it is full: at the lower
// bank (the lower overbank floor of a rectangular or trapezoidal section, the
// lower bank-station elevation of a user-defined one) and, for a user-defined
// section, at its lower end point, above which the end points stand as walls.
// A depth is empty where the section has no such level above its datum, and
// always for the single-channel shapes, which have no banks.
struct ChannelCapacity {
    std::optional<double> BankfullDepth, BankfullDischarge;
    std::optional<double> TopDepth, TopDischarge;
};

// The bank-full depth above the datum alone, without discharges, in the
// project's units.
std::optional<double> BankfullDepth(const ProjectData& Project);

// The capacity in the project's units, computed in SI.
ChannelCapacity CapacityOf(const ProjectData& Project);

} // namespace fluvix
