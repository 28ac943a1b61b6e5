/*
 * Builds the project window and keeps its widgets, the form's texts in W.Form and the stored
 * W.Project in step. Typing goes into W.Form at once, while a shape, a unit system or an accepted
 * dialog changes the project itself; InputsStored then names the input. In the other direction
 * ShowStored writes W.Form back into the widgets, with Restoring set so that the refresh is not
 * announced as a new shape. The constructor fills W.Form and the widgets before it connects the
 * boxes and the shape buttons, or the first fill would already announce a shape.
 */
#include "input/project/ProjectForm.h"

#include "calculation/FormDepthTable.h"
#include "input/dialogs/DialogParts.h"
#include "input/dialogs/InputErrorBox.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/ProjectFormFields.h"
#include "model/Workspace.h"
#include "platform/UiServices.h"
#include "platform/widgets/OptionGroupFocus.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/TwipsGeometry.h"
#include "plots/PlotReadouts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>
#include <string>

namespace fluvix {
namespace {

// A typed number that reads as the stored one ("0.0006" for "0.000600")
// leaves the project as it was; the description is text.
bool DiffersFromStored(std::string ProjectFormFields::*Field, const std::string& Typed,
                       const std::string& Stored) {
    // Compared as text because a description may happen to read as a number: "1" and "1.0" would
    // then pass as equal and the edit would go unmarked.
    if (Field == &ProjectFormFields::TProjectDescription) {
        return Typed != Stored;
    }
    const std::optional<double> TypedValue = ReadNumber(Typed);
    const std::optional<double> StoredValue = ReadNumber(Stored);
    if (TypedValue && StoredValue) {
        return *TypedValue != *StoredValue;
    }
    // Without a number on both sides the texts decide, so "abc" typed over "0.5" counts as a
    // change.
    return Typed != Stored;
}

// The form's inner size and the two columns, in twips.
constexpr double FormWidth = 8520;
// A twip is 1/1440 inch, so at 96 dpi the form's 8520 by 5280 come to 568 by 352 pixels.
constexpr double FormHeight = 5280;
constexpr double LeftColumn = 240;
constexpr double RightColumn = 4440;
// The columns fill FormWidth: 240 + 3840 ends at 4080, a gap of 360 leads to 4440, and 4440 + 3840
// ends at 8280, which leaves a right margin of 240. Changing one of these values means adjusting
// the others.
constexpr double ColumnWidth = 3840;
constexpr double BoxHeight = 345;
constexpr double ButtonHeight = 435;

// A caption without its accelerator mark, as a screen reader says it.
QString Spoken(const char* Caption) {
    // Removes each '&', so "Tri&angular" is spoken as "Triangular"; a caption cannot carry a
    // literal one.
    return QString::fromUtf8(Caption).remove('&');
}

QLineEdit* NewBox(QWidget* Parent, const char* Name, const char* Label) {
    auto* Box = new QLineEdit(Parent);
    Box->setObjectName(QString::fromUtf8(Name));
    Box->setAccessibleName(Spoken(Label));
    return Box;
}

QLabel* NewHeading(QWidget* Parent, const char* Text) {
    auto* Heading = new QLabel(QString::fromUtf8(Text), Parent);
    Heading->setAlignment(Qt::AlignCenter);
    // The font and the palette are copied, changed and set back, so only the weight and the text
    // colour depart from what the label had.
    QFont Font = Heading->font();
    Font.setBold(true);
    Heading->setFont(Font);
    QPalette Colours = Heading->palette();
    Colours.setColor(QPalette::WindowText, Qt::blue);
    Heading->setPalette(Colours);
    return Heading;
}

// A box with its label to the left, both in one row of twips.
void PlaceRow(QLabel& Label, QLineEdit& Box, double Left, double Top, double LabelWidth,
              double BoxWidth) {
    SetTwipsGeometry(Label, Left, Top, LabelWidth, BoxHeight);
    // The box starts where the label ends: the slope's label, 1680 wide from 240, puts its box at
    // 1920.
    SetTwipsGeometry(Box, Left + LabelWidth, Top, BoxWidth, BoxHeight);
}

} // namespace

ProjectForm::ProjectForm(Workspace& W, UiServices& Ui, QWidget* Parent, ProjectFormWindows Windows)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), W(W), Ui(Ui),
      Windows(std::move(Windows)) {
    setObjectName("Project");
    setWindowTitle("Fluvix Project");
    setAccessibleName("Fluvix Project");
    setFixedSize(TwipsToPixelsX(this, FormWidth), TwipsToPixelsY(this, FormHeight));
    BuildControls();
    // Replaces whatever texts W.Form held with those of the project; ShowFormFields then copies
    // them into the widgets, so this order matters.
    FillProjectForm(W.Project, W.Form);
    ShowFormFields();
    KeepTabOnCheckedOption(*Shapes);

    BindBox(*Description, &ProjectFormFields::TProjectDescription);
    BindBox(*Slope, &ProjectFormFields::TCSlope);
    BindBox(*MaxDepth, &ProjectFormFields::TMaxDepth);
    BindBox(*DepthInc, &ProjectFormFields::TDepthInc);
    // The signal comes for the button that goes off as well as for the one that comes on; only the
    // latter names the new shape.
    connect(Shapes, &QButtonGroup::idToggled, this, [this](int Option, bool Checked) {
        if (Checked) {
            StoreShapeOption(Option);
        }
    });
}

