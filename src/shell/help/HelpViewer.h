#pragma once

#include <functional>
#include <string>

class QWidget;

// The program's own help window over the user guide bundled as a resource
// (":/guide"). One viewer exists at a time; it stays open beside the main
// window until closed by the user or by CloseHelp.

// Shows the guide's contents page, opening the viewer if needed.
void ShowHelpContents(QWidget* Owner);

// Shows the viewer with its keyword search focused: typing the start of a
// keyword lists the matching index entries; picking one shows its topic.
void ShowHelpSearch(QWidget* Owner);

// Shows the viewer at Page of the guide ("user-geometry.html"). A viewer
// owned by another window is opened afresh for Owner, so that a modal dialog
// that asks for its page can use it.
void ShowHelpPage(QWidget* Owner, const char* Page);

// Where the viewer's place is kept from one run to the next: Load gives the
// stored text (empty for none) when a viewer opens, Store keeps a new one
// when it closes. Empty functions keep nothing.
void KeepHelpPlace(std::function<std::string()> Load,
                   std::function<void(const std::string&)> Store);

// Closes the viewer if it is open (the program calls this at exit).
void CloseHelp();
