/*
 * Builds the rating table as tab-separated text of eleven fields a line, with group names, value
 * names and units as its headings. The row values follow the order of those headings, so a column
 * has to be changed in all three heading lines and in the row array together.
 */
#include "tables/RatingTableText.h"

#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "model/RatingTable.h"
#include "model/Units.h"

namespace fluvix {

std::string CopyRatingTable(const ProjectData& Project, const RatingTable& Table) {
    // The empty fields put each group name over its velocity column: two leading tabs place "Left"
    // in the third field.
    std::string Text = "\t\tLeft\t\t\tMain\t\t\tRight\t\tTotal\r"
                       "Elevation\tArea\tVelocity\tDischarge\tArea\tVelocity\tDischarge"
                       "\tArea\tVelocity\tDischarge\tDischarge\r";
    Text += InUnits("(m)\t(sq. m)\t(m/s)\t(cms)\t(sq. m)\t(m/s)\t(cms)"
                    "\t(sq. m)\t(m/s)\t(cms)\t(cms)\r",
                    Project.Units);
    const double Datum = DatumElev(Project);
    for (int R = 1; R <= Table.RowCount; ++R) {
        const RatingRow& Row = Table.Rows[R];
        const double Values[] = {Datum + Row.Depth, Row.LeftArea, Row.LeftVel, Row.LeftQ,
                                 Row.MainArea,      Row.MainVel,  Row.MainQ,   Row.RightArea,
                                 Row.RightVel,      Row.RightQ,   Row.TotalQ};
        bool First = true;
        for (const double V : Values) {
            // The tab goes before each value except the first, so no line ends in an empty field.
            if (!First) {
                Text += '\t';
            }
            First = false;
            Text += FormatFixed(V, 3);
        }
        Text += '\r';
    }
    return Text;
}

} // namespace fluvix
