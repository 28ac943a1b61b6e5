#pragma once

#include <string>

namespace fluvix {

// What stopped a command: an entry of the project to correct, a calculation
// that failed on valid entries, or a project file that could not be read.
enum class CalcFailureKind { None, Input, Calculation, File };

// How a command ended: Ok, or the kind of failure and the message to show.
struct CalcOutcome {
    bool Ok = true;
    CalcFailureKind Kind = CalcFailureKind::None;
    std::string Message;

    // The title of the box that shows the message: "Input Error",
    // "Calculation Error" or "File Error" by the kind.
    const char* Title() const;

    static CalcOutcome Success() { return {}; }
    static CalcOutcome Failure(CalcFailureKind Kind, std::string Text) {
        return {false, Kind, std::move(Text)};
    }
};

} // namespace fluvix
