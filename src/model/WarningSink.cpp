#include "model/WarningSink.h"

#include <algorithm>

namespace fluvix {

void WarningLog::Warn(const std::string& Text) {
    if (std::find(Distinct.begin(), Distinct.end(), Text) == Distinct.end()) {
        Distinct.push_back(Text);
    }
}

} // namespace fluvix
