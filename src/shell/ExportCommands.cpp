/*
 * Exports the current result view to a file the user names: tables as CSV, plots as PNG, SVG or
 * PDF. Each path asks for the file, for pictures then the size, writes, and only after a
 * successful write remembers the folder for the next suggestion. Cancelling either dialog ends the
 * command with nothing written or remembered, and a failed write shows one message. The filter
 * index returned by the file dialog, not the extension typed, selects the format.
 */
#include "shell/ExportCommands.h"

#include "insight/HydraulicSummary.h"
#include "model/Messages.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "platform/qt/PictureFiles.h"
#include "plots/PlotPictures.h"
#include "projectfile/SafeFileWrite.h"
#include "shell/RecentFiles.h"
#include "shell/ShellWindows.h"
#include "tables/ProfileTableCsv.h"
#include "tables/RatingTableCsv.h"
#include "tables/SummaryCsv.h"
#include "tables/WaterSurfaceCsv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace fluvix::Command {
namespace {

constexpr const char* Title = "Export";
constexpr const char* TableFilter = "CSV table (*.csv)|*.csv";
constexpr const char* PictureFilter =
    "PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg|PDF document (*.pdf)|*.pdf";
// In the order of PictureFilter.
constexpr std::array<const char*, 3> PictureExtensions = {"png", "svg", "pdf"};
// Runs parallel to PictureExtensions: index 1 is "svg" there and Svg here. A format added or moved
// must change in the filter and in both arrays alike.
constexpr std::array<PictureFormat, 3> PictureFormats = {PictureFormat::Png, PictureFormat::Svg,
                                                         PictureFormat::Pdf};

// A setting that was never written reads as empty, which the callers take as nothing remembered.
std::string Setting(UiServices& Ui, const char* Key) {
    return Ui.ReadSetting(SettingsApplication, ExportSection, Key).value_or("");
}

// The remembered folder, else the project's own, with a name from the
// project's and the view's.
std::string SuggestedPath(const Workspace& W, UiServices& Ui, const std::string& View) {
    const std::filesystem::path Project(W.App.FileName);
    // For a project file "jobs/canal.dat" and the view "summary" the name is "canal-summary";
    // without a file name it is just "summary". No extension is added here.
    const std::string Name =
        (Project.empty() ? std::string() : Project.stem().string() + "-") + View;
    std::filesystem::path Folder(Setting(Ui, ExportFolderKey));
    if (Folder.empty()) {
        Folder = Project.parent_path();
    }
    // Both folders may be empty, for a project without a file and no earlier export; then the bare
    // name is suggested.
    return Folder.empty() ? Name : (Folder / Name).string();
}

// Gives the index to preselect in PictureFilter. An empty or unknown setting falls back to 0, the
// PNG entry.
int RememberedFormat(UiServices& Ui) {
    const std::string Format = Setting(Ui, ExportFormatKey);
    for (std::size_t I = 0; I < PictureExtensions.size(); ++I) {
        if (Format == PictureExtensions[I]) {
            return static_cast<int>(I);
        }
    }
    return 0;
}

// Stores the folder alone, without the file name. Call it after the write has succeeded, so that a
// failed export leaves the old folder in place.
void Remember(UiServices& Ui, const std::string& Path) {
    Ui.WriteSetting(SettingsApplication, ExportSection, ExportFolderKey,
                    std::filesystem::path(Path).parent_path().string());
}

void ReportFailure(UiServices& Ui) {
    Ui.ShowMessage(Msg::WriteFileError, Msg::FileErrorTitle, MessageIcon::Stop, MessageButtons::Ok);
}

// What the batch tool's rating, profiles or summary --csv writes.
// Asks for the picture's size in pixels, offering the window's picture as the
// screen shows it.
std::optional<PixelSize> AskPictureSize(UiServices& Ui, ShellWindows& Windows,
                                        ResultWindow Window) {
    const PictureSize Shown = Windows.ResultPictureSize(Window);
    const double Ratio = Windows.ScreenPixelRatio();
    // Turns a side in window pixels into screen pixels: 401 at a ratio of 1.5 is 601.5 and rounds
    // to 602. The clamp keeps the offer between 1 and MaxPictureSide, so a side of 0 is offered as
    // 1.
    const auto Side = [Ratio](int Pixels) {
        return std::clamp(static_cast<int>(std::lround(Pixels * Ratio)), 1, MaxPictureSide);
    };
    return Ui.AskPictureSize({Side(Shown.Width), Side(Shown.Height)});
}

// Every window other than the two tables yields the summary, so a new table view needs its own
// case here and its own name in ExportTable.
std::string TableCsv(const Workspace& W, ResultWindow Window) {
    switch (Window) {
    case ResultWindow::RatingTable:
        return RatingTableCsv(W.Project, W.Rating);
    case ResultWindow::ProfileTable:
        return ProfileTableCsv(W.Project, W.Profiles);
    default:
        return SummaryCsv(SummarizeHydraulics(W));
    }
}

void ExportTable(Workspace& W, UiServices& Ui, ResultWindow Window) {
    const char* View = Window == ResultWindow::RatingTable    ? "rating-table"
                       : Window == ResultWindow::ProfileTable ? "profile-table"
                                                              : "summary";
    const auto Target = Ui.AskExportFileName(Title, TableFilter, 0, SuggestedPath(W, Ui, View));
    if (!Target) {
        return;
    }
    // Built only once a file is chosen, so a cancelled dialog costs no summary calculation.
    const std::string Csv = TableCsv(W, Window);
    std::string Error;
    if (!WriteFileSafely(Target->Path, Csv, Error)) {
        ReportFailure(Ui);
        return;
    }
    Remember(Ui, Target->Path);
}

void ExportPlot(Workspace& W, UiServices& Ui, ShellWindows& Windows, ResultWindow Window) {
    // The flow's number is part of the name, as in "profile-3", so plots of different flows get
    // different suggestions.
    const std::string View = Window == ResultWindow::RatingPlot
                                 ? std::string("rating-curve")
                                 : "profile-" + std::to_string(W.App.PlotFlow);
    const auto Target = Ui.AskExportFileName(Title, PictureFilter, RememberedFormat(Ui),
                                             SuggestedPath(W, Ui, View));
    if (!Target) {
        return;
    }
    // Asked after the file; an empty answer means the user cancelled, and the file is left
    // unwritten.
    const auto Size = AskPictureSize(Ui, Windows, Window);
    if (!Size) {
        return;
    }
    // Indexes the format arrays directly, as this dialog offers PictureFilter alone. The at()
    // calls throw for an index outside 0 to 2 instead of reading past the end.
    const auto Filter = static_cast<std::size_t>(Target->Filter);
    std::string Error;
    // Holds the workspace by reference and reads PlotFlow when it draws, so neither may change
    // before the picture is written.
    const DrawJob Draw = [&W, Window](DrawSurface& S) {
        if (Window == ResultWindow::RatingPlot) {
            DrawRatingPicture(S, W);
        } else {
            DrawProfilePicture(S, W, {W.App.PlotFlow});
        }
    };
    if (!WritePictureFile(Target->Path, PictureFormats.at(Filter), Size->Width, Size->Height, Draw,
                          Error)) {
        ReportFailure(Ui);
        return;
    }
    Remember(Ui, Target->Path);
    // Saved as the extension and not as the index, so the remembered choice survives a reordering
    // of the filters.
    Ui.WriteSetting(SettingsApplication, ExportSection, ExportFormatKey,
                    PictureExtensions.at(Filter));
}

// The station table as CSV, or the plot as a picture: one dialog for both.
void ExportWaterSurface(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    // Puts the table in front of the pictures, so the dialog's indexes are 0 for CSV, 1 for PNG, 2
    // for SVG and 3 for PDF.
    const std::string Filter = std::string(TableFilter) + "|" + PictureFilter;
    const auto Target = Ui.AskExportFileName(
        Title, Filter, 0, SuggestedPath(W, Ui, "water-surface-" + std::to_string(W.Surface.Flow)));
    if (!Target) {
        return;
    }
    std::string Error;
    // CSV needs no size, so this branch finishes before the picture dialog.
    if (Target->Filter == 0) {
        if (!WriteFileSafely(Target->Path, WaterSurfaceCsv(W.Surface), Error)) {
            ReportFailure(Ui);
            return;
        }
        Remember(Ui, Target->Path);
        return;
    }
    const auto Size = AskPictureSize(Ui, Windows, ResultWindow::SurfaceProfile);
    if (!Size) {
        return;
    }
    // Takes off the CSV entry to index PictureFormats: filter 2, SVG, becomes 1. The branch above
    // has already dealt with 0, so the subtraction cannot go below zero.
    const auto Format = static_cast<std::size_t>(Target->Filter - 1);
    const DrawJob Draw = [&W](DrawSurface& S) { DrawWaterSurfacePicture(S, W); };
    if (!WritePictureFile(Target->Path, PictureFormats.at(Format), Size->Width, Size->Height, Draw,
                          Error)) {
        ReportFailure(Ui);
        return;
    }
    // Only the folder is kept. The picture format stays as ExportPlot last stored it, because this
    // dialog opens on the CSV entry each time.
    Remember(Ui, Target->Path);
}

} // namespace

// Sends the current view to the export that fits its kind; without a current view no dialog
// appears.
void Export(Workspace& W, UiServices& Ui, ShellWindows& Windows) {
    if (!W.App.CurrentView) {
        return;
    }
    switch (*W.App.CurrentView) {
    case ResultWindow::RatingTable:
    case ResultWindow::ProfileTable:
    case ResultWindow::Summary:
        ExportTable(W, Ui, *W.App.CurrentView);
        break;
    case ResultWindow::RatingPlot:
        ExportPlot(W, Ui, Windows, ResultWindow::RatingPlot);
        break;
    case ResultWindow::ProfilePlot:
        ExportPlot(W, Ui, Windows, ResultWindow::ProfilePlot);
        break;
    case ResultWindow::SurfaceProfile:
        ExportWaterSurface(W, Ui, Windows);
        break;
    }
}

} // namespace fluvix::Command
