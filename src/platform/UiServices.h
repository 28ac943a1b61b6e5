#pragma once

#include "model/Units.h"
#include "model/WaterSurfaceRecord.h"
#include "platform/DrawSurface.h"
#include "platform/PrintDate.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fluvix {

enum class MessageIcon { None, Information, Exclamation, Question, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, SaveDiscardCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Save, Discard };

enum class PrintOutcome { Printed, Cancelled, Failed };

// Where an export goes: the path, and the filter it was saved under
// (numbered from 0 in the order offered).
struct ExportTarget {
    std::string Path;
    int Filter = 0;
};

// A picture's size in pixels.
struct PixelSize {
    int Width = 0;
    int Height = 0;
};

// What the water-surface profile dialog offers: flows 1..FlowCount, each
// with its tailwater depth (the control when none is typed), the request it
// starts from, and the units its boxes are in.
struct WaterSurfaceChoices {
    int FlowCount = 0;
    std::vector<double> TailwaterDepths;
    ProfileRequest Start;
    UnitSystem Units = UnitSystem::SI;
};

// Draws one picture or one print job on the surface it is given.
using DrawJob = std::function<void(DrawSurface&)>;

// Everything modal or external the windows and commands use: message boxes,
// file dialogs, the clipboard, the printer, the settings store, the busy
// pointer and today's date. The program passes the Qt implementation; tests
// pass a scripted one that answers from a queue and records every request.
class UiServices {
  public:
    virtual ~UiServices() = default;

    // An empty Title shows the application title.
    virtual MessageAnswer ShowMessage(const std::string& Text, const std::string& Title,
                                      MessageIcon Icon, MessageButtons Buttons) = 0;

    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> AskOpenFileName(const std::string& Title,
                                                       const std::string& Filter) = 0;
    virtual std::optional<std::string> AskSaveFileName(const std::string& Title,
                                                       const std::string& Filter,
                                                       const std::string& Suggested) = 0;

    // The save dialog of an export: the filters of Filter (as above) with the
    // one numbered Selected chosen, starting at Suggested (a folder and a
    // file name). A name without an extension of the filters gets the chosen
    // one's; one with another filter's extension is saved under that filter.
    // Asks before replacing a file.
    virtual std::optional<ExportTarget> AskExportFileName(const std::string& Title,
                                                          const std::string& Filter, int Selected,
                                                          const std::string& Suggested) = 0;
    // The size of an exported picture, Default offered; nothing when cancelled.
    virtual std::optional<PixelSize> AskPictureSize(PixelSize Default) = 0;
    // The water-surface profile dialog: the flow, the control depth and the
    // reach length (either left empty for its default); nothing on Cancel.
    virtual std::optional<ProfileRequest>
    AskWaterSurfaceRequest(const WaterSurfaceChoices& Choices) = 0;

    virtual void SetClipboardText(const std::string& Text) = 0;
    virtual std::string ClipboardText() = 0;
    // Puts a picture of WidthPx x HeightPx pixels, drawn by Draw, on the clipboard.
    virtual void SetClipboardPicture(int WidthPx, int HeightPx, const DrawJob& Draw) = 0;

    // Shows the printer dialog; when the user confirms, runs Job on the
    // printer chosen. Every document the job ends goes to the same printer or file.
    virtual PrintOutcome Print(const DrawJob& Job) = 0;
    // Shows Job's pages in a print preview, whose own buttons set up the
    // page, zoom and print. Printed when the user printed from it.
    virtual PrintOutcome PrintPreview(const DrawJob& Job) = 0;

    // The per-user settings store; nothing when the key holds no value.
    virtual std::optional<std::string> ReadSetting(const std::string& Application,
                                                   const std::string& Section,
                                                   const std::string& Key) = 0;
    virtual void WriteSetting(const std::string& Application, const std::string& Section,
                              const std::string& Key, const std::string& Value) = 0;

    // The hourglass pointer while a long computation runs.
    virtual void SetBusy(bool Busy) = 0;

    virtual PrintDate Today() = 0;
};

} // namespace fluvix
