#include "calculation/FormDepthTable.h"

#include "hydraulics/DepthTable.h"
#include "model/NumberText.h"
#include "model/Workspace.h"

#include <optional>
#include <string>

namespace fluvix {
namespace {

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
    BuildDepthTable(W, *MaxDepth, *DepthInc);
}

} // namespace fluvix
