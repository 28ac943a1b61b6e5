/*
 * Stores the main window's place as text settings, reads it back with checks, and fits a rectangle
 * to the screens at hand. Reading does not look at the screens, so a place that was read needs
 * ClampToScreens before use if the screens may have changed.
 */
#include "shell/WindowPlace.h"

#include "platform/UiServices.h"
#include "shell/RecentFiles.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace fluvix {
namespace {

constexpr const char* GeometryKey = "Geometry";
constexpr const char* MaximisedKey = "Maximised";

long long Overlap(const QRect& A, const QRect& B) {
    const QRect Common = A.intersected(B);
    // Widened before multiplying, so the area is not computed in int.
    return Common.isEmpty() ? 0 : static_cast<long long>(Common.width()) * Common.height();
}

} // namespace

std::optional<WindowPlace> ReadWindowPlace(UiServices& Ui) {
    const auto Text = Ui.ReadSetting(SettingsApplication, WindowSection, GeometryKey);
    if (!Text) {
        return std::nullopt;
    }
    const QStringList Parts = QString::fromStdString(*Text).split(',');
    // The text must be x, y, width and height, as in "10,20,800,600"; any malformed part rejects
    // the whole place.
    if (Parts.size() != 4) {
        return std::nullopt;
    }
    int Values[4];
    for (int I = 0; I < 4; ++I) {
        bool Ok = false;
        Values[I] = Parts[I].trimmed().toInt(&Ok);
        if (!Ok) {
            return std::nullopt;
        }
    }
    if (Values[2] <= 0 || Values[3] <= 0) {
        return std::nullopt;
    }
    // A missing flag does not reject the geometry; it counts as not maximised.
    const auto Maximised = Ui.ReadSetting(SettingsApplication, WindowSection, MaximisedKey);
    return WindowPlace{QRect(Values[0], Values[1], Values[2], Values[3]),
                       Maximised.value_or("0") == "1"};
}

void WriteWindowPlace(UiServices& Ui, const WindowPlace& Place) {
    const QRect& G = Place.Geometry;
    Ui.WriteSetting(
        SettingsApplication, WindowSection, GeometryKey,
        QString("%1,%2,%3,%4").arg(G.x()).arg(G.y()).arg(G.width()).arg(G.height()).toStdString());
    Ui.WriteSetting(SettingsApplication, WindowSection, MaximisedKey, Place.Maximised ? "1" : "0");
}

QRect ClampToScreens(const QRect& Saved, const QList<QRect>& Screens) {
    if (Screens.isEmpty()) {
        return Saved;
    }
    const QRect* Best = &Screens.front();
    for (const QRect& Screen : Screens) {
        // Strictly greater, so the earlier screen wins a tie, including when no screen is
        // overlapped.
        if (Overlap(Saved, Screen) > Overlap(Saved, *Best)) {
            Best = &Screen;
        }
    }
    // Shrinking comes first: it keeps the upper bounds below from falling under the lower ones,
    // which std::clamp requires.
    const QSize Size = Saved.size().boundedTo(Best->size());
    // On a screen from 0 to 1920, a window 800 wide saved at x = 1800 moves to 1920 - 800 = 1120.
    const int Left =
        std::clamp(Saved.x(), Best->left(), Best->left() + Best->width() - Size.width());
    const int Top =
        std::clamp(Saved.y(), Best->top(), Best->top() + Best->height() - Size.height());
    return {QPoint(Left, Top), Size};
}

} // namespace fluvix
