#include "shell/ProjectHistory.h"

#include "model/Workspace.h"

#include <QUndoStack>

namespace fluvix {

StoredInputs InputsOf(const Workspace& W) {
    return {W.Project, W.Form, W.App.RectGeometryEntered, W.App.TrapGeometryEntered};
}

namespace {

void RestoreInputs(Workspace& W, const StoredInputs& Inputs) {
    W.Project = Inputs.Project;
    W.Form = Inputs.Form;
    W.App.RectGeometryEntered = Inputs.RectGeometryEntered;
    W.App.TrapGeometryEntered = Inputs.TrapGeometryEntered;
}

} // namespace

// One stored change; pushed after it happened, so its first redo does nothing.
class InputsStep : public QUndoCommand {
  public:
    InputsStep(ProjectHistory& History, const QString& What, StoredInputs Before,
               StoredInputs After)
        : QUndoCommand(What), History(History), Before(std::move(Before)), After(std::move(After)) {
    }

    // The project read from the form for a write belongs to this step.
    void Amend(StoredInputs Now) { After = std::move(Now); }

    void undo() override { History.Apply(Before); }
    void redo() override {
        if (!Done) {
            Done = true;
            return;
        }
        History.Apply(After);
    }

  private:
    ProjectHistory& History;
    StoredInputs Before, After;
    bool Done = false;
};

ProjectHistory::ProjectHistory(Workspace& W, QObject* Parent)
    : QObject(Parent), W(W), Undo(new QUndoStack(this)), Recorded(InputsOf(W)) {
    connect(Undo, &QUndoStack::cleanChanged, this, [this](bool Clean) {
        if (Clean) {
            this->W.App.Modified.Clear();
        } else {
            this->W.App.Modified.Mark();
        }
    });
}

ProjectHistory::~ProjectHistory() {
    Undo->disconnect();
}

void ProjectHistory::Record(const QString& What) {
    StoredInputs Now = InputsOf(W);
    if (Now == Recorded) {
        return;
    }
    StoredInputs Before = std::move(Recorded);
    Recorded = Now;
    Undo->push(new InputsStep(*this, What, std::move(Before), std::move(Now)));
}

void ProjectHistory::Resync() {
    Recorded = InputsOf(W);
}

void ProjectHistory::Restart() {
    Undo->clear();
    Recorded = InputsOf(W);
}

void ProjectHistory::MarkSaved() {
    StoredInputs Now = InputsOf(W);
    const int Top = Undo->index();
    if (Now.Form == Recorded.Form && !(Now == Recorded) && Top > 0) {
        // Only the read of the form's texts changed the project since the
        // last step: it is part of that step, not one of its own.
        static_cast<InputsStep*>(const_cast<QUndoCommand*>(Undo->command(Top - 1)))->Amend(Now);
        Recorded = std::move(Now);
    } else {
        Record("Save");
    }
    Undo->setClean();
}

void ProjectHistory::Apply(const StoredInputs& Inputs) {
    RestoreInputs(W, Inputs);
    Recorded = Inputs;
    if (OnRestored) {
        OnRestored();
    }
}

} // namespace fluvix
