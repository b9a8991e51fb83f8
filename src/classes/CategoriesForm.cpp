/*
 * A dialog for the current class's grading categories. It shows a table of the categories with one
 * more row, Other, for the assignments in no category; edit boxes filled from the chosen row; and
 * a table of the class's assignments with the category each is in. fill reloads everything from
 * the database and chooses a category by id, and fillAssignments reloads the lower table. Every
 * change goes through store as one undo step and one transaction, and the dialog is refilled
 * afterwards. m_categories and m_assignments hold the ids behind the rows of the two tables, so a
 * row number maps to an id only until the next fill.
 */
#include "CategoriesForm.h"

#include "data/Backups.h"
#include "data/History.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Tables.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QHash>
#include <numeric>

using categories::Rule;
using categories::Sum;

namespace {

// The rules and the ways of adding up, in the order of their values; translated where shown.
const char* const kRules[] = {
    //: Category rule: every score of the category counts
    QT_TRANSLATE_NOOP("CategoriesForm", "None"),
    //: Category rule: leave the lowest scores out of the category's result
    QT_TRANSLATE_NOOP("CategoriesForm", "Drop lowest"),
    //: Category rule: only the highest scores count in the category's result
    QT_TRANSLATE_NOOP("CategoriesForm", "Keep highest"),
};
// kSums is indexed like SumList: 0 is ByPoints and 1 is EachEqual, the mapping that fill,
// rowChosen and fromBoxes apply by hand. kRules is indexed by the Rule value itself, because
// RuleList's index is cast to and from Rule.
const char* const kSums[] = {
    //: How a category adds up: the points of its scores are added, then divided by the maximum points
    QT_TRANSLATE_NOOP("CategoriesForm", "By points"),
    //: How a category adds up: the average of its scores' percentages
    QT_TRANSLATE_NOOP("CategoriesForm", "Each assignment equal"),
};

// Translates each entry in the CategoriesForm context, the one QT_TRANSLATE_NOOP marked it under;
// N is deduced from the array, so adding an entry to a table adds it to its list.
template <std::size_t N>
QStringList translated(const char* const (&texts)[N]) {
    QStringList out;
    for (const char* text : texts) out << QCoreApplication::translate("CategoriesForm", text);
    return out;
}

// Text for the Rule column, with the count put into the rule's name: DropLowest with count 2 reads
// "Drop lowest 2". Rule None, and any value other than the two rules with counts, shows as
// kRules[0], "None".
QString ruleText(const categories::Category& c) {
    //: %1 is how many scores are left out
    if (c.rule == Rule::DropLowest) return QCoreApplication::translate("CategoriesForm", "Drop lowest %1").arg(c.count);
    //: %1 is how many scores count
    if (c.rule == Rule::KeepHighest) return QCoreApplication::translate("CategoriesForm", "Keep highest %1").arg(c.count);
    return QCoreApplication::translate("CategoriesForm", kRules[0]);
}

// Weights are shown with the runtime's single-precision formatting, both in the table and in
// WeightBox, where fromBoxes and ChangeCommand_Click read them back with ParseNumber.
QString number(double value) { return runtime::FormatSingle(value); }

}  // namespace

