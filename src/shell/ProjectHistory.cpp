/*
 * Compares the workspace's inputs with the copy in Recorded and turns each difference into a step
 * on the QUndoStack. Undo and redo come back through Apply, which overwrites the workspace and
 * Recorded together. A path that changes inputs without a step must also renew Recorded, or the
 * next Record would take that change for the user's.
 */
#include "shell/ProjectHistory.h"

#include "model/Workspace.h"
#include "platform/widgets/SnapshotStep.h"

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
    // The stack is a child, so it is deleted in the QObject destructor, after this class's own
    // members are gone.
    Undo->disconnect();
}

void ProjectHistory::Record(const QString& What) {
    if (Held) {
        return;
    }
    StoredInputs Now = InputsOf(W);
    if (Now == Recorded) {
        return;
    }
    StoredInputs Before = std::move(Recorded);
    // Refilled before the push, which already runs the step's redo and emits signals.
    Recorded = Now;
    Undo->push(
        new SnapshotStep<StoredInputs>(What, std::move(Before), std::move(Now),
                                       [this](const StoredInputs& Inputs) { Apply(Inputs); }));
}

void ProjectHistory::Resync() {
    Recorded = InputsOf(W);
}

void ProjectHistory::Untracked(const std::function<void()>& Calculation) {
    Held = true;
    Calculation();
    Held = false;
    Resync();
}

void ProjectHistory::Restart() {
    Undo->clear();
    Recorded = InputsOf(W);
}

void ProjectHistory::MarkSaved() {
    StoredInputs Now = InputsOf(W);
    const int Top = Undo->index();
    // index() counts the applied steps: at 3 the last one is command(2), and at 0 there is none to
    // amend.
    if (Now.Form == Recorded.Form && !(Now == Recorded) && Top > 0) {
        // Only the read of the form's texts changed the project since the
        // last step: it is part of that step, not one of its own.
        static_cast<SnapshotStep<StoredInputs>*>(const_cast<QUndoCommand*>(Undo->command(Top - 1)))
            ->Amend(Now);
        Recorded = std::move(Now);
    } else {
        Record("Save");
    }
    // Has to come last, since a step pushed by Record moves the stack off its clean index.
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
