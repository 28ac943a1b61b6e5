/*
 * Lists a text only when the set newly accepts it.
 */
#include "model/WarningSink.h"

namespace fluvix {

void WarningLog::Warn(const std::string& Text) {
    if (Seen.insert(Text).second) {
        Distinct.push_back(Text);
    }
}

} // namespace fluvix