// Builds the widgets and lays them out top to bottom: caption, categories table, note on the
// weights, edit boxes, buttons, assignments table and the row for putting an assignment in a
// category. It then connects the buttons and both tables' current-cell changes to their handlers.
CategoriesForm::CategoriesForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog) {
    setWindowTitle(tr("Categories"));
    Caption = new QLabel;
    Caption->setObjectName("Caption");
    Caption->setWordWrap(true);
    Table = RowList({tr("Category"),
                     //: Column heading: the category's weight in the class's average
                     tr("Weight"),
                     //: Column heading: the category's weight as a percentage of all the weights
                     tr("Share"),
                     //: Column heading: the category's rule (none, drop lowest, keep highest)
                     tr("Rule"),
                     //: Column heading: how the category adds up its assignments (by points, each equal)
                     tr("Adds up")},
                    tr("Categories"));
    // Column 4, Adds up, takes the spare width of the categories table.
    Table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    SharesNote = new QLabel;
    SharesNote->setObjectName("SharesNote");
    SharesNote->setWordWrap(true);

    NameLabel = new QLabel(tr("&Name:"));
    NameBox = new QLineEdit;
    NameBox->setObjectName("NameBox");
    // The box stops accepting characters once the name reaches categories::kNameSize.
    NameBox->setMaxLength(categories::kNameSize);
    //: The category's weight in the class's average
    WeightLabel = new QLabel(tr("&Weight:"));
    WeightBox = new QLineEdit;
    WeightBox->setObjectName("WeightBox");
    RuleLabel = new QLabel(tr("&Rule:"));
    RuleList = new QComboBox;
    RuleList->setObjectName("RuleList");
    RuleList->addItems(translated(kRules));
    CountBox = new QSpinBox;
    CountBox->setObjectName("CountBox");
    // The count runs from 1 to 99. fromBoxes reads it only for DropLowest and KeepHighest, and
    // stores 0 for rule None.
    CountBox->setRange(1, 99);
    //: The box for how many scores the rule drops or keeps
    CountBox->setAccessibleName(tr("How many scores"));
    //: How the category adds up its assignments
    SumLabel = new QLabel(tr("Adds &up:"));
    SumList = new QComboBox;
    SumList->setObjectName("SumList");
    SumList->addItems(translated(kSums));
    // Each label's & shortcut moves the focus to its box. CountBox has no label, so it is given an
    // accessible name instead.
    for (auto [label, box] : {std::pair<QLabel*, QWidget*>{NameLabel, NameBox}, {WeightLabel, WeightBox},
                              {RuleLabel, RuleList}, {SumLabel, SumList}})
        label->setBuddy(box);

    AddCommand = new QPushButton(tr("&Add"));
    AddCommand->setObjectName("AddCommand");
    ChangeCommand = new QPushButton(tr("&Change"));
    ChangeCommand->setObjectName("ChangeCommand");
    DeleteCommand = new QPushButton(tr("&Delete"));
    DeleteCommand->setObjectName("DeleteCommand");
    UpCommand = new QPushButton(tr("Move U&p"));
    UpCommand->setObjectName("UpCommand");
    DownCommand = new QPushButton(tr("Move D&own"));
    DownCommand->setObjectName("DownCommand");
    CloseCommand = new QPushButton(tr("Close"));
    CloseCommand->setObjectName("CloseCommand");

    AssignmentTable = RowList({tr("Assignment"), tr("Date"), tr("Category"),
                               //: Column heading: the assignment's score is never left out by a category's rule
                               tr("Never drop")},
                              tr("Assignments"));
    AssignmentTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    PutLabel = new QLabel(tr("Put the assignment &in:"));
    PutList = new QComboBox;
    PutList->setObjectName("PutList");
    PutLabel->setBuddy(PutList);
    //: The assignment's score is never left out by its category's rule
    NeverDropBox = new QCheckBox(tr("Ne&ver drop"));
    NeverDropBox->setObjectName("NeverDropBox");
    PutCommand = new QPushButton(tr("&Store"));
    PutCommand->setObjectName("PutCommand");

    auto* boxes = new QGridLayout;
    boxes->addWidget(NameLabel, 0, 0);
    boxes->addWidget(NameBox, 0, 1, 1, 2);
    boxes->addWidget(WeightLabel, 0, 3);
    boxes->addWidget(WeightBox, 0, 4);
    boxes->addWidget(RuleLabel, 1, 0);
    boxes->addWidget(RuleList, 1, 1);
    boxes->addWidget(CountBox, 1, 2);
    boxes->addWidget(SumLabel, 1, 3);
    boxes->addWidget(SumList, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddCommand, ChangeCommand, DeleteCommand, UpCommand, DownCommand}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(CloseCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addWidget(Table, 1);
    layout->addWidget(SharesNote);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    layout->addWidget(AssignmentTable, 1);
    auto* put = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{PutLabel, PutList, NeverDropBox, PutCommand}) put->addWidget(w);
    put->addStretch();
    layout->addLayout(put);
    setMinimumSize(720, 600);

    connect(AddCommand, &QPushButton::clicked, this, &CategoriesForm::AddCommand_Click);
    connect(ChangeCommand, &QPushButton::clicked, this, &CategoriesForm::ChangeCommand_Click);
    connect(DeleteCommand, &QPushButton::clicked, this, &CategoriesForm::DeleteCommand_Click);
    connect(UpCommand, &QPushButton::clicked, this, &CategoriesForm::UpCommand_Click);
    connect(DownCommand, &QPushButton::clicked, this, &CategoriesForm::DownCommand_Click);
    connect(CloseCommand, &QPushButton::clicked, this, &CategoriesForm::CloseBox);
    // Moving the current cell in either table reloads the edit boxes, or the put row, for the new
    // row.
    connect(Table, &QTableWidget::currentCellChanged, this, &CategoriesForm::rowChosen);
    connect(AssignmentTable, &QTableWidget::currentCellChanged, this, &CategoriesForm::assignmentChosen);
    connect(PutCommand, &QPushButton::clicked, this, &CategoriesForm::PutCommand_Click);
    // Index 0 is rule None, which uses no count, so the count box is disabled for it; rowChosen
    // does the same when it loads a row.
    connect(RuleList, &QComboBox::currentIndexChanged, this, [this](int rule) { CountBox->setEnabled(rule != 0); });
}

