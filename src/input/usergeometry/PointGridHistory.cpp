/*
 * Makes undo steps from whole snapshots of the grid: Record pushes the cells recorded last
 * together with the present ones, and undo or redo puts one of the two back through Apply.
 */
#include "input/usergeometry/PointGridHistory.h"

#include "platform/widgets/SnapshotStep.h"

#include <QUndoStack>

namespace fluvix {
namespace {

bool SameCells(const UserChannelFields& A, const UserChannelFields& B) {
    return A.StationCell == B.StationCell && A.ElevationCell == B.ElevationCell;
}

} // namespace

PointGridHistory::PointGridHistory(ReadCells Read, WriteCells Write, QObject* Parent)
    : QObject(Parent), Read(std::move(Read)), Write(std::move(Write)), Undo(new QUndoStack(this)) {
    this->Read(Recorded);
}

PointGridHistory::~PointGridHistory() {
    Undo->disconnect();
}

void PointGridHistory::Record(const QString& What) {
    UserChannelFields Now;
    Read(Now);
    if (SameCells(Now, Recorded)) {
        return;
    }
    UserChannelFields Before = std::move(Recorded);
    // A copy, since Now itself is moved into the step below.
    Recorded = Now;
    Undo->push(new SnapshotStep<UserChannelFields>(
        What, std::move(Before), std::move(Now),
        [this](const UserChannelFields& Cells) { Apply(Cells); }));
}

void PointGridHistory::Apply(const UserChannelFields& Cells) {
    Write(Cells);
    // Without this the next Record would take the restored cells for a new edit.
    Recorded = Cells;
}

} // namespace fluvix
