/*
 * Writes a water-surface profile as one JSON object, appending to a single string. AppendMembers
 * serves both the outer object and the station objects: it looks at the last character written to
 * decide on a comma, so the caller opens and closes the braces. Members that are not numbers are
 * written by hand between its calls, with their own separators.
 */
#include "insight/WaterSurfaceJson.h"

#include "insight/JsonText.h"
#include "watersurface/WaterSurfaceProfile.h"

#include <utility>

namespace fluvix {
namespace {

using NamedNumber = std::pair<const char*, double>;

void AppendMembers(std::string& Out, std::initializer_list<NamedNumber> Members) {
    for (const auto& [Name, Value] : Members) {
        // A brace at the end means that an object has just been opened and its first member needs
        // no comma. The text must not be empty here, since back() needs a character to read.
        if (Out.back() != '{') {
            Out += ", ";
        }
        Out += '"';
        Out += Name;
        Out += "\": ";
        AppendJsonNumber(Out, Value);
    }
}

} // namespace

std::string WaterSurfaceJson(const WaterSurfaceProfile& Profile) {
    std::string Out = "{";
    if (Profile.Units != UnitSystem::SI) {
        Out += "\"Units\": ";
        AppendJsonString(Out, UnitSystemName(Profile.Units));
    }
    // Follows either the brace or the Units text, and gets its comma in the second case.
    AppendMembers(Out, {{"Flow", Profile.Flow}, {"Discharge", Profile.Discharge}});
    Out += ", \"Type\": ";
    AppendJsonString(Out, Profile.Type);
    AppendMembers(Out, {{"NormalDepth", Profile.NormalDepth},
                        {"CriticalDepth", Profile.CriticalDepth},
                        {"ControlDepth", Profile.ControlDepth},
                        {"EndDepth", Profile.EndDepth},
                        {"Length", Profile.Length}});
    Out += ", \"Stations\": [";
    for (std::size_t I = 0; I < Profile.Stations.size(); ++I) {
        const ProfileStation& S = Profile.Stations[I];
        // Ending on the brace is what makes AppendMembers start the station without a comma.
        Out += I == 0 ? "{" : ", {";
        AppendMembers(Out, {{"Station", S.Station},
                            {"Depth", S.Depth},
                            {"WSElev", S.WSElev},
                            {"Velocity", S.Velocity},
                            {"SpecificEnergy", S.SpecificEnergy},
                            {"FrictionSlope", S.FrictionSlope},
                            {"EnergyElev", S.EnergyElev}});
        Out += '}';
    }
    Out += "]}";
    return Out;
}

} // namespace fluvix
