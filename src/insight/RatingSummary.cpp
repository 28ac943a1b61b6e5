/*
 * Derives the hydraulic quantities of the rating rows from their stored geometry, then compares
 * neighbouring rows for a discharge or conveyance that drops as the depth rises. The table counts
 * its rows from 1 and the summaries from 0. The summaries handed to the check must therefore come
 * from the same table, in the same order.
 */
#include "insight/RatingSummary.h"

#include "model/Workspace.h"

namespace fluvix {

std::vector<RatingRowSummary> SummarizeRatingRows(Workspace& W) {
    std::vector<RatingRowSummary> Rows;
    for (int I = 1; I <= W.Rating.RowCount; ++I) {
        const RatingRow& R = W.Rating.Rows[I];
        RatingRowSummary Row;
        // The zero-depth row shows no geometry, so every ratio of it is 0.
        if (I > 1) {
            // Clears what the lines below do not set, so nothing of an earlier row or section
            // evaluation is left in W.Props.
            W.Props = {};
            W.Props.MainArea = R.MainArea;
            W.Props.MainPerim = R.MainPerim;
            W.Props.MainTop = R.MainTop;
            W.Props.LeftArea = R.LeftArea;
            W.Props.LeftPerim = R.LeftPerim;
            W.Props.LeftTop = R.LeftTop;
            W.Props.RightArea = R.RightArea;
            W.Props.RightPerim = R.RightPerim;
            W.Props.RightTop = R.RightTop;
            const SectionQuantities Q = QuantitiesOfProps(W, R.Depth, R.TotalQ);
            Row = {R.Depth, Q.HydRadius, Q.HydDepth,       Q.Velocity,
                   Q.Alpha, Q.Froude,    Q.SpecificEnergy, Q.Conveyance};
        }
        Rows.push_back(Row);
    }
    return Rows;
}

std::vector<RatingCheck> FindRatingChecks(const Workspace& W,
                                          const std::vector<RatingRowSummary>& Rows) {
    std::vector<RatingCheck> Checks;
    const auto Rises = [&Rows](std::size_t I) { return Rows[I].Depth > Rows[I - 1].Depth; };
    for (std::size_t I = 1; I < Rows.size(); ++I) {
        const int Row = static_cast<int>(I) + 1;
        if (Rises(I) && W.Rating.Rows[Row].TotalQ < W.Rating.Rows[Row - 1].TotalQ) {
            Checks.push_back({Rows[I - 1].Depth, Rows[I].Depth, RatingCheckKind::DischargeFalls});
        }
    }
    // A second pass keeps the discharge checks ahead of the conveyance checks.
    for (std::size_t I = 1; I < Rows.size(); ++I) {
        if (Rises(I) && Rows[I].Conveyance < Rows[I - 1].Conveyance) {
            Checks.push_back({Rows[I - 1].Depth, Rows[I].Depth, RatingCheckKind::ConveyanceFalls});
        }
    }
    return Checks;
}

} // namespace fluvix
