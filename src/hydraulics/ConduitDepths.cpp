#include "hydraulics/ConduitDepths.h"

#include "hydraulics/Resistance.h"
#include "hydraulics/SingleChannelSections.h"
#include "model/ProjectData.h"

#include <cmath>

namespace fluvix {
namespace {

constexpr double LowestDepth = 1e-7;
constexpr double CrownMargin = 1e-9;
// Far more halvings than a double's 52 bits need; the searches end sooner
// when their interval stops shrinking.
constexpr int MaxHalvings = 400;

double UniformDischarge(const ProjectData& Project, double Area, double Perim) {
    return SubsectionVelocity(Project.RoughType, Project.ChannelSlope, Area, Perim,
                              Project.MainRough) *
           Area;
}

// Uniform discharge at a depth below the crown.
double ConduitDischarge(const ProjectData& Project, double Depth) {
    SectionProps Props;
    SingleChannelProps(Project, Depth, Props);
    return UniformDischarge(Project, Props.MainArea, Props.MainPerim);
}

// The root of F on (Lo, Hi), where F is below 0 at Lo and above it at Hi:
// halves until the interval no longer shrinks.
template <class Function> double Bisect(Function F, double Lo, double Hi) {
    double Mid = (Lo + Hi) / 2;
    for (int Step = 0; Step < MaxHalvings && Mid > Lo && Mid < Hi; ++Step) {
        if (F(Mid) > 0) {
            Hi = Mid;
        } else {
            Lo = Mid;
        }
        Mid = (Lo + Hi) / 2;
    }
    return Mid;
}

// The depth of the largest discharge of a circle on (D/2, D).
PartFullCapacity CircleCapacity(const ProjectData& Project) {
    const double Ratio = (std::sqrt(5.0) - 1) / 2;
    double A = Project.Diameter / 2, B = Project.Diameter;
    double C = B - Ratio * (B - A), D = A + Ratio * (B - A);
    double QC = ConduitDischarge(Project, C), QD = ConduitDischarge(Project, D);
    for (int Step = 0; Step < MaxHalvings; ++Step) {
        const double Width = B - A;
        if (QC > QD) {
            B = D;
            D = C;
            QD = QC;
            C = B - Ratio * (B - A);
            QC = ConduitDischarge(Project, C);
        } else {
            A = C;
            C = D;
            QC = QD;
            D = A + Ratio * (B - A);
            QD = ConduitDischarge(Project, D);
        }
        if (!(B - A < Width)) {
            break;
        }
    }
    return QC > QD ? PartFullCapacity{C, QC} : PartFullCapacity{D, QD};
}

} // namespace

double ConduitCriticalFunction(const ProjectData& Project, double Q, double Depth) {
    SectionProps Props;
    SingleChannelProps(Project, Depth, Props);
    const double A = Props.MainArea;
    return 1 - Props.MainTop * (Q * Q) / (A * A * A * Gravity);
}

PartFullCapacity ConduitCapacity(const ProjectData& Project) {
    if (Project.Shape == ChannelShape::Circular) {
        return CircleCapacity(Project);
    }
    // The open rectangle's discharge at the roof, before the roof is wetted.
    const double B = Project.BoxWidth, H = Project.BoxHeight;
    return {H, UniformDischarge(Project, B * H, B + 2 * H)};
}

double CriticalSearchTop(const ProjectData& Project) {
    return CrownDepth(Project) * (1 - CrownMargin);
}

DepthResult ConduitNormalDepth(const ProjectData& Project, double Q) {
    const PartFullCapacity Capacity = ConduitCapacity(Project);
    if (Q > Capacity.Discharge) {
        return {Capacity.Depth, false};
    }
    const double Depth = Bisect([&](double Y) { return ConduitDischarge(Project, Y) - Q; },
                                LowestDepth, Capacity.Depth);
    return {Depth, true};
}

std::optional<double> ConduitUpperNormalDepth(const ProjectData& Project, double Q) {
    if (Project.Shape != ChannelShape::Circular) {
        return std::nullopt;
    }
    const PartFullCapacity Capacity = ConduitCapacity(Project);
    const double Crown = Project.Diameter;
    if (!(Q > ConduitDischarge(Project, Crown)) || Q > Capacity.Discharge) {
        return std::nullopt;
    }
    // The discharge falls with depth here: the root of Q minus it rises.
    return Bisect([&](double Y) { return Q - ConduitDischarge(Project, Y); }, Capacity.Depth,
                  Crown);
}

DepthResult ConduitCriticalDepth(const ProjectData& Project, double Q) {
    const double Top = CriticalSearchTop(Project);
    if (!(ConduitCriticalFunction(Project, Q, Top) > 0)) {
        return {Top, false};
    }
    const double Depth =
        Bisect([&](double Y) { return ConduitCriticalFunction(Project, Q, Y); }, LowestDepth, Top);
    return {Depth, true};
}

} // namespace fluvix
