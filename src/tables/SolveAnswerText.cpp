/*
 * Puts a solve's answer into sentences, from the solved value through the conditions it holds for
 * to the normal depth and the warnings. Units are looked up once and carry their own leading
 * blank, so they can be appended straight after a number. Parts that do not apply to the answer
 * are left out.
 */
#include "tables/SolveAnswerText.h"

#include "model/NumberText.h"
#include "solve/SolveUniformFlow.h"

#include <cctype>

namespace fluvix {
namespace {

// Numbers in the answer go through here, so they share one precision.
std::string Number(double Value) {
    return SignificantText(Value, 6);
}

// Expects at least one character. The cast is needed because toupper is undefined for negative
// values, which a plain char above 127 can be.
std::string Capitalized(std::string Text) {
    Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
    return Text;
}

// The three roughness values a factor gave.
std::string RoughnessValues(const ProjectData& Project) {
    return " (left overbank " + Number(Project.LeftRough) + ", main channel " +
           Number(Project.MainRough) + ", right overbank " + Number(Project.RightRough) + ")";
}

// The unit of the unknown's value, with a leading blank ("" for none).
std::string SolveValueUnit(const SolveAnswer& Answer) {
    // The roughness type is passed too, since the unknown's unit can depend on it; with no
    // quantity the result is empty and the number stands alone.
    const auto Kind = SolveForQuantity(Answer.For, Answer.Project.RoughType);
    return Kind ? std::string(" ") + UnitLabel(*Kind, Answer.Project.Units) : std::string();
}

} // namespace

std::string SolveAnswerText(const SolveAnswer& Answer) {
    const std::string Unit = SolveValueUnit(Answer);
    const UnitSystem Units = Answer.Project.Units;
    const std::string Length = std::string(" ") + UnitLabel(Quantity::Length, Units);
    std::string Text =
        Capitalized(SolveForWords(Answer.For)) + ": " + Number(Answer.Value()) + Unit;
    if (Answer.For == SolveFor::Roughness) {
        Text += RoughnessValues(Answer.Project);
    }
    Text += "\nAt depth " + Number(Answer.Depth) + Length + " (water-surface elevation " +
            Number(DatumElev(Answer.Project) + Answer.Depth) + Length + ")";
    // When discharge is the unknown, it is already the value on the first line.
    if (Answer.For != SolveFor::Discharge) {
        Text +=
            ", carrying " + Number(Answer.Discharge) + " " + UnitLabel(Quantity::Discharge, Units);
    }
    Text += '\n';
    // Values are parted by commas and the unit is written once, after the last one.
    if (Answer.Solutions.size() > 1) {
        Text += "Every solution:";
        for (std::size_t I = 0; I < Answer.Solutions.size(); ++I) {
            Text += (I == 0 ? " " : ", ") + Number(Answer.Solutions[I]);
        }
        Text += Unit + '\n';
    }
    // A missing normal depth gives "none found" without a length unit.
    Text +=
        "Normal depth of the solved project: " +
        (Answer.NormalDepth ? Number(*Answer.NormalDepth) + Length : std::string("none found")) +
        '\n';
    for (const std::string& Warning : Answer.Warnings) {
        Text += "Warning: " + Warning + '\n';
    }
    return Text;
}

} // namespace fluvix
