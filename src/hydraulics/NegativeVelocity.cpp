#include "hydraulics/NegativeVelocity.h"

#include "hydraulics/SectionGeometry.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "model/Workspace.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fluvix {
namespace {

// The lowest depth the section computation takes; the search doubles it.
constexpr double FirstDepth = 1e-7;
constexpr int MaxHalvings = 200;
constexpr double RelativeTolerance = 1e-9;

struct WetPart {
    double Area, Perim, Rough;
};

WetPart PartAt(Workspace& W, Subsection Part, double Y) {
    ComputeSectionProps(W, Y);
    const SectionProps& P = W.Props;
    const ProjectData& Project = W.Project;
    switch (Part) {
    case Subsection::Left:
        return {P.LeftArea, P.LeftPerim, Project.LeftRough};
    case Subsection::Right:
        return {P.RightArea, P.RightPerim, Project.RightRough};
    case Subsection::Main:
        break;
    }
    return {P.MainArea, P.MainPerim, Project.MainRough};
}

enum class State { Dry, Negative, Positive };

State StateAt(Workspace& W, Subsection Part, double Y) {
    const WetPart Wet = PartAt(W, Part, Y);
    if (!(Wet.Area > 0)) {
        return State::Dry;
    }
    // A margin that is not a number says nothing of a negative velocity.
    return 12 * (Wet.Area / Wet.Perim) < Wet.Rough ? State::Negative : State::Positive;
}

// Climbs by doubling to the first depth where Part is wet with 12 R >= k,
// then halves the bracket below it; R is taken to grow with depth once wet.
std::optional<NegativeVelocity> SearchPart(Workspace& W, Subsection Part) {
    double Lo = 0;
    double Hi = FirstDepth;
    bool MetNegative = false;
    for (;;) {
        const State At = StateAt(W, Part, Hi);
        if (At == State::Positive) {
            break;
        }
        MetNegative = MetNegative || At == State::Negative;
        if (Hi > MaxNegativeVelocitySearch) {
            // Dry throughout, or negative wherever it is wet.
            return MetNegative ? std::optional(NegativeVelocity{Part, std::nullopt}) : std::nullopt;
        }
        Lo = Hi;
        Hi *= 2;
    }
    for (int Step = 0; Step < MaxHalvings && Hi - Lo > RelativeTolerance * Hi; ++Step) {
        const double Mid = (Lo + Hi) / 2;
        const State At = StateAt(W, Part, Mid);
        MetNegative = MetNegative || At == State::Negative;
        (At == State::Positive ? Hi : Lo) = Mid;
    }
    if (!MetNegative) {
        return std::nullopt;
    }
    return NegativeVelocity{Part, Hi};
}

const char* PartName(Subsection Part) {
    switch (Part) {
    case Subsection::Left:
        return Msg::LeftOverbankName;
    case Subsection::Right:
        return Msg::RightOverbankName;
    case Subsection::Main:
        break;
    }
    return Msg::MainChannelName;
}

// Whether a row of the rating table gives Part a negative velocity.
bool ShownNegative(const RatingTable& Rating, Subsection Part) {
    for (int I = 1; I <= Rating.RowCount; ++I) {
        const RatingRow& Row = Rating.Rows[I];
        const double V = Part == Subsection::Left    ? Row.LeftVel
                         : Part == Subsection::Right ? Row.RightVel
                                                     : Row.MainVel;
        if (V < 0) {
            return true;
        }
    }
    return false;
}

// Four significant digits, down to the micrometre, however small the depth.
std::string DepthText(double Depth) {
    const int Magnitude = static_cast<int>(std::floor(std::log10(Depth)));
    return FormatFixed(Depth, std::clamp(3 - Magnitude, 0, 6));
}

} // namespace

std::vector<NegativeVelocity> NegativeVelocityDepths(const Workspace& Calculated) {
    std::vector<NegativeVelocity> Found;
    if (Calculated.Project.RoughType != RoughnessType::Height) {
        return Found;
    }
    Workspace W = Calculated;
    DiscardedWarnings Quiet;
    W.Sink = &Quiet;
    for (const Subsection Part : {Subsection::Left, Subsection::Main, Subsection::Right}) {
        if (const auto Band = SearchPart(W, Part)) {
            Found.push_back(*Band);
        }
    }
    return Found;
}

void WarnOfNegativeVelocities(Workspace& W) {
    for (const NegativeVelocity& Band : NegativeVelocityDepths(W)) {
        if (!ShownNegative(W.Rating, Band.Part)) {
            continue;
        }
        std::string Text = std::string(Msg::NegativeVelocityStart) + PartName(Band.Part);
        if (Band.Below) {
            Text += Msg::NegativeVelocityBelow +
                    DepthText(FromSI(Quantity::Length, *Band.Below, W.WarningUnits)) + " " +
                    UnitLabel(Quantity::Length, W.WarningUnits);
        } else {
            Text += Msg::NegativeVelocityEverywhere;
        }
        W.Warn(Text);
    }
}

} // namespace fluvix