void ProjectForm::BuildControls() {
    Description = NewBox(this, "TProjectDescription", "Project &Description");
    QLabel* DescriptionLabel = MakeBoxLabel(this, "Project &Description", Description);
    // The box spans both columns: 4440 + 3840 - 240 - 1920 gives a width of 6120, from 2160 to the
    // right column's edge at 8280.
    PlaceRow(*DescriptionLabel, *Description, LeftColumn, 240, 1920,
             RightColumn + ColumnWidth - LeftColumn - 1920);

    SetTwipsGeometry(*NewHeading(this, "Geometry"), LeftColumn, 840, ColumnWidth, 300);
    SetTwipsGeometry(*NewHeading(this, "Calculation"), RightColumn, 840, ColumnWidth, 300);
    auto* Divider = new QFrame(this);
    Divider->setFrameShape(QFrame::VLine);
    Divider->setFrameShadow(QFrame::Sunken);
    // Centred in the gap between the columns: (240 + 3840 + 4440) / 2 is 4260, and half the
    // divider's width of 30 is taken off.
    SetTwipsGeometry(*Divider, (LeftColumn + ColumnWidth + RightColumn) / 2 - 15, 840, 30, 4200);

    // The geometry column: slope, shape, the geometry dialog and the previews.
    Slope = NewBox(this, "TCSlope", "Channel Slope");
    PlaceRow(*MakeBoxLabel(this, "Channel Slope", Slope), *Slope, LeftColumn, 1290, 1680,
             ColumnWidth - 1680);

    auto* ShapeFrame = new QGroupBox("Channel Shape", this);
    ShapeFrame->setAccessibleName("Channel Shape");
    SetTwipsGeometry(*ShapeFrame, LeftColumn, 1800, ColumnWidth, 1440);
    Shapes = new QButtonGroup(this);
    // Two columns: the compound and user-defined shapes and the circle, then
    // the box, the triangle and the parabola.
    const std::array<const char*, ShapeCount> ShapeCaptions = {
        "Rectan&gular", "&Trapezoidal", "&User Defined", "C&ircular",
        "&Box",         "Tri&angular",  "&Parabolic"};
    constexpr int RowsPerColumn = 4;
    constexpr double OptionWidth = ColumnWidth / 2 - 360;
    // The button's id is the shape's enum value less one, which StoreShapeOption and EditGeometry
    // rely on, so the captions must keep the order of ChannelShape.
    for (int Option = 0; Option < ShapeCount; ++Option) {
        auto* Button = new QRadioButton(QString::fromUtf8(ShapeCaptions[Option]), ShapeFrame);
        Button->setObjectName(QString("ChannelShape_%1").arg(Option));
        Button->setAccessibleName(Spoken(ShapeCaptions[Option]));
        // Option 5, "Triangular", gives column 1 and row 1, so it sits at 360 + 1920 = 2280 across
        // and 330 + 270 = 600 down inside the frame.
        const int Column = Option / RowsPerColumn, Row = Option % RowsPerColumn;
        SetTwipsGeometry(*Button, 360 + Column * (ColumnWidth / 2), 330 + Row * 270, OptionWidth,
                         270);
        Shapes->addButton(Button, Option);
    }

    QPushButton* Geometry = MakeButton(this, "BEditGeometry", "&Edit Geometry");
    SetTwipsGeometry(*Geometry, LeftColumn, 3420, ColumnWidth, ButtonHeight);
    QPushButton* Properties = MakeButton(this, "BChannelProperties", "&Channel Properties Table");
    SetTwipsGeometry(*Properties, LeftColumn, 3975, ColumnWidth, ButtonHeight);
    SectionPlotButton = MakeButton(this, "BXSPlot", "Cross &Section Plot");
    SetTwipsGeometry(*SectionPlotButton, LeftColumn, 4530, ColumnWidth, ButtonHeight);

    // The calculation column: rating-curve options and the two data dialogs.
    auto* RatingFrame = new QGroupBox("Rating Curve Options", this);
    RatingFrame->setAccessibleName("Rating Curve Options");
    SetTwipsGeometry(*RatingFrame, RightColumn, 1290, ColumnWidth, 1440);
    MaxDepth = NewBox(RatingFrame, "TMaxDepth", "Maximum Depth (m)");
    MaxDepthLabel = MakeBoxLabel(RatingFrame, "Maximum Depth (m)", MaxDepth);
    // Positions here count from the frame and not from the form: 240 + 2040 + 1320 ends at 3600,
    // which leaves 240 before the frame's right edge.
    PlaceRow(*MaxDepthLabel, *MaxDepth, 240, 420, 2040, 1320);
    DepthInc = NewBox(RatingFrame, "TDepthInc", "Depth Increment (m)");
    DepthIncLabel = MakeBoxLabel(RatingFrame, "Depth Increment (m)", DepthInc);
    PlaceRow(*DepthIncLabel, *DepthInc, 240, 900, 2040, 1320);

    // The unit system between the options and the dialogs they are typed in.
    UnitsChoice = new QComboBox(this);
    UnitsChoice->setObjectName("CUnits");
    UnitsChoice->setAccessibleName("Units");
    UnitsChoice->addItem("SI (m, cms)");
    UnitsChoice->addItem("US customary (ft, cfs)");
    auto* UnitsLabel = new QLabel("U&nits", this);
    UnitsLabel->setBuddy(UnitsChoice);
    SetTwipsGeometry(*UnitsLabel, RightColumn + 240, 2880, 960, BoxHeight);
    SetTwipsGeometry(*UnitsChoice, RightColumn + 1200, 2880, ColumnWidth - 1200, BoxHeight);

    QPushButton* Roughness = MakeButton(this, "BRoughOpt", "&Roughness Options");
    SetTwipsGeometry(*Roughness, RightColumn, 3420, ColumnWidth, ButtonHeight);
    QPushButton* Boundaries = MakeButton(this, "BBoundaryConditions", "&GVF Boundary Conditions");
    SetTwipsGeometry(*Boundaries, RightColumn, 3975, ColumnWidth, ButtonHeight);

    // Down the geometry column, then down the calculation column.
    QList<QWidget*> Order{Description, Slope};
    for (int Option = 0; Option < ShapeCount; ++Option) {
        Order << Shapes->button(Option);
    }
    Order << Geometry << Properties << SectionPlotButton << MaxDepth << DepthInc << UnitsChoice
          << Roughness << Boundaries;
    SetTabOrder(Order);

    connect(Geometry, &QPushButton::clicked, this, &ProjectForm::EditGeometry);
    connect(Roughness, &QPushButton::clicked, this, &ProjectForm::EditRoughness);
    connect(Boundaries, &QPushButton::clicked, this, &ProjectForm::EditBoundaries);
    connect(Properties, &QPushButton::clicked, this, &ProjectForm::ShowPropertiesTable);
    connect(SectionPlotButton, &QPushButton::clicked, this, &ProjectForm::ShowSectionPlot);
    // Qt sends activated only for a choice made by the user, so ShowUnits can set the index
    // without raising the conversion question again.
    connect(UnitsChoice, &QComboBox::activated, this,
            [this](int Index) { ChooseUnits(Index == 1 ? UnitSystem::US : UnitSystem::SI); });
}