// Captions the dialog with the class's name, or with a general sentence when the class has no row
// or an empty name. fill(0) then chooses the first row, because chosen starts at 0 and only a
// matching id or a negative one moves it.
void CategoriesForm::showClass() {
    const auto& st = m_ctx.state;
    const QList<QVariantList> name = st.CurrentDB.Select("SELECT ClassName, Term FROM Classes WHERE ClassID = ?", {st.CurrentClassID});
    const QString cls = name.isEmpty() ? QString() : name[0].value(0).toString();
    const QString how = cls.isEmpty() ? tr("How the class adds up: each category's result counts by its weight.")
                                      : tr("How %1 adds up: each category's result counts by its weight.").arg(cls);
    //: Other = the assignments in no category, which count together as one more category
    Caption->setText(how + ' ' + tr("Put each assignment in a category below (or in the grade sheet's assignment panel); "
                                    "those in none count in Other."));
    fill(0);
    Table->setFocus();
}

// Other is the extra row after the categories, at index m_categories.size(): with three categories
// it is row 3. No current row (-1) never counts as Other.
bool CategoriesForm::otherChosen() const { return Table->currentRow() == m_categories.size(); }

// Reloads the categories and Other's weight, then rebuilds the categories table, the note, PutList
// and the assignments table. choose is the id of the category to make current; a negative value
// chooses Other, and an id that matches no category leaves row 0.
void CategoriesForm::fill(std::int32_t choose) {
    const auto& st = m_ctx.state;
    m_categories = categories::OfClass(st.CurrentDB, st.CurrentClassID);
    const double other = categories::OtherWeight(st.CurrentDB, st.CurrentClassID);
    // The total starts at Other's weight, so Other takes a share too. With categories weighing 30
    // and 50 and Other 20, the total is 100 and the category of weight 30 shows 30.0 %.
    const double total = std::accumulate(m_categories.cbegin(), m_categories.cend(), other,
                                         [](double t, const categories::Stored& c) { return t + c.rules.weight; });
    const auto share = [&](double weight) {
        // When every weight is 0, the total is 0 and the Share column is left blank rather than
        // divided by zero.
        return total > 0 ? QString("%1 %").arg(QLocale().toString(100 * weight / total, 'f', 1)) : QString();
    };
    // One row more than there are categories, for Other.
    Table->setRowCount(int(m_categories.size()) + 1);
    int chosen = 0;
    for (int r = 0; r < m_categories.size(); ++r) {
        const categories::Stored& c = m_categories[r];
        const QStringList cells{c.name, number(c.rules.weight), share(c.rules.weight), ruleText(c.rules),
                                tr(kSums[c.rules.sum == Sum::EachEqual ? 1 : 0])};
        for (int col = 0; col < cells.size(); ++col) Table->setItem(r, col, new QTableWidgetItem(cells[col]));
        if (c.rules.id == choose) chosen = r;
    }
    const int last = int(m_categories.size());
    //: The row of the assignments in no category, which count together as one more category
    const QStringList otherCells{tr("Other (no category)"), number(other), share(other), tr(kRules[0]), tr(kSums[0])};
    for (int col = 0; col < otherCells.size(); ++col) Table->setItem(last, col, new QTableWidgetItem(otherCells[col]));
    if (choose < 0) chosen = last;
    Table->resizeColumnsToContents();

    // The note tests its cases in order. First, no categories. Next, Other weighs 0 or less, or is
    // not a number, while at least one assignment has no category, or its category row is gone.
    // Next, weights that sum to 100 within 1e-9. Otherwise it gives the total, for example 80, and
    // each weight counts as its share of 80.
    if (m_categories.isEmpty())
        SharesNote->setText(tr("The class has no categories: its average is worked out as always. Add one to grade by "
                               "categories."));
    else if (!(other > 0) && !st.CurrentDB
                                   .Select("SELECT 1 FROM Assignments LEFT JOIN AssignmentCategories USING (AssignmentID) "
                                           "LEFT JOIN Categories USING (CategoryID) WHERE Assignments.ClassID = ? AND "
                                           "Categories.CategoryID IS NULL LIMIT 1",
                                           {st.CurrentClassID})
                                   .isEmpty())
        //: Other = the assignments in no category, which count together as one more category
        SharesNote->setText(tr("Other weighs 0: the assignments in no category do not count. Put them in a category below, "
                               "or give Other a weight."));
    else if (std::abs(total - 100) < 1e-9)
        SharesNote->setText(tr("The weights add up to 100."));
    else
        SharesNote->setText(tr("The weights add up to %1, not 100: each counts as its share of %1 (shown beside it).")
                                .arg(number(total)));
    // setCurrentCell signals only when the cell actually changes, which a refill onto the same row
    // does not do, so rowChosen is also called directly to reload the boxes.
    Table->setCurrentCell(chosen, 0);
    rowChosen();
    PutList->clear();
    // Data 0 stands for Other, and PutCommand_Click passes that 0 to categories::Assign; the other
    // entries carry category ids, which assignmentChosen finds with findData.
    PutList->addItem(tr("Other (no category)"), 0);
    for (const categories::Stored& c : std::as_const(m_categories)) PutList->addItem(c.name, c.rules.id);
    // Keeps the assignment row chosen before the refill; no current row (-1) becomes the first
    // row.
    fillAssignments(std::max(0, AssignmentTable->currentRow()));
}

