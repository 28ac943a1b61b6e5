#pragma once

#include "input/dialogs/SolveForForm.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace fluvix {

struct Workspace;

// "Solve For": the unknown, the chosen depth (a depth, a water-surface
// elevation or bank-full), the flow or a discharge to carry, a Solve button
// (also Ctrl+Enter) and the answer with its units. Apply hands the answer to
// OnApply, which writes it into the project; any change of the request
// clears the answer, so Apply always applies what is shown.
class SolveForDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit SolveForDialog(const Workspace& W, QWidget* Parent = nullptr);

    SolveForFields Fields() const;
    void PressSolve();
    void PressApply();

    std::function<void(const SolveAnswer&)> OnApply;

  private:
    void BuildControls();
    void FollowChoices();
    void ClearAnswer();

    const Workspace& W;
    QComboBox* Unknown = nullptr;
    QComboBox* Target = nullptr;
    QLineEdit* TargetValue = nullptr;
    QLabel* TargetUnit = nullptr;
    QRadioButton* FromFlow = nullptr;
    QSpinBox* Flow = nullptr;
    QRadioButton* GivenDischarge = nullptr;
    QLineEdit* DischargeValue = nullptr;
    QPlainTextEdit* Answer = nullptr;
    QPushButton* Apply = nullptr;
    std::optional<SolveAnswer> Solved;
};

} // namespace fluvix
