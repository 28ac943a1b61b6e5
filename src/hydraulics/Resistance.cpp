/*
 * Turns the areas and perimeters already in W.Props into a discharge: each wet subsection gets a
 * velocity from its own hydraulic radius and roughness with the shared channel slope, so the
 * section must be computed at the wanted depth first.
 */
#include "hydraulics/Resistance.h"

#include "model/Workspace.h"

#include <cmath>

namespace fluvix {

double SubsectionVelocity(RoughnessType Law, double Slope, double Area, double Perim,
                          double Roughness) {
    const double R = Area / Perim;
    switch (Law) {
    case RoughnessType::Manning:
        return (1 / Roughness) * std::pow(R, ManningExponent) * std::sqrt(Slope);
    case RoughnessType::Darcy:
        return std::sqrt(8 / Roughness) * std::sqrt(Slope * (Gravity * R));
    case RoughnessType::Height:
        // Negative once 12 R falls below Roughness: R = 0.05 with Roughness = 1.2 gives 2.5 ln
        // 0.5, about -1.73, and that subsection then lowers the total discharge.
        return 2.5 * std::log(12 * R / Roughness) * std::sqrt(Slope * (Gravity * R));
    }
    return 0;
}

void SectionDischarge(Workspace& W) {
    const ProjectData& Project = W.Project;
    const SectionProps& Props = W.Props;
    double QL = 0, QR = 0, QM = 0;
    // A dry subsection has zero area and perimeter; 0 / 0 would make the whole sum NaN.
    if (Props.LeftArea > 0) {
        QL = SubsectionVelocity(Project.RoughType, Project.ChannelSlope, Props.LeftArea,
                                Props.LeftPerim, Project.LeftRough) *
             Props.LeftArea;
    }
    if (Props.RightArea > 0) {
        QR = SubsectionVelocity(Project.RoughType, Project.ChannelSlope, Props.RightArea,
                                Props.RightPerim, Project.RightRough) *
             Props.RightArea;
    }
    if (Props.MainArea > 0) {
        QM = SubsectionVelocity(Project.RoughType, Project.ChannelSlope, Props.MainArea,
                                Props.MainPerim, Project.MainRough) *
             Props.MainArea;
    }
    // Regrouping these additions can change the last bits of the result.
    W.TrialDischarge = (QL + QR) + QM;
}

} // namespace fluvix
