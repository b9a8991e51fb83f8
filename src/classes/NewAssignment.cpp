/*
 * Adds one assignment to the class on the grade sheet. Form_Activate readies the dialog each time
 * it is shown: it clears the boxes, enables the weight box only for a weighted class, and lists
 * the class's categories. AddCommand_Click checks the boxes in turn, then adds the assignment
 * through AssignmentsRS and puts it in the chosen category in one transaction, recording its ID in
 * m_added before hiding. Cancel only hides the dialog, leaving m_added at 0.
 */
#include "NewAssignment.h"

#include "data/Averages.h"
#include "data/Categories.h"
#include "data/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "platform/ui/Labels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewAssignment::NewAssignment(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("New Assignment"));
    InstructionsLabel = new QLabel(
        tr("Enter a description of the assignment, the maximum possible points, and the date of the assignment."));
    InstructionsLabel->setWordWrap(true);
    DescriptionLabel = new QLabel(tr("Description: (Required)"));
    DescriptionBox = new QLineEdit;
    DescriptionBox->setObjectName("DescriptionBox");
    DescriptionBox->setMaxLength(schema::TextSize("Assignments", "Description"));
    //: The most points a score on the assignment can have
    MaximumPointsLabel = new QLabel(tr("Maximum Points: (Required)"));
    MaximumPointsBox = new QLineEdit;
    MaximumPointsBox->setObjectName("MaximumPointsBox");
    DateLabel = new QLabel(tr("Date: (Required)"));
    DateBox = new QLineEdit;
    DateBox->setObjectName("DateBox");
    // A hint, worded as one, so that it is not taken for a date already typed.
    //: Shown in the empty date box; %1 is today's date
    DateBox->setPlaceholderText(tr("for example %1").arg(runtime::FormatShortDate(QDate::currentDate())));
    //: The assignment's weight in the class's average
    WeightLabel = new QLabel(tr("Weight: (Optional)"));
    WeightBox = new QLineEdit;
    WeightBox->setObjectName("WeightBox");
    NameByLabel(DescriptionLabel, DescriptionBox);
    NameByLabel(MaximumPointsLabel, MaximumPointsBox);
    NameByLabel(DateLabel, DateBox);
    CategoryLabel = new QLabel(tr("Category:"));
    CategoryList = new QComboBox;
    CategoryList->setObjectName("CategoryList");
    NameByLabel(WeightLabel, WeightBox);
    NameByLabel(CategoryLabel, CategoryList);
    AddCommand = new QPushButton(tr("Add"));
    AddCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    Command1 = new QPushButton(tr("Help"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(InstructionsLabel, 0, 0, 1, 3);
    layout->addWidget(DescriptionLabel, 1, 0);
    layout->addWidget(DescriptionBox, 1, 1);
    layout->addWidget(MaximumPointsLabel, 2, 0);
    layout->addWidget(MaximumPointsBox, 2, 1);
    layout->addWidget(DateLabel, 3, 0);
    layout->addWidget(DateBox, 3, 1);
    layout->addWidget(WeightLabel, 4, 0);
    layout->addWidget(WeightBox, 4, 1);
    layout->addWidget(CategoryLabel, 5, 0);
    layout->addWidget(CategoryList, 5, 1);
    layout->addWidget(AddCommand, 1, 2);
    layout->addWidget(CancelCommand, 2, 2);
    layout->addWidget(Command1, 3, 2);
    setMinimumWidth(460);
    // Tab moves down the boxes in the order of their grid rows.
    setTabOrder(DescriptionBox, MaximumPointsBox);
    setTabOrder(MaximumPointsBox, DateBox);
    setTabOrder(DateBox, WeightBox);
    setTabOrder(WeightBox, CategoryList);
    connect(AddCommand, &QPushButton::clicked, this, &NewAssignment::AddCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &NewAssignment::CancelCommand_Click);
    connect(Command1, &QPushButton::clicked, this, &NewAssignment::Command1_Click);
}

void NewAssignment::Form_Activate() {
    // Reset on each showing, so a nonzero value afterwards means this showing added an assignment.
    m_added = 0;
    for (QLineEdit* b : {DescriptionBox, MaximumPointsBox, DateBox, WeightBox}) b->clear();
    // A weight the class does not use is not asked for: it would be ignored in silence.
    bool weighted = true;
    steps::Ignore([&] { weighted = averages::IsWeighted(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID); });
    WeightBox->setEnabled(weighted);
    WeightBox->setPlaceholderText(weighted ? QString() : tr(kWeightsNotUsed));
    WeightBox->setToolTip(weighted ? QString() : tr(kWeightsNotUsedWhy));
    WeightBox->setAccessibleDescription(WeightBox->toolTip());
    // The class's categories, when it has them.
    QList<categories::Stored> classCategories;
    steps::Ignore([&] { classCategories = categories::OfClass(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID); });
    CategoryList->clear();
    //: The assignment goes in no category
    CategoryList->addItem(tr("None"), 0);
    for (const categories::Stored& c : std::as_const(classCategories)) CategoryList->addItem(c.name, c.rules.id);
    // With no categories only None would be listed, so the label and the list are hidden and the
    // assignment gets no category.
    CategoryLabel->setVisible(!classCategories.isEmpty());
    CategoryList->setVisible(!classCategories.isEmpty());
    DescriptionBox->setFocus();
}

void NewAssignment::AddCommand_Click() {
    auto& st = m_ctx.state;
    auto& ui = m_ctx.ui;
    // Numbers must also fit the file's single-precision fields.
    auto storable = [](const QString& text) {
        const auto v = runtime::ParseNumber(text);
        return v && runtime::FitsSingle(*v);
    };
    // A description of spaces alone is refused like an empty one, and the stored description is
    // trimmed.
    if (DescriptionBox->text().isEmpty() || runtime::Trim(DescriptionBox->text()).isEmpty()) {
        ui.MsgBox(tr("Please enter a description"));
        return;
    }
    // The boxes are checked in order (description, points, date, weight). Only the first problem
    // is reported, and the dialog stays open.
    if (!storable(MaximumPointsBox->text())) {
        ui.MsgBox(tr("Please enter a valid number for the maximum number of points."));
        return;
    }
    const auto date = runtime::ParseDate(DateBox->text());
    if (!date) {
        ui.MsgBox(tr("Please enter a valid date"));
        return;
    }
    // An empty weight is allowed and is stored as 1.0; a typed weight must pass the same number
    // test as the maximum points.
    const QString weight = runtime::Trim(WeightBox->text());
    if (!weight.isEmpty() && !storable(weight)) {
        ui.MsgBox(tr("Please enter a valid number for the weight."));
        return;
    }
    try {
        // The assignment and its category in one step.
        engine::Transaction step(st.CurrentDB);
        st.AssignmentsRS.AddNew();
        st.AssignmentsRS.setField("Description", runtime::Trim(DescriptionBox->text()));
        st.AssignmentsRS.setField("MaximumPoints", *runtime::ParseNumber(MaximumPointsBox->text()));
        st.AssignmentsRS.setField("ClassID", st.CurrentClassID);
        st.AssignmentsRS.setField("Date", *date);
        st.AssignmentsRS.setField("Weight", weight.isEmpty() ? 1.0 : *runtime::ParseNumber(weight));
        st.AssignmentsRS.Update();
        // Moves the recordset to the row just written, so that its AssignmentID can be read.
        st.AssignmentsRS.setBookmark(st.AssignmentsRS.LastModified());
        const std::int32_t added = st.AssignmentsRS.field("AssignmentID").toInt();
        if (const std::int32_t category = CategoryList->currentData().toInt(); category > 0)
            categories::Assign(st.CurrentDB, added, category, false);
        step.Commit();
        // Set only after Commit returns, so m_added stays 0 when the add fails.
        m_added = added;
    } catch (const engine::DbError& e) {
        // The dialog stays open with the entries kept, and the message adds
        // schema::RefusalMessage's account of the error.
        ui.MsgBox(tr("The assignment was not added.") + ' ' + schema::RefusalMessage(e));
        return;
    }
    // Reached only after a successful add.
    hide();
}

void NewAssignment::CancelCommand_Click() { hide(); }

void NewAssignment::Command1_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::NewAssignment); }
