/*
 * Copies a calculated workspace's tables, which count from 1, into vectors that count from 0, so
 * the results outlive the workspace.
 */
#include "python/ResultRecord.h"

#include "insight/JsonReport.h"
#include "model/Workspace.h"

namespace fluvix {

ResultRecord RecordResults(const Workspace& W) {
    ResultRecord R;
    const RatingTable& Table = W.Rating;
    // The outer order is that of RatingColumns, so column K of the record belongs to entry K
    // there.
    for (const RatingColumn& C : RatingColumns) {
        std::vector<double>& Column = R.RatingColumns.emplace_back();
        Column.reserve(static_cast<std::size_t>(Table.RowCount));
        // Row 1 of the table becomes element 0; with a RowCount of 0 each column stays present but
        // empty.
        for (int I = 1; I <= Table.RowCount; ++I) {
            Column.push_back(Table.Rows[I].*C.Field);
        }
    }
    const ProfileSet& Profiles = W.Profiles;
    for (int F = 1; F <= W.Project.FlowCount; ++F) {
        ProfileRecord& P = R.Profiles.emplace_back();
        P.Flow = F;
        P.Discharge = W.Project.Discharge[F];
        P.TailwaterElev = W.Project.TailwaterElev[F];
        P.ProfileType = Profiles.ProfileType[F];
        P.NormalDepth = Profiles.NormalDepth[F];
        P.CriticalDepth = Profiles.CriticalDepth[F];
        // Station and WSElev grow together, so equal indexes are the same point.
        for (int Pt = 1; Pt <= Profiles.ProfilePoints[F]; ++Pt) {
            P.Station.push_back(Profiles.ProfileSta(Pt, F));
            P.WSElev.push_back(Profiles.ProfileWSElev(Pt, F));
        }
    }
    R.Warnings = W.Warnings.Texts();
    return R;
}

} // namespace fluvix
