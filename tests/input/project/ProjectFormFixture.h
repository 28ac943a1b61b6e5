/*
 * Builds a project form whose window callbacks lead back into the fixture, so a test can drive the
 * real widgets and then read what was opened. A test fills W first, calls Open, and only then
 * looks up controls, because Form stays null until Open runs. The callbacks keep a pointer to the
 * fixture, so it must stay where it was built.
 */
#pragma once

#include "input/project/ProjectForm.h"
#include "model/Workspace.h"
#include "support/ScriptedUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fluvix::test {

// A project form over a fresh workspace whose dialogs and previews are
// stand-ins: each records its call and runs what the test gave it.
struct ProjectFormFixture {
    Workspace W;
    ScriptedUi Ui;
    std::vector<std::string> Opened;
    // What the stand-in dialogs do to the workspace and answer.
    std::function<bool(Workspace&)> GeometryOk = [](Workspace&) { return false; };
    std::function<bool(Workspace&)> UserGeometryOk = [](Workspace&) { return false; };
    bool RoughnessAndBoundariesOk = true;
    // Declared last and so destroyed first, while the workspace, Ui and functions its callbacks
    // use still exist.
    std::unique_ptr<ProjectForm> Form;

    void Open() {
        auto Record = [this](const char* Name) {
            return [this, Name](Workspace&, UiServices&, QWidget*) { Opened.push_back(Name); };
        };
        ProjectFormWindows Windows;
        // Reads GeometryOk at each click instead of copying it here, so a test can replace it
        // after Open.
        Windows.EditGeometry = [this](Workspace& Ws, UiServices&, QWidget*) {
            Opened.push_back("Geometry");
            return GeometryOk(Ws);
        };
        Windows.EditUserGeometry = [this](Workspace& Ws, UiServices&, QWidget*) {
            Opened.push_back("UserGeometry");
            return UserGeometryOk(Ws);
        };
        Windows.EditRoughness = [this](Workspace&, UiServices&, QWidget*) {
            Opened.push_back("Roughness");
            return RoughnessAndBoundariesOk;
        };
        Windows.EditBoundaries = [this](Workspace&, UiServices&, QWidget*) {
            Opened.push_back("Boundaries");
            return RoughnessAndBoundariesOk;
        };
        Windows.ShowPropertiesTable = Record("PropertiesTable");
        Windows.ShowSectionPlot = Record("SectionPlot");
        Form = std::make_unique<ProjectForm>(W, Ui, nullptr, Windows);
    }

    template <typename T> T* Find(const char* Name) const {
        // Null unless a child matches both the name and the type.
        return Form->findChild<T*>(QString::fromUtf8(Name));
    }
    QLineEdit* Box(const char* Name) const { return Find<QLineEdit>(Name); }
    QPushButton* Button(const char* Name) const { return Find<QPushButton>(Name); }
    QRadioButton* ShapeOption(int Option) const {
        return Find<QRadioButton>(("ChannelShape_" + std::to_string(Option)).c_str());
    }
};

} // namespace fluvix::test
