#pragma once

#include "platform/UiServices.h"

#include <QSettings>
#include <QString>

#include <memory>

class QMessageBox;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace fluvix {

// Where the settings live: the user's own store of the platform by default;
// a file of IniFormat when IniFile is given (tests use a temporary one).
struct SettingsLocation {
    QString Organisation = "Fluvix";
    QString Application = "Fluvix";
    QString IniFile;
};

// The message box ShowMessage shows, ready to run: Text with its carriage
// returns as line breaks, Title or the application title when it is empty,
// the icon and the buttons asked.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& Text, const std::string& Title,
                                            MessageIcon Icon, MessageButtons Buttons,
                                            QWidget* Parent);
// The answer for the button a message box closed with.
MessageAnswer AnswerOf(int StandardButton);

// UiServices on Qt Widgets: QMessageBox, QFileDialog, QClipboard,
// QPrintDialog and QPrinter, QSettings, the override cursor and QDate.
// Dialogs are modal to Parent, the main window when there is one.
class QtUiServices : public UiServices {
  public:
    explicit QtUiServices(QWidget* Parent = nullptr, SettingsLocation Settings = {});
    ~QtUiServices() override;

    void SetParentWindow(QWidget* Parent) { Window = Parent; }

    MessageAnswer ShowMessage(const std::string& Text, const std::string& Title, MessageIcon Icon,
                              MessageButtons Buttons) override;
    std::optional<std::string> AskOpenFileName(const std::string& Title,
                                               const std::string& Filter) override;
    std::optional<std::string> AskSaveFileName(const std::string& Title, const std::string& Filter,
                                               const std::string& Suggested) override;
    std::optional<ExportTarget> AskExportFileName(const std::string& Title,
                                                  const std::string& Filter, int Selected,
                                                  const std::string& Suggested) override;
    std::optional<PixelSize> AskPictureSize(PixelSize Default) override;
    std::optional<ProfileRequest>
    AskWaterSurfaceRequest(const WaterSurfaceChoices& Choices) override;
    void SetClipboardText(const std::string& Text) override;
    std::string ClipboardText() override;
    void SetClipboardPicture(int WidthPx, int HeightPx, const DrawJob& Draw) override;
    PrintOutcome Print(const DrawJob& Job) override;
    PrintOutcome PrintPreview(const DrawJob& Job) override;
    std::optional<std::string> ReadSetting(const std::string& Application,
                                           const std::string& Section,
                                           const std::string& Key) override;
    void WriteSetting(const std::string& Application, const std::string& Section,
                      const std::string& Key, const std::string& Value) override;
    void SetBusy(bool Busy) override;
    PrintDate Today() override;

    // Runs Job on Printer, already set up; Failed when it cannot be drawn on.
    static PrintOutcome PrintOn(QPrinter& Printer, const DrawJob& Job);

  protected:
    // Shows the printer dialog for Printer; false when the user cancels.
    virtual bool ChoosePrinter(QPrinter& Printer);
    // Runs the preview dialog; true when the user printed from it.
    virtual bool RunPreview(QPrintPreviewDialog& Preview);

  private:
    QString StartIn(const std::string& Suggested) const;
    std::optional<std::string> Remembered(const QString& Path);

    // The folder of the last project file opened or saved, in a group of
    // its own beside the recent files.
    static constexpr const char* ProjectFolderKey = "Fluvix/Folders/Projects";

    QWidget* Window;
    std::unique_ptr<QSettings> Store;
    bool Busy = false;
};

} // namespace fluvix
