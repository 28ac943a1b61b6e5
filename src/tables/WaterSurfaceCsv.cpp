/*
 * Writes a profile's stations as CSV, taking header and values from the same column list so that
 * they line up.
 */
#include "tables/WaterSurfaceCsv.h"

#include "tables/CsvWriter.h"
#include "tables/WaterSurfaceColumns.h"

namespace fluvix {

std::string WaterSurfaceCsv(const WaterSurfaceProfile& Profile) {
    CsvWriter Csv;
    for (const WaterSurfaceColumn& Column : WaterSurfaceColumns) {
        Csv.Text(Column.Name);
    }
    Csv.EndRow();
    for (const ProfileStation& S : Profile.Stations) {
        for (const WaterSurfaceColumn& Column : WaterSurfaceColumns) {
            // Reads the member itself, because WaterSurfaceCell would round it to the column's
            // decimals.
            Csv.Number(S.*Column.Value);
        }
        Csv.EndRow();
    }
    return Csv.Str();
}

} // namespace fluvix