// Lists the class's assignments by date, then by id, with each one's category name, and records
// their ids in m_assignments in the same order. row is clamped to the last row. With no
// assignments nothing is current, and assignmentChosen disables the put row.
void CategoriesForm::fillAssignments(int row) {
    const auto& st = m_ctx.state;
    m_assignments.clear();
    QHash<std::int32_t, QString> names;
    for (const categories::Stored& c : std::as_const(m_categories)) names.insert(c.rules.id, c.name);
    const QList<QVariantList> rows = st.CurrentDB.Select(
        "SELECT Assignments.AssignmentID, Description, Date, CategoryID, NeverDrop FROM Assignments LEFT JOIN "
        "AssignmentCategories USING (AssignmentID) WHERE ClassID = ? ORDER BY Date, Assignments.AssignmentID",
        {st.CurrentClassID});
    AssignmentTable->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        m_assignments << rows[r][0].toInt();
        // A stored date that does not convert gives a null variant and an empty Date cell.
        const QVariant date = runtime::DateFromStorage(rows[r][2].toString());
        const QStringList cells{rows[r][1].toString(), date.isNull() ? QString() : runtime::FormatShortDate(date.toDate()),
                                //: The category of an assignment in none: the assignments in no category count together
                                names.value(rows[r][3].toInt(), tr("Other")), rows[r][4].toInt() ? tr("Never drop") : QString()};
        for (int col = 0; col < cells.size(); ++col) AssignmentTable->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    AssignmentTable->resizeColumnsToContents();
    if (!rows.isEmpty()) AssignmentTable->setCurrentCell(std::min(row, int(rows.size()) - 1), 0);
    // Called directly for the same reason as rowChosen in fill: the current row may not have
    // changed.
    assignmentChosen();
}

// Fills the put row from the stored category of the chosen assignment. A category id that PutList
// lacks (findData gives -1) falls back to Other at index 0.
void CategoriesForm::assignmentChosen() {
    const int row = AssignmentTable->currentRow();
    const bool chosen = row >= 0 && row < m_assignments.size();
    for (QWidget* w : QList<QWidget*>{PutList, NeverDropBox, PutCommand}) w->setEnabled(chosen);
    if (!chosen) return;
    const categories::Assigned a = categories::AssignmentCategory(m_ctx.state.CurrentDB, m_assignments[row]);
    const int at = PutList->findData(a.categoryId);
    PutList->setCurrentIndex(at < 0 ? 0 : at);
    NeverDropBox->setChecked(a.neverDrop);
}

