#pragma once

class QPixmap;
class QString;
class QWidget;

namespace fluvix::test {

// Pictures of windows for a person to look at, all written to one folder of
// the build. A picture taken at a scale factor above 1 gets "@<factor>x"
// before the extension, so the runs at 100 % and 200 % keep both.

// Shows the window and writes it as it stands on screen to <Name>.png.
void WritePicture(QWidget& Window, const QString& Name);
// The same, named after the window's object name.
void WritePicture(QWidget& Window);
// Writes a picture already taken to <Name>.png.
void WritePicture(const QPixmap& Shot, const QString& Name);

} // namespace fluvix::test
