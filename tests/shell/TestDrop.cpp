#include "shell/ShellFixture.h"

#include "model/Messages.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace fluvix::test {
namespace {

// Drags Urls over the main window and drops them; true when the window
// took the drag.
bool DropOn(MainWindow& Main, const QList<QUrl>& Urls) {
    QMimeData Data;
    Data.setUrls(Urls);
    QDragEnterEvent Enter(QPoint(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main, &Enter);
    QDropEvent Drop(QPointF(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Main, &Drop);
    return Enter.isAccepted();
}

QUrl FileUrl(const std::string& Path) {
    return QUrl::fromLocalFile(QString::fromStdString(Path));
}

TEST_F(ShellTest, ADroppedProjectFileOpensAsOpenWouldAfterTheUnsavedQuestion) {
    const std::string River = ExamplePath("natural-river-reach.fvx");
    const std::string Chute = ExamplePath("spillway-chute.fvx");
    EXPECT_TRUE(DropOn(*Main, {FileUrl(River)}));
    EXPECT_EQ(W->App.FileName, River);
    EXPECT_TRUE(Ui.Messages.empty());
    EXPECT_EQ(Ui.Settings["Fluvix/Files/File1"], River);

    // Two files, or one that is not local, are no drop to open.
    EXPECT_FALSE(DropOn(*Main, {FileUrl(Chute), FileUrl(River)}));
    EXPECT_FALSE(DropOn(*Main, {QUrl("https://example.org/a.fvx")}));
    EXPECT_EQ(W->App.FileName, River);

    // A modified project asks first; Cancel keeps it.
    W->App.Modified.Mark();
    Ui.AnswerNextMessage(MessageAnswer::Cancel);
    DropOn(*Main, {FileUrl(Chute)});
    ASSERT_EQ(Ui.Messages.size(), 1u);
    EXPECT_EQ(W->App.FileName, River);

    // In results mode there is no Open, and no drop.
    W->App.Modified.Clear();
    Item("CalcRes")->trigger();
    ASSERT_EQ(W->App.ResultsMode, 1);
    EXPECT_FALSE(DropOn(*Main, {FileUrl(Chute)}));
    EXPECT_EQ(W->App.FileName, River);
}

} // namespace
} // namespace fluvix::test
