#include "hydraulics/SectionGeometry.h"

#include "hydraulics/SingleChannelSections.h"
#include "hydraulics/UserSection.h"
#include "model/Workspace.h"

#include <cmath>

namespace fluvix {
namespace {

// Depth of water over an overbank floor; -1 when the overbank does not exist.
double OverbankDepth(double Width, double MainElev, double Depth, double BankElev) {
    return Width > 0 ? MainElev + Depth - BankElev : -1.0;
}

// First moment about the water surface of a rectangle of the given width
// whose top lies in the surface.
double RectangleMoment(double Width, double Depth) {
    return Width * (Depth * Depth) / 2;
}

struct SlopedSide {
    double Area = 0, Top = 0, Perim = 0, Moment = 0;
};

// The area, perimeter, top width and first moment of one overbank.
struct OverbankFields {
    double &Area, &Perim, &Top, &Moment;
};

// One side of the trapezoidal main channel; fills the overbank's fields and
// returns the side's share of the main channel.
SlopedSide TrapezoidSide(double H, double Z, double BankHeight, double Width, double Depth,
                         OverbankFields Over) {
    SlopedSide Side;
    if (H >= 0) {
        Over.Top = Width;
        Over.Area = Width * H;
        Over.Perim = Width + H * 2;
        Over.Moment = RectangleMoment(Width, H);
        // Up the slope to the bank, then vertically to the water surface.
        Side.Area = H * Z * BankHeight + 0.5 * Z * (BankHeight * BankHeight);
        Side.Top = Z * BankHeight;
        Side.Perim = std::sqrt(1 + Z * Z) * BankHeight + H;
        // Half the integral of the squared depth, which falls linearly from
        // Depth at the toe to H at the bank.
        Side.Moment = Z * (Depth * Depth * Depth - H * H * H) / 6;
    } else {
        Over.Area = Over.Perim = Over.Top = Over.Moment = 0;
        Side.Area = 0.5 * Z * (Depth * Depth);
        Side.Top = Z * Depth;
        Side.Perim = std::sqrt(1 + Z * Z) * Depth;
        Side.Moment = Z * (Depth * Depth * Depth) / 6;
    }
    return Side;
}

// Fills Props for the compound rectangular section at a positive depth.
void RectangularProps(const ProjectData& Project, double D, SectionProps& Props) {
    Props.MainTop = Project.MainWidth;
    Props.MainArea = D * Project.MainWidth;
    Props.MainPerim = Project.MainWidth + 2 * D;
    Props.MainMoment = RectangleMoment(Project.MainWidth, D);

    const double HL = OverbankDepth(Project.LeftWidth, Project.MainElev, D, Project.LeftElev);
    if (HL > 0) {
        Props.LeftTop = Project.LeftWidth;
        Props.LeftArea = Project.LeftWidth * HL;
        Props.LeftPerim = Project.LeftWidth + HL * 2;
        Props.LeftMoment = RectangleMoment(Project.LeftWidth, HL);
    } else {
        Props.LeftArea = Props.LeftPerim = Props.LeftTop = Props.LeftMoment = 0;
    }
    const double HR = OverbankDepth(Project.RightWidth, Project.MainElev, D, Project.RightElev);
    if (HR > 0) {
        Props.RightTop = Project.RightWidth;
        Props.RightArea = Project.RightWidth * HR;
        Props.RightPerim = Project.RightWidth + HR * 2;
        Props.RightMoment = RectangleMoment(Project.RightWidth, HR);
    } else {
        Props.RightArea = Props.RightPerim = Props.RightTop = Props.RightMoment = 0;
    }
}

// Fills Props for the compound trapezoidal section at a positive depth.
void TrapezoidalProps(const ProjectData& Project, double D, SectionProps& Props) {
    const double BL = Project.LeftElev - Project.MainElev;
    const double BR = Project.RightElev - Project.MainElev;
    const double HL = OverbankDepth(Project.LeftWidth, Project.MainElev, D, Project.LeftElev);
    const double HR = OverbankDepth(Project.RightWidth, Project.MainElev, D, Project.RightElev);
    const SlopedSide L =
        TrapezoidSide(HL, Project.LeftSideSlope, BL, Project.LeftWidth, D,
                      {Props.LeftArea, Props.LeftPerim, Props.LeftTop, Props.LeftMoment});
    const SlopedSide R =
        TrapezoidSide(HR, Project.RightSideSlope, BR, Project.RightWidth, D,
                      {Props.RightArea, Props.RightPerim, Props.RightTop, Props.RightMoment});
    Props.MainArea = L.Area + R.Area + D * Project.MainWidth;
    Props.MainTop = Project.MainWidth + L.Top + R.Top;
    Props.MainPerim = Project.MainWidth + R.Perim + L.Perim;
    Props.MainMoment = L.Moment + R.Moment + RectangleMoment(Project.MainWidth, D);
}

} // namespace

bool ComputeSectionProps(Workspace& W, double& Depth) {
    if (Depth <= 0) {
        Depth = 1e-7;
    }
    switch (W.Project.Shape) {
    case ChannelShape::Rectangular:
        RectangularProps(W.Project, Depth, W.Props);
        return true;
    case ChannelShape::Trapezoidal:
        TrapezoidalProps(W.Project, Depth, W.Props);
        return true;
    case ChannelShape::UserDefined:
        return UserDefinedProps(W, Depth);
    case ChannelShape::Circular:
    case ChannelShape::Box:
    case ChannelShape::Triangular:
    case ChannelShape::Parabolic:
        SingleChannelProps(W.Project, Depth, W.Props);
        return true;
    }
    return true;
}

bool EvaluateSection(Workspace& W, double Y) {
    double Copy = Y;
    if (!ComputeSectionProps(W, Copy)) {
        return false;
    }
    const SectionProps& Props = W.Props;
    const double Values[] = {Props.MainArea,  Props.MainPerim,  Props.MainTop,
                             Props.LeftArea,  Props.LeftPerim,  Props.LeftTop,
                             Props.RightArea, Props.RightPerim, Props.RightTop};
    for (const double V : Values) {
        if (!std::isfinite(V)) {
            return false;
        }
    }
    return true;
}

} // namespace fluvix
