/*
 * Moves a workspace's numbers into SI for a calculation and back into the project's units
 * afterwards. EngineCopy builds a converted copy and leaves the original alone; TakeEngineResults
 * writes the copy's rating table, profiles and warnings over the original's. Both directions walk
 * the same RatingFields table, so a column is converted back as the quantity it was converted
 * from. Depth is missing from that table because it is converted on the way in and not brought
 * back.
 */
#include "calculation/EngineUnits.h"

#include "model/ProjectUnits.h"

namespace fluvix {
namespace {

// The quantity of each converted column of a rating row.
struct RatingField {
    Quantity Kind;
    double RatingRow::*Field;
};
constexpr RatingField RatingFields[] = {
    {Quantity::Area, &RatingRow::MainArea},     {Quantity::Length, &RatingRow::MainPerim},
    {Quantity::Length, &RatingRow::MainTop},    {Quantity::Area, &RatingRow::RightArea},
    {Quantity::Length, &RatingRow::RightPerim}, {Quantity::Length, &RatingRow::RightTop},
    {Quantity::Area, &RatingRow::LeftArea},     {Quantity::Length, &RatingRow::LeftPerim},
    {Quantity::Length, &RatingRow::LeftTop},    {Quantity::Velocity, &RatingRow::LeftVel},
    {Quantity::Velocity, &RatingRow::MainVel},  {Quantity::Velocity, &RatingRow::RightVel},
    {Quantity::Discharge, &RatingRow::LeftQ},   {Quantity::Discharge, &RatingRow::MainQ},
    {Quantity::Discharge, &RatingRow::RightQ},  {Quantity::Discharge, &RatingRow::TotalQ},
};

// Converts every value of Profiles with Convert(Kind, Value).
template <class Conversion> void ConvertProfiles(ProfileSet& Profiles, Conversion Convert) {
    // Both loops are 1-based and cover the full capacity rather than the flows and points in use,
    // so no entry is left in the other unit.
    for (int F = 1; F <= MaxFlows; ++F) {
        Profiles.NormalDepth[F] = Convert(Quantity::Length, Profiles.NormalDepth[F]);
        Profiles.CriticalDepth[F] = Convert(Quantity::Length, Profiles.CriticalDepth[F]);
        for (int P = 1; P <= MaxProfilePoints; ++P) {
            Profiles.ProfileSta(P, F) = Convert(Quantity::Length, Profiles.ProfileSta(P, F));
            Profiles.ProfileWSElev(P, F) = Convert(Quantity::Length, Profiles.ProfileWSElev(P, F));
        }
    }
}

} // namespace

Workspace EngineCopy(const Workspace& W) {
    const UnitSystem Typed = W.Project.Units;
    Workspace Engine = W;
    Engine.Project = ProjectInUnits(W.Project, UnitSystem::SI);
    // The copy's project now says SI, so the units that warnings are worded in have to travel
    // separately.
    Engine.WarningUnits = Typed;
    for (RatingRow& Row : Engine.Rating.Rows.Items) {
        Row.Depth = ToSI(Quantity::Length, Row.Depth, Typed);
        for (const RatingField& C : RatingFields) {
            Row.*C.Field = ToSI(C.Kind, Row.*C.Field, Typed);
        }
    }
    ConvertProfiles(Engine.Profiles,
                    [Typed](Quantity Kind, double Value) { return ToSI(Kind, Value, Typed); });
    return Engine;
}

// W.Project is not touched here: a step that changes the engine's project must hand those values
// back itself, as BuildDepthTableFromForm does.
void TakeEngineResults(Workspace& W, const Workspace& Engine) {
    const UnitSystem Shown = W.Project.Units;
    W.Rating.RowCount = Engine.Rating.RowCount;
    W.Rating.DepthTableError = Engine.Rating.DepthTableError;
    for (int I = 1; I <= MaxRatingRows; ++I) {
        for (const RatingField& C : RatingFields) {
            W.Rating.Rows[I].*C.Field = FromSI(C.Kind, Engine.Rating.Rows[I].*C.Field, Shown);
        }
    }
    // The whole set is copied first, which brings over the point counts, and its lengths are then
    // converted in place.
    W.Profiles = Engine.Profiles;
    ConvertProfiles(W.Profiles,
                    [Shown](Quantity Kind, double Value) { return FromSI(Kind, Value, Shown); });
    W.Warnings = Engine.Warnings;
}

} // namespace fluvix
