#pragma once

#include "model/UserChannelForm.h"

#include <QObject>

#include <functional>

class QUndoStack;

namespace fluvix {

// The undo history of the user-defined geometry editor's point grid: every
// cell edit, insert, delete, clear and import is one step, from the cells
// recorded last to those of now.
class PointGridHistory : public QObject {
  public:
    // Read fills a record with the grid's cells; Write puts them back.
    using ReadCells = std::function<void(UserChannelFields&)>;
    using WriteCells = std::function<void(const UserChannelFields&)>;
    PointGridHistory(ReadCells Read, WriteCells Write, QObject* Parent);
    ~PointGridHistory() override;

    QUndoStack& Stack() { return *Undo; }

    // One step named What when the cells differ from those recorded last.
    void Record(const QString& What);

  private:
    void Apply(const UserChannelFields& Cells);

    ReadCells Read;
    WriteCells Write;
    QUndoStack* Undo;
    UserChannelFields Recorded;
};

} // namespace fluvix
