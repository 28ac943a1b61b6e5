#include "projectfile/ProjectFileReader.h"

#include "model/AppState.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

namespace fluvix {

namespace {

constexpr int EndOfFile = std::char_traits<char>::eof();

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && IsBlank(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

// The file's text as a stream of fields: a comma or a line end (CR LF, LF or
// CR) ends a field, and line ends that start a line make no field.
class FieldStream {
  public:
    explicit FieldStream(std::string_view Text) : Text_(Text) {}

    // A quoted text (which may span lines) or an unquoted one, blanks removed.
    std::optional<std::string> Text() {
        if (!Begin()) {
            return std::nullopt;
        }
        while (IsBlank(static_cast<char>(Peek()))) {
            ++Pos;
        }
        if (Peek() != '"') {
            return std::string(Trimmed(RestOfField()));
        }
        ++Pos;
        const std::size_t Close = Text_.find('"', Pos);
        if (Close == std::string_view::npos) {
            return std::nullopt;
        }
        std::string Quoted(Text_.substr(Pos, Close - Pos));
        Pos = Close + 1;
        if (!Trimmed(RestOfField()).empty()) {
            return std::nullopt;
        }
        return Quoted;
    }

    bool Number(double& Target) {
        if (!Begin()) {
            return false;
        }
        const std::optional<double> Value = ReadPlainNumber(RestOfField());
        if (!Value) {
            return false;
        }
        Target = *Value;
        return true;
    }

    // A whole number within Low..High; Target changes only when it is one.
    bool Integer(std::int16_t& Target, int Low, int High) {
        double Value = 0;
        if (!Number(Value) || Value != std::trunc(Value) || Value < Low || Value > High) {
            return false;
        }
        Target = static_cast<std::int16_t>(Value);
        return true;
    }

    // A count of records: a negative one is kept as read and reads no records.
    bool Count(std::int16_t& Target, int Capacity) {
        return Integer(Target, std::numeric_limits<std::int16_t>::min(), Capacity);
    }

  private:
    int Peek() const {
        return Pos < Text_.size() ? static_cast<unsigned char>(Text_[Pos]) : EndOfFile;
    }

    // Skips the line ends of blank lines; false when the text has ended.
    bool Begin() {
        while (AtLineStart && (Peek() == '\r' || Peek() == '\n')) {
            ++Pos;
        }
        return Peek() != EndOfFile;
    }

    // The characters up to the end of the field, consuming what ends it.
    std::string_view RestOfField() {
        const std::size_t Start = Pos;
        while (Pos < Text_.size()) {
            const char C = Text_[Pos];
            if (C == ',') {
                AtLineStart = false;
                return Text_.substr(Start, Pos++ - Start);
            }
            if (C == '\r' || C == '\n') {
                const std::string_view Field = Text_.substr(Start, Pos - Start);
                ++Pos;
                if (C == '\r' && Peek() == '\n') {
                    ++Pos;
                }
                AtLineStart = true;
                return Field;
            }
            ++Pos;
        }
        return Text_.substr(Start);
    }

    std::string_view Text_;
    std::size_t Pos = 0;
    bool AtLineStart = true;
};

bool ReadSection(FieldStream& Fields, ProjectData& Project) {
    if (Project.Shape == ChannelShape::UserDefined) {
        if (!Fields.Count(Project.PointCount, MaxPoints) || !Fields.Number(Project.LeftBankSta) ||
            !Fields.Number(Project.RightBankSta)) {
            return false;
        }
        for (int I = 1; I <= Project.PointCount; ++I) {
            if (!Fields.Number(Project.Station[I]) || !Fields.Number(Project.Elevation[I])) {
                return false;
            }
        }
        return true;
    }
    const bool Read = Fields.Number(Project.LeftWidth) && Fields.Number(Project.MainWidth) &&
                      Fields.Number(Project.RightWidth) && Fields.Number(Project.LeftElev) &&
                      Fields.Number(Project.MainElev) && Fields.Number(Project.RightElev);
    if (!Read || Project.Shape == ChannelShape::Rectangular) {
        return Read;
    }
    return Fields.Number(Project.LeftSideSlope) && Fields.Number(Project.RightSideSlope);
}

bool ReadFields(FieldStream& Fields, ProjectData& Project) {
    std::optional<std::string> Description = Fields.Text();
    if (!Description) {
        return false;
    }
    Project.Description = std::move(*Description);

    std::int16_t Shape = 0;
    if (!Fields.Integer(Shape, 1, 3)) {
        return false;
    }
    Project.Shape = static_cast<ChannelShape>(Shape);

    std::int16_t RoughType = 0;
    if (!Fields.Number(Project.LeftRough) || !Fields.Number(Project.MainRough) ||
        !Fields.Number(Project.RightRough) || !Fields.Integer(RoughType, 0, 2)) {
        return false;
    }
    Project.RoughType = static_cast<RoughnessType>(RoughType);

    if (!ReadSection(Fields, Project) || !Fields.Number(Project.MaxDepth) ||
        !Fields.Number(Project.DepthInc) || !Fields.Number(Project.ChannelSlope) ||
        !Fields.Count(Project.FlowCount, MaxFlows)) {
        return false;
    }
    for (int I = 1; I <= Project.FlowCount; ++I) {
        if (!Fields.Number(Project.Discharge[I]) || !Fields.Number(Project.TailwaterElev[I])) {
            return false;
        }
    }
    return true;
}

} // namespace

void ReadProjectFile(std::istream& In, ProjectData& Project, AppState& App) {
    App.InputError = 0;
    // Project files are small: read whole, then parse the text. The stream's
    // own reads turn a failing device (a folder, say) into badbit.
    std::string Text;
    char Chunk[4096];
    while (In.read(Chunk, sizeof Chunk) || In.gcount() > 0) {
        Text.append(Chunk, static_cast<std::size_t>(In.gcount()));
    }
    FieldStream Fields(Text);
    if (In.bad() || !ReadFields(Fields, Project)) {
        App.InputError = 1;
    }
}

void ReadProjectFile(const std::string& Path, ProjectData& Project, AppState& App) {
    App.InputError = 0;
    std::ifstream In(Path, std::ios::binary);
    if (!In) {
        App.InputError = 1;
        return;
    }
    ReadProjectFile(In, Project, App);
}

} // namespace fluvix
