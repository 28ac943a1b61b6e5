#pragma once

#include <string>
#include <vector>

namespace fluvix {

struct ProjectData;

// What a case reads from its calculated project, in the project's units:
// flow 1's normal or critical depth, the summary's sequent depth of its jump
// or its 2,000-step curve length, or the discharge of the rating table's
// last row.
enum class SelfTestQuantity {
    NormalDepth,
    CriticalDepth,
    SequentDepth,
    CurveLength,
    LastRowDischarge
};

// A case: the bundled project that holds every input, the quantity it
// checks and the reference value computed from the same project by a closed
// form or a hand calculation that shares no code with the engine (Source
// says which). Given is what that calculation starts from besides the
// inputs: for a sequent depth the upstream depth the program used.
struct SelfTestCase {
    const char* Name;
    const char* Source;
    const char* Project;
    SelfTestQuantity Quantity;
    double (*Reference)(const ProjectData& Project, double Given);
    // Pass when |computed - reference| <= Tolerance, in Unit, or times the
    // reference when Relative.
    double Tolerance;
    bool Relative;
    const char* Unit;
};

struct SelfTestResult {
    SelfTestCase Case;
    // Meaningless when the project failed to calculate.
    double Computed = 0, Reference = 0;
    bool Calculated = false;
    bool Pass = false;
};

// The bundled cases.
const std::vector<SelfTestCase>& SelfTestCases();

// Reads and calculates each case's bundled project as the batch tool does.
std::vector<SelfTestResult> RunSelfTest(const std::vector<SelfTestCase>& Cases);

// Per case its name, its source, the reference, the computed value, the
// tolerance and pass or fail; a last line counts the passes. Lines end in a
// line feed.
std::string SelfTestReport(const std::vector<SelfTestResult>& Results);

bool AllPass(const std::vector<SelfTestResult>& Results);

} // namespace fluvix
