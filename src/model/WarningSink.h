#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace fluvix {

// Where a computation sends the warnings it meets (the flow-split warning).
// The desktop program shows each one; the batch tool and tests collect them.
class WarningSink {
  public:
    virtual ~WarningSink() = default;
    virtual void Warn(const std::string& Text) = 0;
};

// Drops every warning: for the program's own evaluations, which are not the user's.
class DiscardedWarnings final : public WarningSink {
  public:
    void Warn(const std::string&) override {}
};

// Keeps each distinct warning text once, in the order first met. A scan of
// a section may meet tens of thousands of texts, so a text is looked up in
// constant time.
class WarningLog final : public WarningSink {
  public:
    void Warn(const std::string& Text) override;
    const std::vector<std::string>& Texts() const { return Distinct; }
    void Clear() {
        Distinct.clear();
        Seen.clear();
    }

  private:
    std::vector<std::string> Distinct;
    std::unordered_set<std::string> Seen;
};

} // namespace fluvix
