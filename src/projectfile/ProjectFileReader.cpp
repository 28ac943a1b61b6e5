/*
 * Fills a ProjectData from a project's bytes by reading fields in a fixed order, where the shape
 * and the counts read earlier decide which fields follow. Both ReadProjectFile overloads pass the
 * bytes to ReadBytes, which converts them to UTF-8 and runs ReadFields over a FieldStream. The
 * stream holds the position, the line number and the reason of a failure, and the readers return
 * at the first false. Values are stored as they are read, so a failed read leaves the project
 * partly filled. Success is an empty string with InputError at 0.
 */
#include "projectfile/ProjectFileReader.h"

#include "model/AppState.h"
#include "model/Capacities.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "model/ShapeDimensions.h"
#include "projectfile/ProjectFileBytes.h"
#include "projectfile/ProjectTextEncoding.h"

#include <cmath>
#include <cstdint>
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
// CR) ends a field, and line ends that start a line make no field. The first
// failure is kept as the reason, with the line its field starts on.
class FieldStream {
  public:
    explicit FieldStream(std::string_view Text) : Text_(Text) {}

    // A quoted text (which may span lines) or an unquoted one, blanks removed.
    std::optional<std::string> Text(const std::string& Name) {
        if (!Begin(Name)) {
            return std::nullopt;
        }
        // At the end of the text the cast gives a character that is no blank, so the loop stops
        // there too.
        while (IsBlank(static_cast<char>(Peek()))) {
            ++Pos;
        }
        if (Peek() != '"') {
            return std::string(Trimmed(RestOfField()));
        }
        ++Pos;
        const std::size_t Close = Text_.find('"', Pos);
        if (Close == std::string_view::npos) {
            Fail(Name + Msg::ReadNoClosingQuote);
            return std::nullopt;
        }
        // Taken before the lines inside the quotes are counted, so that a failure names the line
        // on which the text opens.
        const std::size_t FieldLine = Line;
        std::string Quoted(Text_.substr(Pos, Close - Pos));
        // Pos jumps over the quoted text, so its line ends have to be counted separately.
        Line += LineEnds(Quoted);
        Pos = Close + 1;
        // This call also consumes the comma or line end after the closing quote, so it is needed
        // even when nothing else stands there.
        if (!Trimmed(RestOfField()).empty()) {
            Failure = Located(FieldLine, Name + Msg::ReadTextAfterQuote);
            return std::nullopt;
        }
        return Quoted;
    }

    bool Number(double& Target, const std::string& Name) {
        if (!Begin(Name)) {
            return false;
        }
        // The field is consumed whether or not it is a number; Target changes only on success.
        const std::optional<double> Value = ReadPlainNumber(RestOfField());
        if (!Value) {
            return Fail(Name + Msg::ReadNotANumber);
        }
        Target = *Value;
        return true;
    }

    // A whole number within Low..High; Target changes only when it is one.
    bool Integer(std::int16_t& Target, int Low, int High, const std::string& Name) {
        return Whole(Target, Low, High, Name, nullptr);
    }

    // A count of records from Low up; a negative one that Low allows is kept
    // as read and reads no records.
    bool Count(std::int16_t& Target, int Low, int Capacity, const std::string& Name,
               const char* TooMany) {
        return Whole(Target, Low, Capacity, Name, TooMany);
    }

    // True when nothing but blanks and line ends is left; otherwise a
    // failure names the line of what is left.
    bool AtEnd() {
        // Moves past what it skips, so a following read starts at what is left. A comma counts as
        // something left.
        for (;;) {
            const int C = Peek();
            if (IsBlank(static_cast<char>(C))) {
                ++Pos;
            } else if (C == '\r' || C == '\n') {
                ++Pos;
                if (C == '\r' && Peek() == '\n') {
                    ++Pos;
                }
                ++Line;
                AtLineStart = true;
            } else {
                break;
            }
        }
        // Lets a caller's Fail name this line although no field has been begun.
        FieldStart = Line;
        return Peek() == EndOfFile;
    }

    bool Fail(const std::string& Why) {
        Failure = Located(FieldStart, Why);
        return false;
    }

    const std::string& Reason() const { return Failure; }

  private:
    // Counts CR LF once, at its LF, and a CR alone by itself: a text with one CR LF and one lone
    // CR has two line ends.
    static std::size_t LineEnds(std::string_view Text) {
        std::size_t Count = 0;
        for (std::size_t I = 0; I < Text.size(); ++I) {
            if (Text[I] == '\n' ||
                (Text[I] == '\r' && (I + 1 == Text.size() || Text[I + 1] != '\n'))) {
                ++Count;
            }
        }
        return Count;
    }

    static std::string Located(std::size_t AtLine, const std::string& Why) {
        return Msg::ReadLinePrefix + std::to_string(AtLine) + ": " + Why;
    }

