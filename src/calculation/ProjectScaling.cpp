/*
 * Maps the sweep's field names to ScaleField values and back, and multiplies the chosen input in
 * the project in place. Both lookups search the Names table, so they cannot disagree.
 */
#include "calculation/ProjectScaling.h"

#include "model/ProjectData.h"

#include <array>
#include <utility>

namespace fluvix {
namespace {

// A new ScaleField needs an entry here, a case in ScaleProject and a mention in ScaleFieldNames,
// whose text is written out by hand.
constexpr std::array<std::pair<ScaleField, const char*>, 6> Names = {{
    {ScaleField::Roughness, "roughness"},
    {ScaleField::MainRoughness, "main-roughness"},
    {ScaleField::OverbankRoughness, "overbank-roughness"},
    {ScaleField::Slope, "slope"},
    {ScaleField::Discharge, "discharge"},
    {ScaleField::Tailwater, "tailwater"},
}};

} // namespace

const char* ScaleFieldName(ScaleField Field) {
    for (const auto& [F, Name] : Names) {
        if (F == Field) {
            return Name;
        }
    }
    return "";
}

// The match is exact, so case matters and a shortened name finds nothing.
std::optional<ScaleField> ScaleFieldNamed(std::string_view Name) {
    for (const auto& [F, FieldName] : Names) {
        if (Name == FieldName) {
            return F;
        }
    }
    return std::nullopt;
}

const char* ScaleFieldNames() {
    return "roughness, main-roughness, overbank-roughness, slope, discharge or tailwater";
}

// Factors compound when this is called again on the same project: 2 and then 3 gives 6 times the
// first value.
void ScaleProject(ProjectData& Project, ScaleField Field, double Factor) {
    switch (Field) {
    case ScaleField::Roughness:
        Project.LeftRough *= Factor;
        Project.MainRough *= Factor;
        Project.RightRough *= Factor;
        break;
    case ScaleField::MainRoughness:
        Project.MainRough *= Factor;
        break;
    case ScaleField::OverbankRoughness:
        Project.LeftRough *= Factor;
        Project.RightRough *= Factor;
        break;
    case ScaleField::Slope:
        Project.ChannelSlope *= Factor;
        break;
    case ScaleField::Discharge:
        for (int F = 1; F <= Project.FlowCount; ++F) {
            Project.Discharge[F] *= Factor;
        }
        break;
    case ScaleField::Tailwater: {
        // The factor applies to the depth above the datum, not to the elevation. With datum 100,
        // tailwater 104 and factor 1.5, the depth 4 becomes 6 and the elevation 106.
        const double Datum = DatumElev(Project);
        for (int F = 1; F <= Project.FlowCount; ++F) {
            Project.TailwaterElev[F] = Datum + (Project.TailwaterElev[F] - Datum) * Factor;
        }
        break;
    }
    }
}

} // namespace fluvix
