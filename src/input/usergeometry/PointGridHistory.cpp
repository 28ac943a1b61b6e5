#include "input/usergeometry/PointGridHistory.h"

#include <QUndoStack>

namespace fluvix {
namespace {

bool SameCells(const UserChannelFields& A, const UserChannelFields& B) {
    return A.StationCell == B.StationCell && A.ElevationCell == B.ElevationCell;
}

} // namespace

// One change of the cells; pushed after it happened, so its first redo does nothing.
class GridStep : public QUndoCommand {
  public:
    GridStep(PointGridHistory& History, const QString& What, UserChannelFields Before,
             UserChannelFields After)
        : QUndoCommand(What), History(History), Before(std::move(Before)), After(std::move(After)) {
    }

    void undo() override { History.Apply(Before); }
    void redo() override {
        if (!Done) {
            Done = true;
            return;
        }
        History.Apply(After);
    }

  private:
    PointGridHistory& History;
    UserChannelFields Before, After;
    bool Done = false;
};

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
    Recorded = Now;
    Undo->push(new GridStep(*this, What, std::move(Before), std::move(Now)));
}

void PointGridHistory::Apply(const UserChannelFields& Cells) {
    Write(Cells);
    Recorded = Cells;
}

} // namespace fluvix