    // Reads through a double, so that fractions and values too large for the target are seen
    // before the conversion. Low and High must themselves fit std::int16_t.
    bool Whole(std::int16_t& Target, int Low, int High, const std::string& Name,
               const char* TooMany) {
        double Value = 0;
        if (!Number(Value, Name)) {
            return false;
        }
        // Comes before the range test so that a count above the capacity gets its own message
        // instead of the general one.
        if (TooMany != nullptr && Value > High) {
            return Fail(TooMany);
        }
        if (Value != std::trunc(Value) || Value < Low || Value > High) {
            return Fail(Name + Msg::ReadNotWhole + std::to_string(Low) + " to " +
                        std::to_string(High));
        }
        Target = static_cast<std::int16_t>(Value);
        return true;
    }

    // The unsigned cast keeps a byte of 0xFF distinct from EndOfFile.
    int Peek() const {
        return Pos < Text_.size() ? static_cast<unsigned char>(Text_[Pos]) : EndOfFile;
    }

    void SkipBlankLines() {
        // Applies only at the start of a line: after a comma, a line end closes an empty field
        // instead. A line of blanks is not skipped either and reads as a field.
        while (AtLineStart && (Peek() == '\r' || Peek() == '\n')) {
            if (Peek() == '\r' && Pos + 1 < Text_.size() && Text_[Pos + 1] == '\n') {
                ++Pos;
            }
            ++Pos;
            ++Line;
        }
    }

    // Skips the line ends of blank lines; false when the text has ended.
    bool Begin(const std::string& Name) {
        SkipBlankLines();
        // Set after the blank lines, so that failures name the line that holds the field.
        FieldStart = Line;
        if (Peek() == EndOfFile) {
            // A text with nothing in it has its own message; otherwise the reason names the field
            // that was expected.
            Failure = Text_.empty() ? std::string(Msg::ReadEmpty) : Msg::ReadEndsBefore + Name;
            return false;
        }
        return true;
    }

    // The characters up to the end of the field, consuming what ends it.
    std::string_view RestOfField() {
        const std::size_t Start = Pos;
        while (Pos < Text_.size()) {
            const char C = Text_[Pos];
            if (C == ',') {
                AtLineStart = false;
                // The length uses Pos before its increment, so the comma is left out of the field
                // but consumed.
                return Text_.substr(Start, Pos++ - Start);
            }
            if (C == '\r' || C == '\n') {
                const std::string_view Field = Text_.substr(Start, Pos - Start);
                ++Pos;
                if (C == '\r' && Peek() == '\n') {
                    ++Pos;
                }
                AtLineStart = true;
                ++Line;
                return Field;
            }
            ++Pos;
        }
        // The last field may end with the text, without a line end.
        return Text_.substr(Start);
    }

    // Only a view: the text must outlive the stream, so ReadBytes keeps the converted string in a
    // local. It also makes copies of the stream cheap, which ReadUnits uses.
    std::string_view Text_;
    std::size_t Pos = 0;
    bool AtLineStart = true;
    std::size_t Line = 1;
    // Line has often moved on by the time a field is judged, since reading the field consumes its
    // line end; failures therefore use this one.
    std::size_t FieldStart = 1;
    std::string Failure;
};

std::string Nth(const char* Name, int I) {
    return Name + std::to_string(I);
}

// Reads the fields that depend on the shape, so Project.Shape must be set before. A user-defined
// section has a point count, two banks and its points; a single channel has its listed dimensions
// and an invert; the others have three widths and three elevations, and unless rectangular also
// two side slopes.
bool ReadSection(FieldStream& Fields, ProjectData& Project) {
    if (Project.Shape == ChannelShape::UserDefined) {
        if (!Fields.Count(Project.PointCount, std::numeric_limits<std::int16_t>::min(), MaxPoints,
                          Msg::FieldPointCount, Msg::ReadTooManyPoints) ||
            !Fields.Number(Project.LeftBankSta, Msg::FieldLeftBank) ||
            !Fields.Number(Project.RightBankSta, Msg::FieldRightBank)) {
            return false;
        }
        // Points are stored from index 1, and the count has already been held to MaxPoints.
        for (int I = 1; I <= Project.PointCount; ++I) {
            if (!Fields.Number(Project.Station[I], Nth(Msg::FieldStation, I)) ||
                !Fields.Number(Project.Elevation[I], Nth(Msg::FieldElevation, I))) {
                return false;
            }
        }
        return true;
    }
    if (IsSingleChannel(Project.Shape)) {
        for (const ShapeDimension& Dimension : ShapeDimensions(Project.Shape)) {
            if (!Fields.Number(Project.*Dimension.Field, Dimension.FileName)) {
                return false;
            }
        }
        return Fields.Number(Project.InvertElev, Msg::FieldInvertElev);
    }
    // The chain stops at the first failing field, so its reason is not overwritten by a later one.
    const bool Read = Fields.Number(Project.LeftWidth, Msg::FieldLeftWidth) &&
                      Fields.Number(Project.MainWidth, Msg::FieldMainWidth) &&
                      Fields.Number(Project.RightWidth, Msg::FieldRightWidth) &&
                      Fields.Number(Project.LeftElev, Msg::FieldLeftElev) &&
                      Fields.Number(Project.MainElev, Msg::FieldMainElev) &&
                      Fields.Number(Project.RightElev, Msg::FieldRightElev);
    // Returns false for a failed read and true for a rectangular shape, which has no side slopes
    // in the file.
    if (!Read || Project.Shape == ChannelShape::Rectangular) {
        return Read;
    }
    return Fields.Number(Project.LeftSideSlope, Msg::FieldLeftSideSlope) &&
           Fields.Number(Project.RightSideSlope, Msg::FieldRightSideSlope);
}

