#pragma once

#include <QList>
#include <QRect>

#include <optional>
#include <string>

namespace fluvix {

class UiServices;

// Where the main window stood when the program last ended, kept beside the
// recent files: its normal geometry and whether it was maximised.
struct WindowPlace {
    QRect Geometry;
    bool Maximised = false;
};

inline constexpr const char* WindowSection = "MainWindow";

std::optional<WindowPlace> ReadWindowPlace(UiServices& Ui);
void WriteWindowPlace(UiServices& Ui, const WindowPlace& Place);

// Saved moved onto the screen it overlaps most (the first when it overlaps
// none) and shrunk to fit it; Saved itself when there is no screen.
QRect ClampToScreens(const QRect& Saved, const QList<QRect>& Screens);

} // namespace fluvix
