/*
 * Writes the rating table as CSV with eighteen columns: depth, elevation, five values for each of
 * the three subsections and the total discharge. The header is built by a loop over the
 * subsections, but the row values are listed by hand, so the two must be kept in the same order.
 */
#include "tables/RatingTableCsv.h"

#include "model/ProjectData.h"
#include "model/RatingTable.h"
#include "tables/CsvWriter.h"

namespace fluvix {

std::string RatingTableCsv(const ProjectData& Project, const RatingTable& Table) {
    CsvWriter Csv;
    Csv.Text(CsvColumnName("Depth", Quantity::Length, Project.Units));
    Csv.Text(CsvColumnName("WSElev", Quantity::Length, Project.Units));
    for (const char* Part : {"Left", "Main", "Right"}) {
        // Joins the subsection and the value name, so "Left" and "Vel" give "LeftVel" before the
        // unit is considered.
        const auto Column = [&](const char* Name, Quantity Kind) {
            Csv.Text(CsvColumnName((std::string(Part) + Name).c_str(), Kind, Project.Units));
        };
        Column("Area", Quantity::Area);
        Column("Perim", Quantity::Length);
        Column("Top", Quantity::Length);
        Column("Vel", Quantity::Velocity);
        Column("Q", Quantity::Discharge);
    }
    Csv.Text(CsvColumnName("TotalQ", Quantity::Discharge, Project.Units));
    Csv.EndRow();
    // The datum is the same for each row; with a datum of 100, a depth of 1.5 gives an elevation
    // of 101.5.
    const double Datum = DatumElev(Project);
    for (int R = 1; R <= Table.RowCount; ++R) {
        const RatingRow& Row = Table.Rows[R];
        for (const double V :
             {Row.Depth, Datum + Row.Depth, Row.LeftArea, Row.LeftPerim, Row.LeftTop, Row.LeftVel,
              Row.LeftQ, Row.MainArea, Row.MainPerim, Row.MainTop, Row.MainVel, Row.MainQ,
              Row.RightArea, Row.RightPerim, Row.RightTop, Row.RightVel, Row.RightQ, Row.TotalQ}) {
            Csv.Number(V);
        }
        Csv.EndRow();
    }
    return Csv.Str();
}

} // namespace fluvix
