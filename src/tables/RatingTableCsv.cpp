#include "tables/RatingTableCsv.h"

#include "model/RatingTable.h"
#include "model/ProjectData.h"
#include "tables/CsvWriter.h"

namespace fluvix {

std::string RatingTableCsv(const ProjectData& Project, const RatingTable& Table) {
    CsvWriter Csv;
    for (const char* Name :
         {"Depth", "WSElev", "LeftArea", "LeftPerim", "LeftTop", "LeftVel", "LeftQ", "MainArea",
          "MainPerim", "MainTop", "MainVel", "MainQ", "RightArea", "RightPerim", "RightTop",
          "RightVel", "RightQ", "TotalQ"}) {
        Csv.Text(Name);
    }
    Csv.EndRow();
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
