/*
 * Finds the depths at which a section is full and the uniform discharge it carries there. The
 * level comes from the project's own fields for the plain shapes and from the section computation
 * for a user-defined one, and taking the datum off it gives the depth. CapacityOf works on an SI
 * copy in its own workspace and converts each result last.
 */
#include "solve/ChannelCapacity.h"

#include "hydraulics/SectionGeometry.h"
#include "model/ProjectUnits.h"
#include "model/Workspace.h"
#include "solve/UniformDischarge.h"

#include <algorithm>
#include <memory>

namespace fluvix {
namespace {

// The lower of the elevations that exist, if any.
std::optional<double> Lower(bool HasA, double A, bool HasB, double B) {
    if (HasA && HasB) {
        return std::min(A, B);
    }
    if (HasA) {
        return A;
    }
    if (HasB) {
        return B;
    }
    return std::nullopt;
}

// The negated comparison also turns a NaN difference into no depth. Over a datum of 10, an
// elevation of 12 gives 2 and one of 10 gives nothing.
std::optional<double> DepthAbove(std::optional<double> Elevation, double Datum) {
    if (!Elevation || !(*Elevation - Datum > 0)) {
        return std::nullopt;
    }
    return *Elevation - Datum;
}

std::optional<double> BankElevation(Workspace& W) {
    const ProjectData& Project = W.Project;
    // One main channel has no banks; the overbank fields it keeps are another shape's.
    if (IsSingleChannel(Project.Shape)) {
        return std::nullopt;
    }
    if (Project.Shape != ChannelShape::UserDefined) {
        // An overbank of zero width counts as absent, so its elevation cannot lower the result:
        // widths 0 and 5 with elevations 1 and 3 give 3.
        return Lower(Project.LeftWidth > 0, Project.LeftElev, Project.RightWidth > 0,
                     Project.RightElev);
    }
    if (Project.PointCount < 2) {
        return std::nullopt;
    }
    // The section computation derives the bank elevations into its frame.
    double Depth = 1;
    ComputeSectionProps(W, Depth);
    const UserSectionFrame& Frame = W.UserWork.Frame;
    return Lower(Frame.Banks.HasLeft, Frame.EL, Frame.Banks.HasRight, Frame.ER);
}

std::optional<double> TopElevation(const ProjectData& Project) {
    if (Project.Shape != ChannelShape::UserDefined || Project.PointCount < 2) {
        return std::nullopt;
    }
    // Points are numbered from 1, so these are the first and the last.
    return std::min(Project.Elevation[1], Project.Elevation[Project.PointCount]);
}

} // namespace

std::optional<double> BankfullDepth(const ProjectData& Project) {
    const auto W = std::make_unique<Workspace>();
    W->Project = Project;
    return DepthAbove(BankElevation(*W), DatumElev(Project));
}

ChannelCapacity CapacityOf(const ProjectData& Project) {
    const UnitSystem Units = Project.Units;
    const auto W = std::make_unique<Workspace>();
    W->Project = ProjectInUnits(Project, UnitSystem::SI);
    const auto InUnits = [Units](std::optional<double>& Value, Quantity Kind) {
        // Value is read unchecked, so it must be set before the call.
        Value = FromSI(Kind, *Value, Units);
    };
    ChannelCapacity Capacity;
    Capacity.BankfullDepth = BankfullDepth(W->Project);
    if (Capacity.BankfullDepth) {
        // The discharge comes before the conversions because InUnits overwrites the SI depth in
        // place.
        Capacity.BankfullDischarge = UniformDischargeAt(*W, *Capacity.BankfullDepth);
        InUnits(Capacity.BankfullDepth, Quantity::Length);
        InUnits(Capacity.BankfullDischarge, Quantity::Discharge);
    }
    Capacity.TopDepth = DepthAbove(TopElevation(W->Project), DatumElev(W->Project));
    if (Capacity.TopDepth) {
        Capacity.TopDischarge = UniformDischargeAt(*W, *Capacity.TopDepth);
        InUnits(Capacity.TopDepth, Quantity::Length);
        InUnits(Capacity.TopDischarge, Quantity::Discharge);
    }
    return Capacity;
}

} // namespace fluvix
