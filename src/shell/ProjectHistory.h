#pragma once

#include "model/ProjectData.h"
#include "model/ProjectFormFields.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QUndoStack;

namespace fluvix {

struct Workspace;

// What an undo puts back: the project, the project form's texts and whether
// the geometry of each template shape was entered.
struct StoredInputs {
    ProjectData Project;
    ProjectFormFields Form;
    std::int16_t RectGeometryEntered = 0, TrapGeometryEntered = 0;

    bool operator==(const StoredInputs&) const = default;
};

StoredInputs InputsOf(const Workspace& W);

// The undo history of the project's inputs on a QUndoStack: every change the
// user stores is one step from the inputs recorded last to those of now.
// The stack's clean state is the project as last opened or saved, and the
// project's modified mark follows it.
class ProjectHistory : public QObject {
  public:
    ProjectHistory(Workspace& W, QObject* Parent);
    // The stack's last signals, as it empties, reach nobody.
    ~ProjectHistory() override;

    QUndoStack& Stack() { return *Undo; }

    // One step named What when the inputs differ from those recorded last.
    void Record(const QString& What);
    // Takes the inputs of now as recorded, without a step (the project form
    // fills its texts afresh when it opens).
    void Resync();
    // Runs a calculation, which puts the depth table's limits in the project
    // as it used them (rounded, corrected): nothing it changes is a step, not
    // even what a box of the closing form reports as left.
    void Untracked(const std::function<void()>& Calculation);
    // Another project, or a new one: the history starts again, clean.
    void Restart();
    // The project was written: what was typed joins the history, which is
    // clean there.
    void MarkSaved();

    // The inputs of W were put back by an undo or a redo.
    std::function<void()> OnRestored;

  private:
    void Apply(const StoredInputs& Inputs);

    Workspace& W;
    QUndoStack* Undo;
    StoredInputs Recorded;
    bool Held = false;
};

} // namespace fluvix
