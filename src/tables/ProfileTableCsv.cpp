/*
 * Flattens the flows and their profile points into one CSV table, repeating a flow's own values on
 * each of its point rows. The header and the row loop fill the same eight columns in the same
 * order, so a column added to one must be added at the same place in the other.
 */
#include "tables/ProfileTableCsv.h"

#include "model/ProfileSet.h"
#include "model/ProjectData.h"
#include "tables/CsvWriter.h"

namespace fluvix {

std::string ProfileTableCsv(const ProjectData& Project, const ProfileSet& Profiles) {
    CsvWriter Csv;
    const UnitSystem Units = Project.Units;
    Csv.Text("Flow");
    Csv.Text(CsvColumnName("Discharge", Quantity::Discharge, Units));
    Csv.Text(CsvColumnName("TailwaterElev", Quantity::Length, Units));
    Csv.Text("ProfileType");
    for (const char* Name : {"NormalDepth", "CriticalDepth", "ProfileSta", "ProfileWSElev"}) {
        Csv.Text(CsvColumnName(Name, Quantity::Length, Units));
    }
    Csv.EndRow();
    // Flows and points both count from 1. A flow without profile points adds no row.
    for (int F = 1; F <= Project.FlowCount; ++F) {
        for (int P = 1; P <= Profiles.ProfilePoints[F]; ++P) {
            Csv.Whole(F);
            Csv.Number(Project.Discharge[F]);
            Csv.Number(Project.TailwaterElev[F]);
            Csv.Text(Profiles.ProfileType[F]);
            Csv.Number(Profiles.NormalDepth[F]);
            Csv.Number(Profiles.CriticalDepth[F]);
            Csv.Number(Profiles.ProfileSta(P, F));
            Csv.Number(Profiles.ProfileWSElev(P, F));
            Csv.EndRow();
        }
    }
    return Csv.Str();
}

} // namespace fluvix
