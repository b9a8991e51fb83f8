/*
 * Lets the teacher edit the grading scale of the class on the grade sheet as a table of grade
 * labels and lowest percentages. showClass fills StartList with starting scales, keeping each one
 * in m_starts at the same index, and shows the class's stored scale. StartCommand_Click copies the
 * chosen start into the table. OKCommand_Click reads every row, has grading::Check validate them,
 * then stores the scale for the class, and as the default when DefaultBox is ticked, under one
 * history step before closing.
 */
#include "GradingScaleForm.h"

#include "data/History.h"
#include "data/ListNames.h"
#include "platform/ui/Tables.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Room for the longest common scales (A+ to F is 13 rows) and a few more.
constexpr int kLeastRows = 16;

// Builds the preview shown in a StartList entry: each row's label followed by its bound as
// grading::FormatBound writes it, with the rows joined by commas in scale order.
QString scaleLine(const grading::Scale& scale) {
    QStringList rows;
    for (const grading::Row& r : scale) rows << r.label + " " + grading::FormatBound(r.from);
    return rows.join(", ");
}

}  // namespace

GradingScaleForm::GradingScaleForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog) {
    setWindowTitle(tr("Grading Scale"));
    Caption = new QLabel;
    Caption->setObjectName("Caption");
    Caption->setWordWrap(true);
    //: Column heading: the letter grade (A, B+, ...) a result earns
    Table = RowList({tr("Grade"),
                     //: Column heading: the lowest percentage that earns the grade
                     tr("From %")},
                    tr("Grading scale"));
    Table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    //: Which scale to fill the rows from
    StartLabel = new QLabel(tr("&Start from:"));
    StartList = new QComboBox;
    StartList->setObjectName("StartList");
    StartLabel->setBuddy(StartList);
    StartCommand = new QPushButton(tr("&Use"));
    StartCommand->setObjectName("StartCommand");
    DefaultBox = new QCheckBox(tr("New &classes start with this scale"));
    DefaultBox->setObjectName("DefaultBox");
    OKCommand = new QPushButton(tr("OK"));
    OKCommand->setObjectName("OKCommand");
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    CancelCommand->setObjectName("CancelCommand");

    auto* start = new QHBoxLayout;
    start->addWidget(StartLabel);
    start->addWidget(StartList, 1);
    start->addWidget(StartCommand);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addLayout(start);
    layout->addWidget(Table, 1);
    layout->addWidget(DefaultBox);
    layout->addLayout(buttons);
    setMinimumSize(460, 560);

    connect(StartCommand, &QPushButton::clicked, this, &GradingScaleForm::StartCommand_Click);
    connect(OKCommand, &QPushButton::clicked, this, &GradingScaleForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &GradingScaleForm::CloseBox);
}

void GradingScaleForm::showClass() {
    const auto& st = m_ctx.state;
    // The class name only shapes the caption; when no row comes back, the wording without a name
    // is used.
    const QList<QVariantList> name = st.CurrentDB.Select("SELECT ClassName FROM Classes WHERE ClassID = ?", {st.CurrentClassID});
    const QString intro = name.isEmpty() ? tr("The grade each result in the class earns: a row for each grade, with the lowest "
                                              "percentage that earns it, highest first, down to 0 %.")
                                         : tr("The grade each result in %1 earns: a row for each grade, with the lowest percentage "
                                              "that earns it, highest first, down to 0 %.")
                                               .arg(name[0].value(0).toString());
    //: Letter and Grade are the grade sheet's columns: the grade the scale gives, and one typed by the teacher
    Caption->setText(intro + ' ' + tr("The grade sheet shows it in the Letter column; a grade typed in the Grade column stands "
                                      "instead. Leave every row empty for no scale."));
    // Blocks StartList's signals while it is emptied and refilled, so the passing current-index
    // changes reach no listener.
    const QSignalBlocker quiet(StartList);
    StartList->clear();
    m_starts.clear();
    //: Start from no scale: every row empty
    StartList->addItem(tr("None"));
    // m_starts is kept parallel to StartList: entry 0 is the empty scale, entry 1 the common US
    // scale, and other classes follow in the query's order.
    m_starts << grading::Scale();
    //: %1 lists the scale's grades with their lowest percentages: "A 93, A- 90, B+ 87, ..."
    StartList->addItem(tr("A common US scale: %1").arg(scaleLine(grading::UsScale())));
    m_starts << grading::UsScale();
    // Another class's scale, as a copy.
    st.CurrentDB.ForEach("SELECT ClassID, ClassName, Term FROM Classes WHERE ClassID <> ? ORDER BY ClassName, Term, ClassID",
                         {st.CurrentClassID}, [&](const engine::Database::Row& r) {
                             const grading::Scale scale = grading::OfClass(st.CurrentDB, r.toInt(0));
                             // A class with no scale gets no entry, so StartList's positions do
                             // not line up with the query's rows; only m_starts keeps the match.
                             if (scale.isEmpty()) return;
                             StartList->addItem(tr("The scale of %1").arg(listnames::ClassName(r.toString(1), r.toString(2))));
                             m_starts << scale;
                         });
    const grading::Scale scale = grading::OfClass(st.CurrentDB, st.CurrentClassID);
    showScale(scale);
    // Ticked only when the class has a scale and it equals the stored default; an empty scale
    // never shows as the default, even if the default is empty too.
    DefaultBox->setChecked(!scale.isEmpty() && scale == grading::Default(st.CurrentDB));
    Table->setCurrentCell(0, 0);
    Table->setFocus();
}

