#pragma once

#include <string>
#include <string_view>

namespace fluvix {

// Builds comma-separated text a row at a time: fields separated by commas,
// every row ended by a line feed, numbers in the shortest text that reads
// back as the same double with "." as the decimal point whatever the locale.
// A text field is quoted only when it holds a comma, a quote or a line end.
class CsvWriter {
  public:
    void Text(std::string_view Field);
    void Number(double Value);
    void Whole(long long Value);
    void EndRow();

    const std::string& Str() const { return Out; }

  private:
    void Separate();

    std::string Out;
    bool InRow = false;
};

} // namespace fluvix
