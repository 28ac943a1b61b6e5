#pragma once

#include <QUndoCommand>

#include <functional>
#include <utility>

namespace fluvix {

// One undo step between two whole states, pushed after the change happened:
// its first redo (which QUndoStack makes on push) does nothing, and later
// ones and every undo hand a state to Apply.
template <typename State> class SnapshotStep : public QUndoCommand {
  public:
    using ApplyState = std::function<void(const State&)>;

    SnapshotStep(const QString& What, State Before, State After, ApplyState Apply)
        : QUndoCommand(What), Before(std::move(Before)), After(std::move(After)),
          Apply(std::move(Apply)) {}

    // A later change that belongs to this step: redo goes to Now.
    void Amend(State Now) { After = std::move(Now); }

    void undo() override { Apply(Before); }
    void redo() override {
        if (!Done) {
            Done = true;
            return;
        }
        Apply(After);
    }

  private:
    State Before, After;
    ApplyState Apply;
    bool Done = false;
};

} // namespace fluvix
