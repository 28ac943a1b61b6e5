#pragma once

#include <string>
#include <utility>

namespace fluvix {

// What stopped a command: an entry of the project to correct, a calculation
// that failed on valid entries, or a project file that could not be read.
enum class CalcFailureKind { None, Input, Calculation, File };

// How a command ended: Ok, or the kind of failure and the message to show.
struct CalcOutcome {
    bool Ok = true;
    CalcFailureKind Kind = CalcFailureKind::None;
    std::string Message;
    // Why, where the message alone does not say it: the line and field at
    // which a project file could not be read.
    std::string Detail;

    // The title of the box that shows the message: "Input Error",
    // "Calculation Error" or "File Error" by the kind.
    const char* Title() const;

    static CalcOutcome Success() { return {}; }
    static CalcOutcome Failure(CalcFailureKind Kind, std::string Text, std::string Why = {}) {
        return {false, Kind, std::move(Text), std::move(Why)};
    }
};

} // namespace fluvix
