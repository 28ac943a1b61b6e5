/*
 * Draws the rating curve in a labelled frame and reads depths back from the same table.
 * DrawRatingPlot fixes the steps and axis maxima in Plot first, because axes, grid, labels and
 * curve all map through them, and sets the pen colour that each part then draws in. DepthAtQ needs
 * only the table and interpolates in straight lines, as the curve is drawn.
 */
#include "plots/RatingPlot.h"

#include "model/NumberText.h"
#include "plots/PlotMappings.h"
#include "plots/PlotText.h"
#include "plots/RatingSteps.h"

namespace fluvix {

void DrawRatingAxes(DrawSurface& S, const PlotState& Plot, double DatumElev, int AxisWidth) {
    const double X0 = QToX(Plot, 0);
    const double Y0 = DepthToY(Plot, 0);
    const double XMax = QToX(Plot, Plot.QAxisMax);
    const double YMax = DepthToY(Plot, Plot.DepthAxisMax);
    S.SetLineWidth(AxisWidth);
    S.Line(X0, Y0, XMax, Y0);
    S.Line(X0, Y0, X0, YMax);

    for (int I = 0; I <= 5; ++I) {
        // Six labels start at depth 0: a datum of 50 with a step of 0.3 reads 50.000 to 51.500.
        const std::string Text = FormatFixed(DatumElev + I * Plot.DepthStep, 3);
        PrintAt(S, 190 - S.TextWidth(Text),
                DepthToY(Plot, I * Plot.DepthStep) - S.TextHeight(Text) / 2, Text);
    }
    for (int I = 0; I <= 5; ++I) {
        const std::string Text = FormatFixed(I * Plot.QStep, 2);
        PrintAt(S, QToX(Plot, I * Plot.QStep) - S.TextWidth(Text) / 2, 810 + S.TextHeight(Text) / 2,
                Text);
    }

    S.SetLineWidth(1);
    // Starts at 1 because the axes already stand at 0; the fifth lines close the frame, as each
    // axis is five steps long.
    for (int I = 1; I <= 5; ++I) {
        const double X = QToX(Plot, I * Plot.QStep);
        S.Line(X, Y0, X, YMax);
        const double Y = DepthToY(Plot, I * Plot.DepthStep);
        S.Line(X0, Y, XMax, Y);
    }
}

void DrawRatingCurve(DrawSurface& S, const PlotState& Plot, const RatingTable& Rating) {
    for (int I = 2; I <= Rating.RowCount; ++I) {
        const RatingRow& A = Rating.Rows[I - 1];
        const RatingRow& B = Rating.Rows[I];
        S.Line(QToX(Plot, A.TotalQ), DepthToY(Plot, A.Depth), QToX(Plot, B.TotalQ),
               DepthToY(Plot, B.Depth));
    }
}

void DrawRatingTitles(DrawSurface& S, UnitSystem Units) {
    const auto Centred = [&S](double X, double Y, const std::string& Text) {
        PrintAt(S, X - S.TextWidth(Text) / 2, Y - S.TextHeight(Text) / 2, Text);
    };
    Centred(100, 450, InUnits("Elevation (m)", Units));
    Centred(500, 940, InUnits("Discharge (cms)", Units));
}

void DrawRatingPlot(DrawSurface& S, PlotState& Plot, const RatingTable& Rating,
                    const ProjectData& Project) {
    // A last discharge of 69.7 has a fifth of 13.94, floored to 13 and raised to 20, so the axis
    // runs to 100. For 127 the step is 25 and the axis ends at 125, with the curve's end beyond
    // it.
    SetRatingAxes(Plot, Rating);
    Plot.Units = Project.Units;
    S.Clear();
    S.SetLineStyle(LineStyle::Solid);
    S.SetForeColour(PaletteColour::Black);
    DrawRatingAxes(S, Plot, DatumElev(Project), 4);
    // A table that carries no discharge has no curve to show on its 0 to 1 axis.
    if (Rating.RowCount >= 1 && Rating.Rows[Rating.RowCount].TotalQ > 0) {
        S.SetLineWidth(2);
        S.SetForeColour(PaletteColour::LightGreen);
        DrawRatingCurve(S, Plot, Rating);
    }
    S.SetForeColour(PaletteColour::Black);
    DrawRatingTitles(S, Project.Units);
}

double DepthAtQ(const RatingTable& Rating, double Q) {
    const double Last = Rating.Rows[Rating.RowCount].Depth;
    for (int I = 2; I <= Rating.RowCount; ++I) {
        const RatingRow& A = Rating.Rows[I - 1];
        const RatingRow& B = Rating.Rows[I];
        if (Q <= B.TotalQ) {
            // Equal discharges can only meet here at the first two rows; the
            // depth is then that of the lower one.
            const double Rise = B.TotalQ - A.TotalQ;
            // Rows (10, 1.0) and (20, 2.0) at Q = 15 give a fraction of 0.5 and a depth of 1.5. A
            // Q below the first row's discharge also uses the first pair, extending its line.
            const double Fraction = Rise != 0 ? (Q - A.TotalQ) / Rise : 0;
            const double Depth = A.Depth + Fraction * (B.Depth - A.Depth);
            return Depth == 0 ? Last : Depth;
        }
    }
    return Last;
}

std::string RatingTableTopText(double TopQ, double TopWSElev, UnitSystem Units) {
    return "(" + FormatFixed(TopQ, 1) + InUnits(" cms at ", Units) + FormatFixed(TopWSElev, 2) +
           InUnits(" m)", Units);
}

} // namespace fluvix
