#pragma once

#include "platform/UiServices.h"
#include "support/RecordingSurface.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fluvix::test {

// UiServices for tests: answers come from queues the test fills, every
// request is recorded, and a request nobody scripted fails the test (a
// message box with only an OK button needs no answer). Nothing real is shown.
class ScriptedUi : public UiServices {
  public:
    struct Message {
        std::string Text, Title;
        MessageIcon Icon = MessageIcon::None;
        MessageButtons Buttons = MessageButtons::Ok;
    };

    // Scripting.
    void AnswerNextMessage(MessageAnswer Answer) { MessageAnswers.push_back(Answer); }
    void AnswerNextFileDialog(std::optional<std::string> Path) {
        FileAnswers.push_back(std::move(Path));
    }
    void AnswerNextPrint(PrintOutcome Outcome) { PrintAnswers.push_back(Outcome); }
    void AnswerNextPictureSize(std::optional<PixelSize> Size) {
        PictureSizeAnswers.push_back(Size);
    }
    void AnswerNextWaterSurfaceRequest(std::optional<ProfileRequest> Request) {
        WaterSurfaceAnswers.push_back(std::move(Request));
    }

    // UiServices.
    MessageAnswer ShowMessage(const std::string& Text, const std::string& Title, MessageIcon Icon,
                              MessageButtons Buttons) override;
    std::optional<std::string> AskOpenFileName(const std::string& Title,
                                               const std::string& Filter) override;
    std::optional<std::string> AskSaveFileName(const std::string& Title, const std::string& Filter,
                                               const std::string& Suggested) override;
    // Answers from the file dialog queue as a save dialog would: a path
    // without an extension of the filters gets the selected one's.
    std::optional<ExportTarget> AskExportFileName(const std::string& Title,
                                                  const std::string& Filter, int Selected,
                                                  const std::string& Suggested) override;
    // Answers from its queue; unscripted, OK on the size offered.
    std::optional<PixelSize> AskPictureSize(PixelSize Default) override;
    // Answers from its queue; an unscripted dialog fails the test.
    std::optional<ProfileRequest>
    AskWaterSurfaceRequest(const WaterSurfaceChoices& Choices) override;
    void SetClipboardText(const std::string& Text) override;
    std::string ClipboardText() override { return Clipboard; }
    void SetClipboardPicture(int WidthPx, int HeightPx, const DrawJob& Draw) override;
    PrintOutcome Print(const DrawJob& Job) override;
    // Paints the job on Preview and answers Cancelled, as a preview closed
    // without printing does.
    PrintOutcome PrintPreview(const DrawJob& Job) override;
    std::optional<std::string> ReadSetting(const std::string& Application,
                                           const std::string& Section,
                                           const std::string& Key) override;
    void WriteSetting(const std::string& Application, const std::string& Section,
                      const std::string& Key, const std::string& Value) override;
    void SetBusy(bool Busy) override;
    PrintDate Today() override { return Date; }

    // What was asked and done.
    std::vector<Message> Messages;
    std::vector<std::string> FileDialogTitles;
    struct ExportDialog {
        std::string Title, Filter, Suggested;
        int Selected = 0;
    };
    std::vector<ExportDialog> ExportDialogs;
    std::vector<PixelSize> PictureSizesOffered;
    std::vector<WaterSurfaceChoices> WaterSurfaceOffers;
    std::string Clipboard;
    bool ClipboardHoldsPicture = false;
    int PictureWidth = 0, PictureHeight = 0;
    RecordingSurface Picture; // the last picture put on the clipboard
    RecordingSurface Printer; // every print job that was printed, in order
    int PrintRequests = 0;
    RecordingSurface Preview; // every job shown in a print preview, in order
    int PreviewRequests = 0;
    std::map<std::string, std::string> Settings; // "Application/Section/Key" -> value
    int BusyCalls = 0;
    bool Busy = false;
    PrintDate Date{2001, 5, 18};

  private:
    std::deque<MessageAnswer> MessageAnswers;
    std::deque<std::optional<std::string>> FileAnswers;
    std::deque<PrintOutcome> PrintAnswers;
    std::deque<std::optional<PixelSize>> PictureSizeAnswers;
    std::deque<std::optional<ProfileRequest>> WaterSurfaceAnswers;

    std::optional<std::string> NextFileAnswer(const std::string& Title);
};

} // namespace fluvix::test