void GradingScaleForm::showScale(const grading::Scale& scale) {
    Table->clearContents();
    // Leaves at least four empty rows for adding grades, and never fewer than kLeastRows: a 13-row
    // scale gets max(16, 17) = 17 rows, and an empty one gets 16.
    Table->setRowCount(std::max(kLeastRows, int(scale.size()) + 4));
    for (int r = 0; r < Table->rowCount(); ++r) {
        const bool held = r < scale.size();
        Table->setItem(r, 0, new QTableWidgetItem(held ? scale[r].label : QString()));
        Table->setItem(r, 1, new QTableWidgetItem(held ? grading::FormatBound(scale[r].from) : QString()));
    }
}

void GradingScaleForm::StartCommand_Click() {
    // QList::value gives an empty scale for an index out of range, such as -1 when nothing is
    // chosen, and that clears every row.
    showScale(m_starts.value(StartList->currentIndex()));
    Table->setCurrentCell(0, 0);
    Table->setFocus();
}

// Nothing is stored until every row passes grading::Check. On a problem or a database error, the
// dialog stays open with the rows as typed.
void GradingScaleForm::OKCommand_Click() {
    auto& st = m_ctx.state;
    QList<grading::Typed> rows;
    // Every row is read, empty ones too, and a cell with no item counts as empty text;
    // grading::Check decides what the empty rows mean.
    for (int r = 0; r < Table->rowCount(); ++r)
        rows << grading::Typed{Table->item(r, 0) ? Table->item(r, 0)->text() : QString(),
                               Table->item(r, 1) ? Table->item(r, 1)->text() : QString()};
    const grading::Checked checked = grading::Check(rows);
    if (!checked.problem.isEmpty()) {
        m_ctx.ui.MsgBox(checked.problem);
        Table->setFocus();
        return;
    }
    try {
        const QList<QVariantList> name = st.CurrentDB.Select("SELECT ClassName FROM Classes WHERE ClassID = ?", {st.CurrentClassID});
        //: Undo step: %1 is the class's name
        const history::StepGuard step(st.History, tr("Change the Grading Scale of %1")
                                                      .arg(name.isEmpty() ? QString() : name[0].value(0).toString()));
        // The class's scale and, if DefaultBox is ticked, the default are written in the same
        // engine::InTransaction call, under the history step opened just above.
        engine::InTransaction(st.CurrentDB, [&] {
            grading::SetForClass(st.CurrentDB, st.CurrentClassID, checked.scale);
            if (DefaultBox->isChecked()) grading::SetDefault(st.CurrentDB, checked.scale);
        });
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox(tr("The grading scale was not stored: %1").arg(e.description()));
        return;
    }
    // Set only after a successful store, because the grade sheet's Letter column shows grades from
    // this scale.
    st.NeedRefresh = true;
    CloseBox();
}
