#pragma once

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

// Closes the viewer if it is open (the program calls this at exit).
void CloseHelp();
