/*
 * Calculates a project once per combination of scale factors and writes the rows as it goes. The
 * project is opened once and kept unchanged; each pass copies it, scales the copy, calculates it
 * and prints its flows or one error row. Index holds the position in each factor list, and
 * NextCombination steps it like a counter until it wraps.
 */
#include "cli/SweepCommand.h"

#include "calculation/Calculation.h"
#include "calculation/OpenProject.h"
#include "cli/CalculatedProject.h"
#include "cli/SweepRows.h"
#include "model/NumberText.h"
#include "model/Workspace.h"

#include <memory>

namespace fluvix {
namespace {

// JSON wins if both flags are set; text is the fallback.
SweepForm FormOf(const CliArgs& Args) {
    return Args.Json ? SweepForm::Json : Args.Csv ? SweepForm::Csv : SweepForm::Text;
}

// Moves Index, one digit per --scale, to the next combination; false after
// the last.
bool NextCombination(const std::vector<ScaleRequest>& Scales, std::vector<std::size_t>& Index) {
    // The last digit turns fastest. With lists of 2 and 3 factors the order is 00, 01, 02, 10, 11,
    // 12; after 12 both digits fall back to 0 and the result is false. No digits at all also gives
    // false.
    for (std::size_t D = Scales.size(); D-- > 0;) {
        if (++Index[D] < Scales[D].Factors.size()) {
            return true;
        }
        Index[D] = 0;
    }
    return false;
}

// Where a failed combination's message goes on standard error: the project
// and the factors as --scale names them.
std::string CombinationName(const CliArgs& Args, const std::vector<double>& Factors) {
    std::string Name = Args.Project;
    for (std::size_t D = 0; D < Args.Scales.size(); ++D) {
        Name += std::string(", ") + ScaleFieldName(Args.Scales[D].Field) + "=" +
                RoundTripText(Factors[D]);
    }
    return Name;
}

void Write(std::ostream& Out, const std::string& Text) {
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
}

} // namespace

int RunSweepCommand(const CliArgs& Args, std::ostream& Out, std::ostream& Err) {
    const auto Opened = std::make_unique<Workspace>();
    if (const CalcOutcome Outcome = OpenProject(*Opened, Args.Project); !Outcome.Ok) {
        Err << FailureLine(Outcome, Args.Project, "fluvix-cli");
        return 1;
    }
    const SweepForm Form = FormOf(Args);
    const auto W = std::make_unique<Workspace>();
    std::vector<std::size_t> Index(Args.Scales.size(), 0);
    bool AnyFailed = false;
    Write(Out, SweepHeader(Form, Args.Scales));
    // The fresh copy at the start of each pass keeps factors from building up: 0.5 and then 2 give
    // half and double, not half and the original.
    do {
        *W = *Opened;
        std::vector<double> Factors;
        for (std::size_t D = 0; D < Args.Scales.size(); ++D) {
            Factors.push_back(Args.Scales[D].Factors[Index[D]]);
            ScaleProject(W->Project, Args.Scales[D].Field, Factors.back());
        }
        const CalcOutcome Outcome = RunBatchCalculation(*W);
        if (!Outcome.Ok) {
            AnyFailed = true;
            SweepRow Row;
            Row.Factors = Factors;
            Row.Error = FailureText(Outcome);
            Write(Out, SweepRowText(Form, Args.Scales, Row));
            // The message after the rows before it, as a batch of projects gives it.
            Out.flush();
            Err << "fluvix-cli: " << CombinationName(Args, Factors) << ": " << Row.Error << '\n';
            // In a do-while, continue goes to the condition, so the sweep still moves to the next
            // combination.
            continue;
        }
        for (const SweepRow& Row : FlowRows(*W, Factors)) {
            Write(Out, SweepRowText(Form, Args.Scales, Row));
        }
    } while (NextCombination(Args.Scales, Index));
    Out.flush();
    return AnyFailed || !Out ? 1 : 0;
}

} // namespace fluvix
