/*
 * Turns a ProjectData into the comma-separated text of a project file and delivers it to a stream
 * or a path. The public overloads first test that the values can be read back, so a refused
 * project leaves the destination untouched. The whole text is then built in memory, in a fixed
 * record order: description and shape, roughness, geometry, depths with slope and flow count,
 * flows, and the units record if one is needed. The path overloads hand that text to
 * WriteFileSafely, while the stream overload writes it in one call.
 */
#include "projectfile/ProjectFileWriter.h"

#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "model/ShapeDimensions.h"
#include "projectfile/ProjectFileReader.h"
#include "projectfile/ProjectTextEncoding.h"
#include "projectfile/SafeFileWrite.h"

#include <initializer_list>
#include <string_view>

namespace fluvix {

namespace {

// Anything the reader would refuse is not written, nor are entries beyond capacity.
bool CanBeReadBack(const ProjectData& Project) {
    // The enumerations are compared as plain integers because a value cast from elsewhere may
    // match no enumerator.
    const int Shape = static_cast<int>(Project.Shape);
    const int RoughType = static_cast<int>(Project.RoughType);
    return Project.Description.find('"') == std::string::npos && Shape >= 1 &&
           Shape <= ShapeCount && RoughType >= 0 && RoughType <= 2 &&
           Project.PointCount <= MaxPoints && Project.FlowCount <= MaxFlows &&
           (Project.Units == UnitSystem::SI || Project.Units == UnitSystem::US);
}

std::string Number(double Value) {
    return RoundTripText(Value);
}
std::string Integer(int Value) {
    return std::to_string(Value);
}

// Fields are joined as they come, without quoting or escaping, so a caller must add the quotes a
// text field needs.
void AddRecord(std::string& Text, std::initializer_list<std::string> Fields) {
    bool First = true;
    for (const std::string& Field : Fields) {
        if (!First) {
            Text += ',';
        }
        Text += Field;
        First = false;
    }
    Text += "\r\n";
}

std::string ProjectText(const ProjectData& Project) {
    std::string Text;
    AddRecord(Text, {'"' + ProjectTextAsUtf8(Project.Description) + '"',
                     Integer(static_cast<int>(Project.Shape))});
    AddRecord(Text, {Number(Project.LeftRough), Number(Project.MainRough),
                     Number(Project.RightRough), Integer(static_cast<int>(Project.RoughType))});
    // The geometry records depend on the shape: a point list, one record of dimensions with an
    // invert, or widths and elevations of three parts.
    if (Project.Shape == ChannelShape::UserDefined) {
        AddRecord(Text, {Integer(Project.PointCount), Number(Project.LeftBankSta),
                         Number(Project.RightBankSta)});
        // Entries count from 1, so element 0 of the arrays is never written; the flows below
        // follow the same rule.
        for (int I = 1; I <= Project.PointCount; ++I) {
            AddRecord(Text, {Number(Project.Station[I]), Number(Project.Elevation[I])});
        }
    } else if (IsSingleChannel(Project.Shape)) {
        // The number of dimensions varies by shape, which a braced field list cannot express. They
        // are joined here and passed as one field: 2 and 1.5 become "2,1.5", which looks like two
        // fields in the file.
        std::string Dimensions;
        for (const ShapeDimension& Dimension : ShapeDimensions(Project.Shape)) {
            Dimensions += (Dimensions.empty() ? "" : ",") + Number(Project.*Dimension.Field);
        }
        AddRecord(Text, {Dimensions});
        AddRecord(Text, {Number(Project.InvertElev)});
    } else {
        AddRecord(Text, {Number(Project.LeftWidth), Number(Project.MainWidth),
                         Number(Project.RightWidth)});
        AddRecord(Text,
                  {Number(Project.LeftElev), Number(Project.MainElev), Number(Project.RightElev)});
        // Side slopes add a record for this shape alone, so it has one more line than the others
        // in this branch.
        if (Project.Shape == ChannelShape::Trapezoidal) {
            AddRecord(Text, {Number(Project.LeftSideSlope), Number(Project.RightSideSlope)});
        }
    }
    // The flow count closes this record and so stands ahead of the rows it counts.
    AddRecord(Text, {Number(Project.MaxDepth), Number(Project.DepthInc),
                     Number(Project.ChannelSlope), Integer(Project.FlowCount)});
    for (int I = 1; I <= Project.FlowCount; ++I) {
        AddRecord(Text, {Number(Project.Discharge[I]), Number(Project.TailwaterElev[I])});
    }
    // An SI project writes no record, so its file stays as it always was.
    if (Project.Units != UnitSystem::SI) {
        AddRecord(Text, {UnitsRecordName, UnitSystemName(Project.Units)});
    }
    return Text;
}

} // namespace

bool WriteProjectFile(std::ostream& Out, const ProjectData& Project) {
    if (!CanBeReadBack(Project)) {
        return false;
    }
    const std::string Text = ProjectText(Project);
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    // False also covers a stream that had already failed before the call.
    return static_cast<bool>(Out);
}

bool WriteProjectFile(const std::string& Path, const ProjectData& Project, std::string& Error) {
    // Tested before WriteFileSafely is reached, so a refusal creates no temporary file.
    if (!CanBeReadBack(Project)) {
        Error = "the project could not be read back";
        return false;
    }
    return WriteFileSafely(Path, ProjectText(Project), Error);
}

bool WriteProjectFile(const std::string& Path, const ProjectData& Project) {
    std::string Error;
    return WriteProjectFile(Path, Project, Error);
}

} // namespace fluvix