void CategoriesForm::PutCommand_Click() {
    const int row = AssignmentTable->currentRow();
    if (row < 0 || row >= m_assignments.size()) return;
    const std::int32_t category = PutList->currentData().toInt();
    const bool neverDrop = NeverDropBox->isChecked();
    const QString name = AssignmentTable->item(row, 0)->text();
    //: Undo step: %1 is the assignment put in another category
    const QString step = tr("Change Category of %1").arg(name);
    if (store(step, [&] { categories::Assign(m_ctx.state.CurrentDB, m_assignments[row], category, neverDrop); })) {
        // The chosen category row is kept across the refill by its id; when the Other row is
        // chosen, -1 is passed on, which fill reads as choosing Other again.
        const std::int32_t chosen = Table->currentRow() < m_categories.size() ? m_categories.value(Table->currentRow()).rules.id : -1;
        fill(chosen);
        AssignmentTable->setCurrentCell(row, 0);
        AssignmentTable->setFocus();
    }
}

// Enables the commands for the current row. Delete and the moves need a category: Up is disabled
// on the first category, and Down on the last one, since Other below it never moves. Change also
// works on Other. The edit boxes are then loaded from the row.
void CategoriesForm::rowChosen() {
    const int row = Table->currentRow();
    const bool other = otherChosen();
    const bool category = row >= 0 && row < m_categories.size();
    DeleteCommand->setEnabled(category);
    UpCommand->setEnabled(category && row > 0);
    DownCommand->setEnabled(category && row + 1 < m_categories.size());
    ChangeCommand->setEnabled(category || other);
    if (other) {
        // The boxes are free for a new category; Change gives Other the weight typed.
        NameBox->clear();
        WeightBox->setText(number(categories::OtherWeight(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID)));
        RuleList->setCurrentIndex(0);
        SumList->setCurrentIndex(0);
        CountBox->setEnabled(false);
        return;
    }
    if (!category) return;
    const categories::Stored& c = m_categories[row];
    NameBox->setText(c.name);
    WeightBox->setText(number(c.rules.weight));
    RuleList->setCurrentIndex(int(c.rules.rule));
    // The box's range starts at 1, while a category with rule None stores count 0.
    CountBox->setValue(std::max(1, c.rules.count));
    CountBox->setEnabled(c.rules.rule != Rule::None);
    SumList->setCurrentIndex(c.rules.sum == Sum::EachEqual ? 1 : 0);
}

// Reads the boxes into a category with no id set. A weight that does not parse is passed on as -1.
// When categories::Problem returns a text, the text is shown, the focus moves to the box at fault,
// and nothing is returned.
std::optional<categories::Stored> CategoriesForm::fromBoxes() {
    categories::Stored c;
    c.name = runtime::Trim(NameBox->text());
    const auto weight = runtime::ParseNumber(WeightBox->text());
    c.rules.weight = weight.value_or(-1);
    c.rules.rule = Rule(RuleList->currentIndex());
    // A count is kept only for a rule that uses one; rule None stores 0.
    c.rules.count = c.rules.rule == Rule::None ? 0 : CountBox->value();
    c.rules.sum = SumList->currentIndex() == 1 ? Sum::EachEqual : Sum::ByPoints;
    const QString problem = categories::Problem(c.name, c.rules.weight, c.rules.rule, c.rules.count);
    if (!problem.isEmpty()) {
        m_ctx.ui.MsgBox(problem);
        // A name that is right leaves the weight as what is wrong (the count box cannot go below 1).
        (categories::Problem(c.name, 0, Rule::None, 0).isEmpty() ? WeightBox : NameBox)->setFocus();
        return std::nullopt;
    }
    return c;
}

// Runs change inside one undo step called what and one transaction. On a database error it shows
// the error, refills the dialog from what the database now holds, and returns false. On success it
// sets NeedRefresh and leaves refilling to the caller, which knows which row to choose.
bool CategoriesForm::store(const QString& what, const std::function<void()>& change) {
    auto& st = m_ctx.state;
    try {
        const history::StepGuard step(st.History, what);
        engine::InTransaction(st.CurrentDB, change);
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox(tr("The categories were not changed: %1").arg(e.description()));
        fill(0);
        return false;
    }
    st.NeedRefresh = true;
    return true;
}

