/*
 * Turns the text of two form boxes into a depth table, computed in SI, and restores the depths as
 * decided in the project's own units.
 */
#include "calculation/FormDepthTable.h"

#include "calculation/EngineUnits.h"
#include "hydraulics/DepthTable.h"
#include "model/NumberText.h"
#include "model/Workspace.h"

#include <optional>
#include <string>

namespace fluvix {
namespace {

// Nothing returned means the text is not a number, which differs from the 0 of an empty box.
std::optional<double> DepthBoxValue(const std::string& Text) {
    if (Text.empty()) {
        return 0.0;
    }
    return ReadNumber(Text);
}

} // namespace

void BuildDepthTableFromForm(Workspace& W) {
    const std::optional<double> MaxDepth = DepthBoxValue(W.Form.TMaxDepth);
    const std::optional<double> DepthInc = DepthBoxValue(W.Form.TDepthInc);
    if (!MaxDepth || !DepthInc) {
        W.Rating.DepthTableError = 1;
        return;
    }
    const UnitSystem Typed = W.Project.Units;
    // The box values go in unconverted together with their units. For a US project Engine is a
    // temporary copy, so the returned Rows carry the depths out.
    const DepthRows Rows = RunInSI(
        W, [&](Workspace& Engine) { return BuildDepthTable(Engine, *MaxDepth, *DepthInc, Typed); });
    if (Typed != UnitSystem::SI) {
        // The rows keep their depths as decided, not a round trip through metres.
        W.Project.MaxDepth = Rows.MaxDepth;
        W.Project.DepthInc = Rows.DepthInc;
        for (int K = 1; K <= W.Rating.RowCount; ++K) {
            W.Rating.Rows[K].Depth = Rows.Depth(K);
        }
    }
}

} // namespace fluvix
