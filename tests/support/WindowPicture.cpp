/*
 * Saves pictures of windows as PNG files: a window passed without a name supplies its object name,
 * is shown and grabbed, and the pixmap overload builds the path and saves.
 */
#include "support/WindowPicture.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace fluvix::test {

void WritePicture(const QPixmap& Shot, const QString& Name) {
    // A null pixmap ends the function here, so no save is tried.
    ASSERT_FALSE(Shot.isNull()) << Name.toStdString();
    const QString Suffix =
        Shot.devicePixelRatio() > 1 ? QString("@%1x").arg(Shot.devicePixelRatio()) : "";
    const QString Path = QString(FLUVIX_PICTURES) + "/" + Name + Suffix + ".png";
    EXPECT_TRUE(Shot.save(Path)) << Path.toStdString();
}

void WritePicture(QWidget& Window, const QString& Name) {
    Window.show();
    WritePicture(Window.grab(), Name);
}

void WritePicture(QWidget& Window) {
    WritePicture(Window, Window.objectName());
}

} // namespace fluvix::test
