/*
 * Stands in for message boxes, dialogs, clipboard, printer and settings in tests. Dialog requests
 * are recorded, then answered from the front of a queue the test has filled, so answers must be
 * queued in the order the code asks. Where a needed answer is missing, the test fails but the call
 * still returns, so nothing waits for a user. Drawing jobs run at once on recording surfaces.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace fluvix::test {

MessageAnswer ScriptedUi::ShowMessage(const std::string& Text, const std::string& Title,
                                      MessageIcon Icon, MessageButtons Buttons) {
    Messages.push_back({Text, Title, Icon, Buttons});
    // A queued answer goes to the next message whatever its buttons, so a plain notice uses one up
    // too. With an empty queue a notice gets Ok, and only a question fails the test.
    if (!MessageAnswers.empty()) {
        const MessageAnswer Answer = MessageAnswers.front();
        MessageAnswers.pop_front();
        return Answer;
    }
    if (Buttons != MessageButtons::Ok) {
        ADD_FAILURE() << "Unscripted question: " << Text;
    }
    return MessageAnswer::Ok;
}

// Open, save and export dialogs share this one queue and list of titles.
std::optional<std::string> ScriptedUi::NextFileAnswer(const std::string& Title) {
    FileDialogTitles.push_back(Title);
    if (FileAnswers.empty()) {
        ADD_FAILURE() << "Unscripted file dialog: " << Title;
        return std::nullopt;
    }
    std::optional<std::string> Answer = FileAnswers.front();
    FileAnswers.pop_front();
    return Answer;
}

std::optional<std::string> ScriptedUi::AskOpenFileName(const std::string& Title,
                                                       const std::string&) {
    return NextFileAnswer(Title);
}

std::optional<std::string> ScriptedUi::AskSaveFileName(const std::string& Title, const std::string&,
                                                       const std::string&) {
    return NextFileAnswer(Title);
}

std::optional<ExportTarget> ScriptedUi::AskExportFileName(const std::string& Title,
                                                          const std::string& Filter, int Selected,
                                                          const std::string& Suggested) {
    ExportDialogs.push_back({Title, Filter, Suggested, Selected});
    const std::optional<std::string> Path = NextFileAnswer(Title);
    if (!Path) {
        return std::nullopt;
    }
    // Filter is "Description|*.ext|Description|*.ext".
    std::vector<std::string> Extensions;
    // For "PNG|*.png|SVG|*.svg" the first match is at 3 and the next bar at 9, so substr(5, 4)
    // gives .png; the last extension runs to the end of the filter.
    for (std::size_t At = Filter.find("|*."); At != std::string::npos;
         At = Filter.find("|*.", At + 1)) {
        const std::size_t End = Filter.find('|', At + 1);
        Extensions.push_back(Filter.substr(At + 2, End == std::string::npos ? End : End - At - 2));
    }
    const std::size_t Dot = Path->rfind('.');
    const std::string Suffix = Dot == std::string::npos ? "" : Path->substr(Dot);
    // A suffix found in the filter decides the format, whatever Selected says. The comparison is
    // case-sensitive.
    for (std::size_t I = 0; I < Extensions.size(); ++I) {
        if (Extensions[I] == Suffix) {
            return ExportTarget{*Path, static_cast<int>(I)};
        }
    }
    // Any other path gets the selected extension: with that filter and Selected 1, plot becomes
    // plot.svg. at throws when Selected is outside the list.
    return ExportTarget{*Path + Extensions.at(static_cast<std::size_t>(Selected)), Selected};
}

std::optional<PixelSize> ScriptedUi::AskPictureSize(PixelSize Default) {
    PictureSizesOffered.push_back(Default);
    if (PictureSizeAnswers.empty()) {
        // Unscripted, the offered size is accepted and the test does not fail.
        return Default;
    }
    const std::optional<PixelSize> Answer = PictureSizeAnswers.front();
    PictureSizeAnswers.pop_front();
    return Answer;
}

std::optional<ProfileRequest>
ScriptedUi::AskWaterSurfaceRequest(const WaterSurfaceChoices& Choices) {
    WaterSurfaceOffers.push_back(Choices);
    if (WaterSurfaceAnswers.empty()) {
        ADD_FAILURE() << "Unscripted water-surface profile dialog";
        return std::nullopt;
    }
    const std::optional<ProfileRequest> Answer = WaterSurfaceAnswers.front();
    WaterSurfaceAnswers.pop_front();
    return Answer;
}

void ScriptedUi::SetClipboardText(const std::string& Text) {
    Clipboard = Text;
    // Picture and its size are left as they were, so tests look at this flag first.
    ClipboardHoldsPicture = false;
}

void ScriptedUi::SetClipboardPicture(int WidthPx, int HeightPx, const DrawJob& Draw) {
    Clipboard.clear();
    ClipboardHoldsPicture = true;
    PictureWidth = WidthPx;
    PictureHeight = HeightPx;
    // A fresh surface, so that the ops of an earlier picture do not mix with this one.
    Picture = RecordingSurface();
    Draw(Picture);
}

PrintOutcome ScriptedUi::PrintPreview(const DrawJob& Job) {
    ++PreviewRequests;
    // Ops of repeated previews add up in Preview, as it is not replaced here.
    Job(Preview);
    return PrintOutcome::Cancelled;
}

PrintOutcome ScriptedUi::Print(const DrawJob& Job) {
    ++PrintRequests;
    if (PrintAnswers.empty()) {
        ADD_FAILURE() << "Unscripted printer dialog";
        return PrintOutcome::Cancelled;
    }
    const PrintOutcome Outcome = PrintAnswers.front();
    PrintAnswers.pop_front();
    // A cancelled print never runs the job, so Printer gets no ops from it.
    if (Outcome == PrintOutcome::Printed) {
        Job(Printer);
    }
    return Outcome;
}

std::optional<std::string> ScriptedUi::ReadSetting(const std::string& Application,
                                                   const std::string& Section,
                                                   const std::string& Key) {
    const auto Found = Settings.find(Application + "/" + Section + "/" + Key);
    if (Found == Settings.end()) {
        return std::nullopt;
    }
    return Found->second;
}

void ScriptedUi::WriteSetting(const std::string& Application, const std::string& Section,
                              const std::string& Key, const std::string& Value) {
    Settings[Application + "/" + Section + "/" + Key] = Value;
}

void ScriptedUi::SetBusy(bool IsBusy) {
    // Counts calls both on and off, so one busy spell adds 2.
    ++BusyCalls;
    Busy = IsBusy;
}

} // namespace fluvix::test