// The optional record after the flows that names the unit system. Nothing
// else may follow the flows, and nothing may follow it: a flow line beyond
// the flow count is refused, not dropped.
bool ReadUnits(FieldStream& Fields, ProjectData& Project) {
    // Holds when the file ends after its flows, without a units record.
    Project.Units = UnitSystem::SI;
    if (Fields.AtEnd()) {
        return true;
    }
    // The key is tried on a copy, so that Fields still stands at the line found by AtEnd if the
    // key is something else.
    FieldStream Ahead = Fields;
    const std::optional<std::string> Key = Ahead.Text(Msg::FieldUnits);
    if (!Key || *Key != UnitsRecordName) {
        // With a flow count of 2, a third flow line ends up here, and the reason gives the count
        // of 2.
        return Fields.Fail(Msg::ReadFlowsBeyondCount + std::to_string(Project.FlowCount));
    }
    // Takes over the copy's position, which is just past the key.
    Fields = Ahead;
    const std::optional<std::string> Name = Fields.Text(Msg::FieldUnits);
    if (!Name) {
        return false;
    }
    const std::optional<UnitSystem> System = UnitSystemNamed(*Name);
    if (!System) {
        return Fields.Fail(std::string(Msg::FieldUnits) + Msg::ReadNotUnits);
    }
    Project.Units = *System;
    // Fail returns false, so anything after the unit name makes the whole read fail.
    return Fields.AtEnd() || Fields.Fail(Msg::ReadAfterUnits);
}

bool ReadFields(FieldStream& Fields, ProjectData& Project) {
    std::optional<std::string> Description = Fields.Text(Msg::FieldDescription);
    if (!Description) {
        return false;
    }
    Project.Description = std::move(*Description);

    std::int16_t Shape = 0;
    // The range is checked before the cast below, so the enum receives only values from 1 to
    // ShapeCount.
    if (!Fields.Integer(Shape, 1, ShapeCount, Msg::FieldShape)) {
        return false;
    }
    Project.Shape = static_cast<ChannelShape>(Shape);

    std::int16_t RoughType = 0;
    if (!Fields.Number(Project.LeftRough, Msg::FieldLeftRough) ||
        !Fields.Number(Project.MainRough, Msg::FieldMainRough) ||
        !Fields.Number(Project.RightRough, Msg::FieldRightRough) ||
        !Fields.Integer(RoughType, 0, 2, Msg::FieldRoughType)) {
        return false;
    }
    Project.RoughType = static_cast<RoughnessType>(RoughType);

    // The flow count comes last and is held to MaxFlows, which bounds the indexes of the loop
    // below.
    if (!ReadSection(Fields, Project) || !Fields.Number(Project.MaxDepth, Msg::FieldMaxDepth) ||
        !Fields.Number(Project.DepthInc, Msg::FieldDepthInc) ||
        !Fields.Number(Project.ChannelSlope, Msg::FieldSlope) ||
        !Fields.Count(Project.FlowCount, 0, MaxFlows, Msg::FieldFlowCount, Msg::ReadTooManyFlows)) {
        return false;
    }
    for (int I = 1; I <= Project.FlowCount; ++I) {
        if (!Fields.Number(Project.Discharge[I], Nth(Msg::FieldDischarge, I)) ||
            !Fields.Number(Project.TailwaterElev[I], Nth(Msg::FieldTailwater, I))) {
            return false;
        }
    }
    return ReadUnits(Fields, Project);
}

// Sets InputError on either kind of failure, unreadable bytes or a bad field, and never clears it;
// the callers do that first.
std::string ReadBytes(const ProjectFileBytes& File, ProjectData& Project, AppState& App) {
    if (!File.Ok) {
        App.InputError = 1;
        return File.Reason;
    }
    const std::string Text = ProjectTextAsUtf8(File.Bytes);
    FieldStream Fields(Text);
    if (!ReadFields(Fields, Project)) {
        App.InputError = 1;
        return Fields.Reason();
    }
    return {};
}

} // namespace

std::string ReadProjectFile(std::istream& In, ProjectData& Project, AppState& App) {
    // Cleared before each read, so that an earlier failure does not outlast a good one.
    App.InputError = 0;
    return ReadBytes(ReadProjectStreamBytes(In), Project, App);
}

std::string ReadProjectFile(const std::string& Path, ProjectData& Project, AppState& App) {
    App.InputError = 0;
    return ReadBytes(ReadProjectFileBytes(Path), Project, App);
}

} // namespace fluvix
