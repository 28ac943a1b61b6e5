/*
 * Gives a failed outcome the box title for its kind; an outcome without a failure gets an empty
 * text, not null.
 */
#include "calculation/CalcOutcome.h"

#include "model/Messages.h"

namespace fluvix {

const char* CalcOutcome::Title() const {
    switch (Kind) {
    case CalcFailureKind::Input:
        return Msg::InputErrorTitle;
    case CalcFailureKind::Calculation:
        return Msg::CalcErrorTitle;
    case CalcFailureKind::File:
        return Msg::FileErrorTitle;
    case CalcFailureKind::None:
        break;
    }
    return "";
}

} // namespace fluvix
