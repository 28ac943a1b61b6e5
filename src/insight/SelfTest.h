#pragma once

#include <string>
#include <vector>

namespace fluvix {

enum class SelfTestQuantity { NormalDepth, CriticalDepth };

// A published case: the bundled project, in the units its source uses, the
// depth it checks, and the value in that unit and to the decimals the
// source gives.
struct SelfTestCase {
    const char* Name;
    const char* Source;
    const char* Project;
    SelfTestQuantity Quantity;
    double Published;
    int Decimals;
    const char* Unit;
};

struct SelfTestResult {
    SelfTestCase Case;
    // In the case's unit; meaningless when the project failed to calculate.
    double Computed = 0;
    bool Calculated = false;
    // Within half a unit of the published value's last decimal.
    bool Pass = false;
};

// The bundled textbook cases.
const std::vector<SelfTestCase>& SelfTestCases();

// Reads and calculates each case's bundled project as the batch tool does.
std::vector<SelfTestResult> RunSelfTest(const std::vector<SelfTestCase>& Cases);

// One line per case (name, source, published, computed, pass or fail) and a
// last line that counts the passes; lines end in a line feed.
std::string SelfTestReport(const std::vector<SelfTestResult>& Results);

bool AllPass(const std::vector<SelfTestResult>& Results);

} // namespace fluvix
