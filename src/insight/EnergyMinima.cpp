/*
 * Follows the specific energy of every discharge up the millimetre scan and, where it dips between
 * two higher neighbours, narrows the dip by golden-section search. Both stages evaluate the
 * section in the same workspace W, so the scan takes all the energies at a depth before any
 * refinement moves W elsewhere. A failed evaluation ends the work for every flow but keeps the
 * minima already found.
 */
#include "insight/EnergyMinima.h"

#include "gvf/UniformDischargeScan.h"
#include "insight/SectionQuantities.h"
#include "model/Workspace.h"

#include <cmath>
#include <optional>

namespace fluvix {
namespace {

constexpr double MinimumBracket = 1e-9;

double Depth(long K) {
    return K / 1000.0;
}

std::optional<double> SpecificEnergyAt(Workspace& W, double Y, double Q) {
    if (!EvaluateSection(W, Y)) {
        return std::nullopt;
    }
    return SpecificEnergyOfProps(W, Y, Q);
}

// Golden-section search for the minimum of E between Lo and Hi.
std::optional<EnergyMinimum> RefineMinimum(Workspace& W, double Lo, double Hi, double Q) {
    // About 0.618, the ratio at which one inner point of the old bracket is also an inner point of
    // the new one, so each pass needs only one new evaluation.
    const double Ratio = (std::sqrt(5.0) - 1) / 2;
    double C = Hi - Ratio * (Hi - Lo), D = Lo + Ratio * (Hi - Lo);
    auto EC = SpecificEnergyAt(W, C, Q), ED = SpecificEnergyAt(W, D, Q);
    while (EC && ED && Hi - Lo >= MinimumBracket) {
        // A lower energy at C puts the minimum below D, so the part above D is dropped; otherwise,
        // ties included, the part below C goes.
        if (*EC < *ED) {
            Hi = D;
            D = C;
            ED = EC;
            C = Hi - Ratio * (Hi - Lo);
            EC = SpecificEnergyAt(W, C, Q);
        } else {
            Lo = C;
            C = D;
            EC = ED;
            D = Lo + Ratio * (Hi - Lo);
            ED = SpecificEnergyAt(W, D, Q);
        }
    }
    const double Y = (Lo + Hi) / 2;
    const auto E = EC && ED ? SpecificEnergyAt(W, Y, Q) : std::nullopt;
    if (!E) {
        return std::nullopt;
    }
    return EnergyMinimum{Y, *E};
}

// The energies of one flow at the last two scan depths.
struct EnergyTrail {
    double Before = 0, Last = 0;
};

} // namespace

std::vector<std::vector<EnergyMinimum>> FindEnergyMinima(Workspace& W,
                                                         const std::vector<double>& Discharges) {
    std::vector<std::vector<EnergyMinimum>> Minima(Discharges.size());
    std::vector<EnergyTrail> Trails(Discharges.size());
    std::vector<double> Energies(Discharges.size());
    const long Last = MillimetreScanIndex(W.Project.MaxDepth);
    bool Lost = false;
    for (long K = 1; K <= Last && !Lost && EvaluateSection(W, Depth(K)); ++K) {
        const double Y = Depth(K);
        for (std::size_t I = 0; I < Discharges.size(); ++I) {
            Energies[I] = SpecificEnergyOfProps(W, Y, Discharges[I]);
        }
        for (std::size_t I = 0; I < Discharges.size() && !Lost; ++I) {
            EnergyTrail& T = Trails[I];
            // Two earlier energies exist only from K = 3 on. Energies of 1.52, 1.50 and 1.51 at 1,
            // 2 and 3 mm start a search between 0.001 and 0.003; a flat bottom of two equal
            // energies starts none.
            if (K > 2 && T.Last < T.Before && T.Last < Energies[I]) {
                const auto Minimum = RefineMinimum(W, Depth(K - 2), Y, Discharges[I]);
                Lost = !Minimum;
                if (Minimum) {
                    Minima[I].push_back(*Minimum);
                }
            }
            T.Before = T.Last;
            T.Last = Energies[I];
        }
    }
    return Minima;
}

} // namespace fluvix
