#include "hydraulics/UserSection.h"

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Workspace.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

namespace fluvix {
namespace {

struct Measures {
    double Bracket = 0; // the sum whose -0.5 multiple is the area
    double Perim = 0;
    double Top = 0;
    double Moment = 0; // first moment of the area about the water surface
};

// The running sums of a polygon's sides, added in the order of its vertices.
// The moment of a side is half the integral of the squared depth below the
// surface along it, which summed round the polygon is its area times the
// depth of its centroid.
struct SideSums {
    double Surface = 0;
    double Sum = 0; // of the area-bracket terms
    double Perim = 0;
    double Moment = 0;

    explicit SideSums(double Ws) : Surface(Ws) {}

    void AddMoment(double X0, double Y0, double X1, double Y1) {
        const double H0 = Surface - Y0, H1 = Surface - Y1;
        Moment += (X1 - X0) * (H0 * H0 + H0 * H1 + H1 * H1) / 6;
    }
    void Add(double X0, double Y0, double X1, double Y1) {
        const double Dx = X1 - X0;
        const double Dy = Y1 - Y0;
        Sum += (Y1 + Y0) * Dx;
        Perim += std::sqrt(Dx * Dx + Dy * Dy);
        AddMoment(X0, Y0, X1, Y1);
    }
    void AddComputed(const WetPolygon& P, int A, int B) {
        for (int I = A; I < B; ++I) {
            Add(P.X[I], P.Y[I], P.X[I + 1], P.Y[I + 1]);
        }
    }
    // The sides from vertex A to vertex B of P. Those between copies of
    // consecutive ground points take their area and length terms from the
    // frame, which holds them computed by the same operations.
    void AddPath(const WetPolygon& P, int A, int B, const UserSectionFrame& F) {
        const int RunA = std::max(A, P.RunFirst), RunB = std::min(B, P.RunLast);
        if (!(RunA < RunB)) {
            AddComputed(P, A, B);
            return;
        }
        AddComputed(P, A, RunA);
        const int First = P.RunPoint + (RunA - P.RunFirst);
        const int Last = First + (RunB - RunA) - 1;
        for (int G = First; G <= Last; ++G) {
            Sum += F.SideBracket[G];
            Perim += F.SideLength[G];
        }
        for (int I = RunA; I < RunB; ++I) {
            AddMoment(P.X[I], P.Y[I], P.X[I + 1], P.Y[I + 1]);
        }
        AddComputed(P, RunB, B);
    }
};

// Area bracket, wetted perimeter (the closing water line excluded), top
// width and first moment of a polygon closed along the water surface Ws.
Measures Measure(const WetPolygon& P, const UserSectionFrame& F, double Ws) {
    Measures M;
    const int N = P.Count;
    if (N < 2) {
        return M;
    }
    SideSums Sides(Ws);
    Sides.AddPath(P, 1, N, F);
    Sides.AddMoment(P.X[N], P.Y[N], P.X[1], P.Y[1]);
    M.Bracket = Sides.Sum + (P.Y[1] + P.Y[N]) * (P.X[1] - P.X[N]);
    M.Perim = Sides.Perim;
    M.Top = P.X[N] - P.X[1];
    M.Moment = Sides.Moment;
    return M;
}

// Station where the segment from vertex K to K + 1 of the main polygon reaches Ws.
double WaterEdgeStation(const WetPolygon& P, int K, double Ws) {
    return P.X[K] + (P.X[K + 1] - P.X[K]) * (Ws - P.Y[K]) / (P.Y[K + 1] - P.Y[K]);
}

// Station where the ground rises from (Px, Py), below the water, to point
// Next, at or above it; beyond the last point the end point is a vertical wall.
double RisingEdge(const ProjectData& Project, double Px, double Py, int Next, double Ws) {
    if (Next > Project.PointCount) {
        return Project.Station[Project.PointCount];
    }
    return Px + (Project.Station[Next] - Px) * (Ws - Py) / (Project.Elevation[Next] - Py);
}

double BankElevation(const ProjectData& Project, double Bank, int I) {
    const double X0 = Project.Station[I - 1], Y0 = Project.Elevation[I - 1];
    return Y0 + (Bank - X0) / (Project.Station[I] - X0) * (Project.Elevation[I] - Y0);
}

// Appends the ground points From..To (none when To < From), a polygon's one run.
void AddGroundRun(const ProjectData& Project, int From, int To, WetPolygon& Poly) {
    if (To < From) {
        return;
    }
    assert(Poly.RunLast == 0 && Poly.Count + (To - From + 1) <= PolygonStorage);
    const std::size_t Points = static_cast<std::size_t>(To - From + 1);
    std::copy_n(&Project.Station[From], Points,
                &Poly.X.Items[static_cast<std::size_t>(Poly.Count) + 1]);
    std::copy_n(&Project.Elevation[From], Points,
                &Poly.Y.Items[static_cast<std::size_t>(Poly.Count) + 1]);
    Poly.RunFirst = Poly.Count + 1;
    Poly.RunPoint = From;
    Poly.Count += To - From + 1;
    Poly.RunLast = Poly.Count;
}

void BuildLeftPolygon(const ProjectData& Project, const UserBanks& B, double EL, double Ws,
                      WetPolygon& Poly) {
    Poly.Clear();
    int K = B.IL - 1;
    while (K >= 1 && !(Project.Elevation[K] > Ws)) {
        --K;
    }
    if (K == 0) {
        Poly.Add(Project.Station[1], Ws); // the first point stands as a vertical wall
    } else {
        const double Xe =
            Project.Station[K] + (Project.Station[K + 1] - Project.Station[K]) *
                                     (Project.Elevation[K] - Ws) /
                                     (Project.Elevation[K] - Project.Elevation[K + 1]);
        Poly.Add(Xe, Ws);
    }
    AddGroundRun(Project, K + 1, B.IL - 1, Poly);
    Poly.Add(B.LB, EL);
    Poly.Add(B.LB, Ws);
}

void BuildRightPolygon(const ProjectData& Project, const UserBanks& B, double ER, double Ws,
                       WetPolygon& Poly) {
    const int N = Project.PointCount;
    Poly.Clear();
    Poly.Add(B.RB, Ws);
    Poly.Add(B.RB, ER);
    int M = B.IR;
    while (M <= N && !(Project.Elevation[M] >= Ws)) {
        ++M;
    }
    AddGroundRun(Project, B.IR, M - 1, Poly);
    if (M <= N) {
        const double Xe =
            Project.Station[M - 1] + (Project.Station[M] - Project.Station[M - 1]) *
                                         (Ws - Project.Elevation[M - 1]) /
                                         (Project.Elevation[M] - Project.Elevation[M - 1]);
        Poly.Add(Xe, Ws);
    } else {
        Poly.Add(Project.Station[N], Ws); // the last point stands as a vertical wall
    }
}

// The left water edge of a main channel whose left side is dry: its station
// and the first ground point below the water. S is 0 when no point of the
// main channel lies below the water surface.
std::pair<double, int> DryLeftEdge(const ProjectData& Project, const UserBanks& B, double EL,
                                   double Ws) {
    const int N = Project.PointCount;
    if (B.IL == 1 && !(Project.Elevation[1] > Ws)) {
        return {Project.Station[1], 1}; // water above the first point: a vertical wall there
    }
    if (Project.Elevation[B.IL] > Ws) {
        const int Last = B.IR < N ? B.IR : N;
        for (int S = B.IL; S <= Last; ++S) {
            if (Project.Elevation[S] < Ws) {
                const double Xl =
                    Project.Station[S - 1] + (Project.Station[S] - Project.Station[S - 1]) *
                                                 (Project.Elevation[S - 1] - Ws) /
                                                 (Project.Elevation[S - 1] - Project.Elevation[S]);
                return {Xl, S};
            }
        }
        return {0.0, 0};
    }
    if (EL == Project.Elevation[B.IL]) {
        return {B.LB, B.IL}; // bank and next point both at the water surface
    }
    return {B.LB + (EL - Ws) * (Project.Station[B.IL] - B.LB) / (EL - Project.Elevation[B.IL]),
            B.IL};
}

// Appends points From..J, J being the last point below the water walking left
// from point IR - 1, then the right water edge. Returns false when no point
// in From..IR - 1 lies below the water.
bool AppendToRightEdge(const ProjectData& Project, const UserBanks& B, int From, double Ws,
                       WetPolygon& Poly) {
    int J = B.IR - 1;
    while (J >= From && !(Project.Elevation[J] < Ws)) {
        --J;
    }
    if (J < From) {
        return false;
    }
    AddGroundRun(Project, From, J, Poly);
    Poly.Add(RisingEdge(Project, Project.Station[J], Project.Elevation[J], J + 1, Ws), Ws);
    return true;
}

void BuildMainPolygon(const ProjectData& Project, const UserBanks& B, bool LeftWet, bool RightWet,
                      double EL, double ER, double Ws, WetPolygon& Poly) {
    Poly.Clear();
    if (LeftWet) {
        Poly.Add(B.LB, Ws);
        Poly.Add(B.LB, EL);
        if (RightWet) {
            AddGroundRun(Project, B.IL, B.IR - 1, Poly);
            Poly.Add(B.RB, ER);
            Poly.Add(B.RB, Ws);
        } else if (!AppendToRightEdge(Project, B, B.IL, Ws, Poly)) {
            // No main-channel point below the water: it stands only against the bank.
            Poly.Add(RisingEdge(Project, B.LB, EL, B.IL, Ws), Ws);
        }
        return;
    }
    const auto [Xl, S] = DryLeftEdge(Project, B, EL, Ws);
    if (S == 0) {
        return; // the main channel is dry
    }
    Poly.Add(Xl, Ws);
    if (RightWet) {
        AddGroundRun(Project, S, B.IR - 1, Poly);
        Poly.Add(B.RB, ER);
        Poly.Add(B.RB, Ws);
    } else if (!AppendToRightEdge(Project, B, S, Ws, Poly)) {
        Poly.Clear(); // the water only touches the ground at a point
    }
}

void WarnTooManySplits(Workspace& W, double Ws) {
    W.Warn(std::string(Msg::FlowSplitWarningStart) +
           FormatFixed(FromSI(Quantity::Length, Ws, W.WarningUnits), 1));
}

// Main-channel measures: the whole polygon without splits, otherwise the
// sums over the first ten wetted stretches.
void MeasureMainChannel(Workspace& W, double Ws) {
    UserSectionWork& U = W.UserWork;
    const WetPolygon& Main = U.MainWetPolygon;
    int Found = 0;
    int Start = 0;
    bool Below = Main.Count >= 2 && Main.Y[1] < Ws;
    for (int I = 1; I <= Main.Count - 1; ++I) {
        const bool NextBelow = Main.Y[I + 1] < Ws;
        if (NextBelow != Below) {
            if (NextBelow) {
                Start = I + 1;
            } else {
                ++Found;
                if (Found <= FlowSplitCapacity) {
                    U.Splits[Found] = {Start, I};
                }
            }
        }
        Below = NextBelow;
    }
    U.SplitCount = Found < FlowSplitCapacity ? Found : FlowSplitCapacity;
    if (Found > FlowSplitCapacity) {
        WarnTooManySplits(W, Ws);
    }
    SectionProps& Props = W.Props;
    if (U.SplitCount == 0) {
        const Measures M = Measure(Main, U.Frame, Ws);
        Props.MainArea = -0.5 * M.Bracket;
        Props.MainPerim = M.Perim;
        Props.MainTop = M.Top;
        Props.MainMoment = M.Moment;
        return;
    }
    double Bracket = 0, Perim = 0, Top = 0, Moment = 0;
    for (int K = 1; K <= U.SplitCount; ++K) {
        // The stretch of vertices A..B closed by its two water edges.
        const int A = U.Splits[K].First, B = U.Splits[K].Last;
        const double XLeft = WaterEdgeStation(Main, A - 1, Ws);
        const double XRight = WaterEdgeStation(Main, B, Ws);
        SideSums Sides(Ws);
        Sides.Add(XLeft, Ws, Main.X[A], Main.Y[A]);
        Sides.AddPath(Main, A, B, U.Frame);
        Sides.Add(Main.X[B], Main.Y[B], XRight, Ws);
        Bracket += Sides.Sum + (Ws + Ws) * (XLeft - XRight);
        Perim += Sides.Perim;
        Top += XRight - XLeft;
        Moment += Sides.Moment; // the closing water line adds nothing
    }
    Props.MainArea = -0.5 * Bracket;
    Props.MainPerim = Perim;
    Props.MainTop = Top;
    Props.MainMoment = Moment;
}

} // namespace

UserBanks ClassifyBanks(const ProjectData& Project) {
    UserBanks B;
    const int N = Project.PointCount;
    B.LB = Project.LeftBankSta;
    B.RB = Project.RightBankSta;
    if (B.LB > B.RB) {
        std::swap(B.LB, B.RB);
    }
    if (N < 1) {
        return B;
    }
    B.IL = N + 1;
    for (int I = 1; I <= N; ++I) {
        if (Project.Station[I] > B.LB) {
            B.IL = I;
            break;
        }
    }
    B.IR = N + 1;
    for (int I = 1; I <= N; ++I) {
        if (Project.Station[I] > B.RB) {
            B.IR = I;
            break;
        }
    }
    B.HasLeft = B.IL >= 2 && B.IL <= N;
    if (!B.HasLeft) {
        B.IL = 1;
    }
    B.HasRight = Project.Station[N] > B.RB && B.IR >= 2;
    if (!B.HasRight) {
        B.IR = N + 1;
    }
    return B;
}

namespace {

bool SameBits(const double* A, const double* B, int Count) {
    return std::memcmp(A, B, sizeof(double) * static_cast<std::size_t>(Count)) == 0;
}

bool FrameFits(const UserSectionFrame& F, const ProjectData& Project) {
    const int N = Project.PointCount;
    return F.PointCount == N && SameBits(&F.LeftBankSta, &Project.LeftBankSta, 1) &&
           SameBits(&F.RightBankSta, &Project.RightBankSta, 1) &&
           SameBits(&F.Station[1], &Project.Station[1], N) &&
           SameBits(&F.Elevation[1], &Project.Elevation[1], N);
}

// The frame of the project's points (at least two), derived again only when
// they or the bank stations changed since it was made.
const UserSectionFrame& CurrentFrame(UserSectionFrame& F, const ProjectData& Project) {
    if (FrameFits(F, Project)) {
        return F;
    }
    const int N = Project.PointCount;
    F.PointCount = N;
    F.LeftBankSta = Project.LeftBankSta;
    F.RightBankSta = Project.RightBankSta;
    for (int I = 1; I <= N; ++I) {
        F.Station[I] = Project.Station[I];
        F.Elevation[I] = Project.Elevation[I];
    }
    F.Thalweg = LowestElevation(Project);
    F.Banks = ClassifyBanks(Project);
    F.EL = F.Banks.HasLeft ? BankElevation(Project, F.Banks.LB, F.Banks.IL) : 0.0;
    F.ER = F.Banks.HasRight ? BankElevation(Project, F.Banks.RB, F.Banks.IR) : 0.0;
    for (int I = 1; I <= N - 1; ++I) {
        const double Dx = Project.Station[I + 1] - Project.Station[I];
        const double Dy = Project.Elevation[I + 1] - Project.Elevation[I];
        F.SideBracket[I] = (Project.Elevation[I + 1] + Project.Elevation[I]) * Dx;
        F.SideLength[I] = std::sqrt(Dx * Dx + Dy * Dy);
    }
    return F;
}

} // namespace

bool UserDefinedProps(Workspace& W, double& Depth) {
    const ProjectData& Project = W.Project;
    SectionProps& Props = W.Props;
    UserSectionWork& U = W.UserWork;
    U.LeftWetPolygon.Clear();
    U.RightWetPolygon.Clear();
    U.MainWetPolygon.Clear();
    U.SplitCount = 0;
    if (Project.PointCount < 2) {
        W.ThalwegElev = Project.PointCount == 1 ? Project.Elevation[1] : 0.0;
        Props = SectionProps{};
        Depth = (Depth + W.ThalwegElev) - W.ThalwegElev;
        return true;
    }
    const UserSectionFrame& F = CurrentFrame(U.Frame, Project);
    W.ThalwegElev = F.Thalweg;
    const double Ws = Depth + W.ThalwegElev;
    const UserBanks& B = F.Banks;

    const double EL = F.EL;
    const bool LeftWet = B.HasLeft && EL < Ws;
    const double ER = F.ER;
    const bool RightWet = B.HasRight && ER < Ws;

    if (LeftWet) {
        BuildLeftPolygon(Project, B, EL, Ws, U.LeftWetPolygon);
        const Measures M = Measure(U.LeftWetPolygon, F, Ws);
        Props.LeftArea = -0.5 * M.Bracket;
        Props.LeftPerim = M.Perim;
        Props.LeftTop = M.Top;
        Props.LeftMoment = M.Moment;
    } else {
        Props.LeftArea = Props.LeftPerim = Props.LeftTop = Props.LeftMoment = 0;
    }
    if (RightWet) {
        BuildRightPolygon(Project, B, ER, Ws, U.RightWetPolygon);
        const Measures M = Measure(U.RightWetPolygon, F, Ws);
        Props.RightArea = -0.5 * M.Bracket;
        Props.RightPerim = M.Perim;
        Props.RightTop = M.Top;
        Props.RightMoment = M.Moment;
    } else {
        Props.RightArea = Props.RightPerim = Props.RightTop = Props.RightMoment = 0;
    }
    BuildMainPolygon(Project, B, LeftWet, RightWet, EL, ER, Ws, U.MainWetPolygon);
    MeasureMainChannel(W, Ws);

    Depth = Ws - W.ThalwegElev;
    return U.LeftWetPolygon.Count <= OverbankPolygonCapacity &&
           U.RightWetPolygon.Count <= OverbankPolygonCapacity &&
           U.MainWetPolygon.Count <= MainPolygonCapacity;
}

} // namespace fluvix