// added is set inside the change, so fill can choose the new category by the id that
// categories::Add returned.
void CategoriesForm::AddCommand_Click() {
    auto c = fromBoxes();
    if (!c) return;
    std::int32_t added = 0;
    //: Undo step: %1 is the category's name
    if (store(tr("Add Category %1").arg(c->name),
              [&] { added = categories::Add(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID, *c); }))
        fill(added);
}

void CategoriesForm::ChangeCommand_Click() {
    const int row = Table->currentRow();
    // Other has no name or rule of its own, so only its weight is checked, under the fixed name
    // "Other" with rule None and count 0. The weight is stored with SetOtherWeight, and fill(-1)
    // chooses Other again.
    if (otherChosen()) {
        const auto weight = runtime::ParseNumber(WeightBox->text());
        if (const QString problem = categories::Problem("Other", weight.value_or(-1), Rule::None, 0); !problem.isEmpty()) {
            m_ctx.ui.MsgBox(problem);
            WeightBox->setFocus();
            return;
        }
        if (store(tr("Change Category %1").arg(tr("Other")),
                  [&] { categories::SetOtherWeight(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID, *weight); }))
            fill(-1);
        return;
    }
    if (row < 0 || row >= m_categories.size()) return;
    auto c = fromBoxes();
    if (!c) return;
    // The id comes from the chosen row, because fromBoxes leaves it unset.
    c->rules.id = m_categories[row].rules.id;
    //: Undo step: %1 is the category's name
    if (store(tr("Change Category %1").arg(c->name), [&] { categories::Change(m_ctx.state.CurrentDB, *c); })) fill(c->rules.id);
}

// Counts the category's assignments so the question can say they will count in Other. On Yes, a
// backup copy is made first, then the category is removed in its own undo step, and the first row
// is chosen.
void CategoriesForm::DeleteCommand_Click() {
    const int row = Table->currentRow();
    if (row < 0 || row >= m_categories.size()) return;
    const categories::Stored c = m_categories[row];
    auto& st = m_ctx.state;
    const int assignments =
        st.CurrentDB.Select("SELECT count(*) FROM AssignmentCategories WHERE CategoryID = ?", {c.rules.id})[0][0].toInt();
    //: %1 is the category's name, %n how many assignments it has; Other = the assignments in no category
    const QString question = (assignments == 0 ? tr("Delete the category %1?")
                                               : tr("Delete the category %1? Its %n assignments will count in Other.", nullptr, assignments))
                                 .arg(c.name);
    if (m_ctx.ui.MsgBox(question, Ui::Buttons::YesNo) != Ui::Answer::Yes) return;
    //: Why a backup copy was made, noted beside it and listed as "before deleting category Quizzes"
    st.Backups.Copy(st.CurrentDB, st.FileName, backups::Reason::BeforeChange, tr("deleting category %1").arg(c.name));
    //: Undo step: %1 is the category's name
    if (store(tr("Delete Category %1").arg(c.name), [&] { categories::Remove(st.CurrentDB, c.rules.id); })) fill(0);
}

void CategoriesForm::UpCommand_Click() { move(-1); }
void CategoriesForm::DownCommand_Click() { move(+1); }

// Swaps the current category with its neighbour in the list of ids (by -1 for up, +1 for down) and
// stores the whole new order. A move past either end, or onto Other, does nothing. For example,
// ids [4, 7, 9] with row 1 moved up become [7, 4, 9], and fill(order[0]) chooses 7, so the moved
// category stays selected.
void CategoriesForm::move(int by) {
    const int row = Table->currentRow(), to = row + by;
    if (row < 0 || row >= m_categories.size() || to < 0 || to >= m_categories.size()) return;
    QList<std::int32_t> order;
    for (const categories::Stored& c : std::as_const(m_categories)) order << c.rules.id;
    order.swapItemsAt(row, to);
    //: Undo step: %1 is the category's name
    if (store(tr("Move Category %1").arg(m_categories[row].name), [&] { categories::Reorder(m_ctx.state.CurrentDB, order); }))
        fill(order[to]);
}