// Ties a box to one member of W.Form through a pointer to member, so all bound boxes share the
// same handlers. The filter installed here brings their key events to eventFilter.
void ProjectForm::BindBox(QLineEdit& Box, std::string ProjectFormFields::*Field) {
    Box.installEventFilter(this);
    // Comes when Enter is pressed or the box is left, not at each keystroke, so an entry is
    // announced as a whole under the box's spoken name.
    connect(&Box, &QLineEdit::editingFinished, this,
            [this, &Box] { emit InputsStored(Box.accessibleName()); });
    // Fires for text set by code too, so W.Form matches the box after a refresh as well as after
    // typing.
    connect(&Box, &QLineEdit::textChanged, this,
            [this, Field](const QString& Text) { W.Form.*Field = Text.toStdString(); });
    // Fires for the user's edits but not for setText, so a refresh does not mark the project
    // modified here. The stored text is made afresh from the project at each edit, since the
    // project may have changed since the last one.
    connect(&Box, &QLineEdit::textEdited, this, [this, Field](const QString& Text) {
        ProjectFormFields Stored;
        FillProjectForm(W.Project, Stored);
        if (DiffersFromStored(Field, Text.toStdString(), Stored.*Field)) {
            W.App.Modified.Mark();
        }
    });
}

bool ProjectForm::eventFilter(QObject* Watched, QEvent* Event) {
    // A box claims these keys for its own undo before any shortcut sees them;
    // left unclaimed they go to the Edit menu, whose Undo first takes what was
    // typed in the box as a step.
    if (Event->type() == QEvent::ShortcutOverride) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->matches(QKeySequence::Undo) || Key->matches(QKeySequence::Redo)) {
            // Both steps are needed: returning true keeps the event from the box, which would
            // accept it, and leaving it ignored lets Qt go on to the shortcut.
            Event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void ProjectForm::ShowFormFields() {
    Description->setText(QString::fromStdString(W.Form.TProjectDescription));
    Slope->setText(QString::fromStdString(W.Form.TCSlope));
    MaxDepth->setText(QString::fromStdString(W.Form.TMaxDepth));
    DepthInc->setText(QString::fromStdString(W.Form.TDepthInc));
    // An option number without a button gives null and leaves the checked button as it was. Once
    // the signals are connected, checking another button also runs StoreShapeOption, which brings
    // the project's shape along.
    if (QAbstractButton* Option = Shapes->button(W.Form.ChannelShapeOption)) {
        Option->setChecked(true);
    }
    ShowUnits();
}

void ProjectForm::ShowUnits() {
    const UnitSystem Units = W.Project.Units;
    UnitsChoice->setCurrentIndex(Units == UnitSystem::US ? 1 : 0);
    // Both captions are made from the metre wording each time and not from the text on display, so
    // repeated switches do not build on each other.
    MaxDepthLabel->setText(QString::fromStdString(InUnits("Maximum Depth (m)", Units)));
    DepthIncLabel->setText(QString::fromStdString(InUnits("Depth Increment (m)", Units)));
}

void ProjectForm::ChooseUnits(UnitSystem To) {
    // Picking the entry that is already chosen also sends activated, and should ask nothing.
    if (To == W.Project.Units) {
        return;
    }
    const char* Question =
        To == UnitSystem::US ? Msg::ConvertToUSQuestion : Msg::ConvertToSIQuestion;
    if (Ui.ShowMessage(Question, Msg::UnitsTitle, MessageIcon::Question, MessageButtons::YesNo) !=
        MessageAnswer::Yes) {
        // The list already shows the user's pick, so a refusal has to set it back to the project's
        // units; the same goes for a failed switch below.
        ShowUnits();
        return;
    }
    if (!SwitchProjectUnits(W.Form, W.Project, W.App, To)) {
        ShowInputErrorBox(Ui, W.App);
        ShowUnits();
        return;
    }
    W.App.Modified.Mark();
    ShowStored();
    // Sent last, so that listeners find the project, the form's texts and the widgets already in
    // the new units.
    emit InputsStored("Units");
}

void ProjectForm::StoreShapeOption(int Option) {
    W.Form.ChannelShapeOption = Option;
    // Option 3, "Circular", becomes the shape with the value 4.
    const auto Shape = static_cast<ChannelShape>(Option + 1);
    // The modified mark is left alone when the project already has this shape, as when a refresh
    // checks the button of the stored one.
    if (W.Project.Shape != Shape) {
        W.Project.Shape = Shape;
        W.App.Modified.Mark();
    }
    // A button hidden by an earlier geometry comes back for a shape whose
    // geometry is ready; a click never hides it.
    if (SectionGeometryReady(W.Project, W.App)) {
        SectionPlotButton->setVisible(true);
    }
    // While ShowStored is running the button was checked by code, which is no new input to
    // announce.
    if (!Restoring) {
        emit InputsStored("Channel Shape");
    }
}

void ProjectForm::ShowStored() {
    Restoring = true;
    ShowFormFields();
    // Must follow ShowFormFields: a changed option reaches StoreShapeOption, which may show the
    // plot button but not hide it. This call settles it both ways.
    FollowGeometry();
    Restoring = false;
}

void ProjectForm::FollowGeometry() {
    SectionPlotButton->setVisible(SectionGeometryReady(W.Project, W.App));
}

void ProjectForm::EditGeometry() {
    // The ids are the enum values less one, as in StoreShapeOption.
    const bool UserDefined = Shapes->checkedId() == static_cast<int>(ChannelShape::UserDefined) - 1;
    const ProjectFormWindows::Dialog& Open =
        UserDefined ? Windows.EditUserGeometry : Windows.EditGeometry;
    // False leaves the modified mark, the plot button and the listeners alone. After true the
    // button is set before the signal goes out, so listeners see it in its new state.
    if (Open(W, Ui, this)) {
        W.App.Modified.Mark();
        FollowGeometry();
        emit InputsStored("Edit Geometry");
    }
}

void ProjectForm::EditRoughness() {
    if (Windows.EditRoughness(W, Ui, this)) {
        W.App.Modified.Mark();
        emit InputsStored("Roughness Options");
    }
}

void ProjectForm::EditBoundaries() {
    if (Windows.EditBoundaries(W, Ui, this)) {
        W.App.Modified.Mark();
        emit InputsStored("GVF Boundary Conditions");
    }
}

void ProjectForm::ShowPropertiesTable() {
    Ui.SetBusy(true);
    BuildDepthTableFromForm(W);
    // The busy state ends before the table opens, so it does not last while that window is up;
    // with a DepthTableError other than 0 no window opens.
    Ui.SetBusy(false);
    if (W.Rating.DepthTableError == 0) {
        Windows.ShowPropertiesTable(W, Ui, this);
    }
}

void ProjectForm::ShowSectionPlot() {
    // Takes the section from W.Project and not from the texts in W.Form; W.Plot has to be filled
    // before the window opens, and on false none opens.
    if (OpenSectionFromProject(W.Plot, W.App, W.Project)) {
        Windows.ShowSectionPlot(W, Ui, this);
    }
}

} // namespace fluvix
