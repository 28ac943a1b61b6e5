#include "projectfile/ProjectFileReader.h"

#include "model/AppState.h"
#include "model/NumberGrammar.h"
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

// The file as a stream of fields: a comma or a line end (CR LF, LF or CR)
// ends a field, and line ends that start a line make no field.
class FieldStream {
  public:
    explicit FieldStream(std::istream& In) : In(In) {}

    // A quoted text (which may span lines) or an unquoted one, blanks removed.
    std::optional<std::string> Text() {
        if (!Begin()) {
            return std::nullopt;
        }
        while (IsBlank(static_cast<char>(In.peek()))) {
            In.get();
        }
        if (In.peek() != '"') {
            return std::string(Trimmed(RestOfField()));
        }
        In.get();
        std::string Quoted;
        for (int C = In.get(); C != '"'; C = In.get()) {
            if (C == EndOfFile) {
                return std::nullopt;
            }
            Quoted += static_cast<char>(C);
        }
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
    // Skips the line ends of blank lines; false when the stream has ended.
    bool Begin() {
        while (AtLineStart && (In.peek() == '\r' || In.peek() == '\n')) {
            In.get();
        }
        return In.peek() != EndOfFile;
    }

    // The characters up to the end of the field, consuming what ends it.
    std::string RestOfField() {
        std::string Field;
        for (int C = In.get(); C != EndOfFile; C = In.get()) {
            if (C == ',') {
                AtLineStart = false;
                break;
            }
            if (C == '\r' || C == '\n') {
                if (C == '\r' && In.peek() == '\n') {
                    In.get();
                }
                AtLineStart = true;
                break;
            }
            Field += static_cast<char>(C);
        }
        return Field;
    }

    std::istream& In;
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
    FieldStream Fields(In);
    if (!ReadFields(Fields, Project)) {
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
