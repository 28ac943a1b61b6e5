/*
 * Supplies the steps shared by the form readers: parse a box, store the number, or record the
 * error in AppState and return false so that callers can stop or chain with &&. A box that fails
 * leaves its field unchanged.
 */
#include "model/FormReading.h"

#include "model/Messages.h"
#include "model/NumberText.h"

#include <optional>

namespace fluvix {

bool FailEntry(AppState& App, std::string Message) {
    App.InputError = 1;
    App.ErrorMessage = std::move(Message);
    return false;
}

bool ReadNumberBox(const std::string& Text, double& Field, AppState& App, const char* Message) {
    const std::optional<double> Value = ReadNumber(Text);
    if (!Value) {
        return FailEntry(App, Message);
    }
    Field = *Value;
    return true;
}

bool ReadRowBox(const std::string& Text, double& Field, AppState& App, const char* Start, int Row) {
    const std::optional<double> Value = ReadNumber(Text);
    if (!Value) {
        // The bracketed part is a std::string, which makes adding Start a concatenation and not
        // pointer arithmetic.
        return FailEntry(App, Start + (" " + std::to_string(Row)) + Msg::RowNotANumber);
    }
    Field = *Value;
    return true;
}

} // namespace fluvix
