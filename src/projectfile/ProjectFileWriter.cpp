#include "projectfile/ProjectFileWriter.h"

#include "model/NumberText.h"
#include "model/ProjectData.h"
#include "projectfile/ProjectTextEncoding.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fluvix {

namespace {

// Anything the reader would refuse is not written, nor are entries beyond capacity.
bool CanBeReadBack(const ProjectData& Project) {
    const int Shape = static_cast<int>(Project.Shape);
    const int RoughType = static_cast<int>(Project.RoughType);
    return Project.Description.find('"') == std::string::npos && Shape >= 1 && Shape <= 3 &&
           RoughType >= 0 && RoughType <= 2 && Project.PointCount <= MaxPoints &&
           Project.FlowCount <= MaxFlows;
}

std::string Number(double Value) {
    return RoundTripText(Value);
}
std::string Integer(int Value) {
    return std::to_string(Value);
}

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
    if (Project.Shape == ChannelShape::UserDefined) {
        AddRecord(Text, {Integer(Project.PointCount), Number(Project.LeftBankSta),
                         Number(Project.RightBankSta)});
        for (int I = 1; I <= Project.PointCount; ++I) {
            AddRecord(Text, {Number(Project.Station[I]), Number(Project.Elevation[I])});
        }
    } else {
        AddRecord(Text, {Number(Project.LeftWidth), Number(Project.MainWidth),
                         Number(Project.RightWidth)});
        AddRecord(Text,
                  {Number(Project.LeftElev), Number(Project.MainElev), Number(Project.RightElev)});
        if (Project.Shape == ChannelShape::Trapezoidal) {
            AddRecord(Text, {Number(Project.LeftSideSlope), Number(Project.RightSideSlope)});
        }
    }
    AddRecord(Text, {Number(Project.MaxDepth), Number(Project.DepthInc),
                     Number(Project.ChannelSlope), Integer(Project.FlowCount)});
    for (int I = 1; I <= Project.FlowCount; ++I) {
        AddRecord(Text, {Number(Project.Discharge[I]), Number(Project.TailwaterElev[I])});
    }
    return Text;
}

// Creates a file of a new name beside Path. Unlike mkstemp's fixed 0600, its
// mode follows the umask as for any new file.
int CreateTemporary(const std::string& Path, std::string& TempPath) {
    std::random_device Random;
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        TempPath = Path + ".tmp-" + std::to_string(Random());
        const int Fd = open(TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd >= 0 || errno != EEXIST) {
            return Fd;
        }
    }
    return -1;
}

bool WriteAll(int Fd, std::string_view Text) {
    while (!Text.empty()) {
        const ssize_t Count = write(Fd, Text.data(), Text.size());
        if (Count < 0 && errno == EINTR) {
            continue;
        }
        if (Count <= 0) {
            return false;
        }
        Text.remove_prefix(static_cast<std::size_t>(Count));
    }
    return true;
}

// A replaced file keeps its permissions. Best effort: some file systems
// refuse chmod, and that must not stop a save.
void KeepMode(int Fd, const std::string& Path) {
    struct stat Existing;
    if (stat(Path.c_str(), &Existing) == 0 && S_ISREG(Existing.st_mode)) {
        static_cast<void>(fchmod(Fd, Existing.st_mode & 07777));
    }
}

} // namespace

bool WriteProjectFile(std::ostream& Out, const ProjectData& Project) {
    if (!CanBeReadBack(Project)) {
        return false;
    }
    const std::string Text = ProjectText(Project);
    Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    return static_cast<bool>(Out);
}

bool WriteProjectFile(const std::string& Path, const ProjectData& Project) {
    if (!CanBeReadBack(Project)) {
        return false;
    }
    std::string TempPath;
    const int Fd = CreateTemporary(Path, TempPath);
    if (Fd < 0) {
        return false;
    }
    KeepMode(Fd, Path);
    const bool Written = WriteAll(Fd, ProjectText(Project)) && fsync(Fd) == 0;
    const bool Closed = close(Fd) == 0;
    if (Written && Closed && std::rename(TempPath.c_str(), Path.c_str()) == 0) {
        return true;
    }
    unlink(TempPath.c_str());
    return false;
}

} // namespace fluvix
