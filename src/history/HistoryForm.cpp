/*
 * Shows the recorded changes of the grade book in a table and puts back, on request, the value a
 * chosen change replaced. showFor records the current student and assignment and rebuilds the
 * scope choices in ShowBox. It then calls fill, which reads up to kShown changes for the chosen
 * scope, describes each one with history::Describer, and lists them. Row r of Table always matches
 * m_changes[r], so RestoreCommand_Click can find a change from the current row. A restore goes
 * through history::Restore and refills the list, so the new change shows at the top.
 */
#include "HistoryForm.h"

#include "HistoryText.h"
#include "data/Undo.h"
#include "platform/ui/Tables.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

HistoryForm::HistoryForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog) {
    //: The recorded changes of the grade book
    setWindowTitle(tr("History"));
    Caption = new QLabel;
    Caption->setObjectName("Caption");
    Caption->setWordWrap(true);
    ShowLabel = new QLabel(tr("&Show the changes of:"));
    ShowBox = new QComboBox;
    ShowBox->setObjectName("ShowBox");
    ShowLabel->setBuddy(ShowBox);
    ShowBox->setAccessibleName(tr("Show the changes of"));
    //: Column headings: when a change was made, what it changed, the value before and after it
    Table = RowList({tr("When"), tr("What"), tr("Before"), tr("After")}, tr("Changes, newest first"));
    Table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Widths for what the columns hold (a date and time, a score with its marks), set once:
    // measuring every row as it is filled would cost more than filling it.
    const QFontMetrics metrics(Table->font());
    // Adds a margin of two space widths plus 8 pixels to each measured sample text, so the widest
    // expected value is not clipped.
    const int pad = 2 * metrics.horizontalAdvance(' ') + 8;
    // Uses a sample time with two-digit day, month, hour and minute, in the locale's short format,
    // to size the When column.
    const QString when = QLocale().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59)), QLocale::ShortFormat);
    Table->setColumnWidth(0, metrics.horizontalAdvance(when) + pad);
    // The marks are translated in the HistoryText context so the sample matches the text Describer
    // writes, including its decimal and both marks.
    const QString marked = QString("100.5, %1, %2").arg(QCoreApplication::translate("HistoryText", "excused"),
                                                        QCoreApplication::translate("HistoryText", "late"));
    for (int c : {2, 3}) Table->setColumnWidth(c, metrics.horizontalAdvance(marked) + pad);
    Note = new QLabel;
    Note->setObjectName("Note");
    Note->setWordWrap(true);
    RestoreCommand = new QPushButton(tr("&Restore this value"));
    RestoreCommand->setObjectName("RestoreCommand");
    RestoreCommand->setToolTip(tr("Puts back the value shown under Before: what the chosen change replaced"));
    CloseCommand = new QPushButton(tr("Close"));
    CloseCommand->setObjectName("CloseCommand");
    CloseCommand->setDefault(true);

    auto* show = new QHBoxLayout;
    show->addWidget(ShowLabel);
    show->addWidget(ShowBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RestoreCommand);
    buttons->addStretch();
    buttons->addWidget(CloseCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addLayout(show);
    layout->addWidget(Table, 1);
    layout->addWidget(Note);
    layout->addLayout(buttons);
    setMinimumSize(780, 480);

    connect(ShowBox, &QComboBox::currentIndexChanged, this, &HistoryForm::ShowBox_Change);
    connect(RestoreCommand, &QPushButton::clicked, this, &HistoryForm::RestoreCommand_Click);
    connect(CloseCommand, &QPushButton::clicked, this, &HistoryForm::CloseBox);
    // The current row becomes -1 when the table is emptied, which disables Restore with no extra
    // check.
    connect(Table, &QTableWidget::currentCellChanged, this, [this] { RestoreCommand->setEnabled(Table->currentRow() >= 0); });
}

void HistoryForm::showFor(std::int32_t student, std::int32_t assignment) {
    m_student = student;
    m_assignment = assignment;
    // Resets for each showing, so restored() only reports restores made since the last showFor.
    m_restored = false;
    history::Describer names(m_ctx.state.CurrentDB);
    // Without the blocker, clear, addItem and setCurrentIndex would each fire ShowBox_Change and
    // refill the table several times. The single explicit fill below replaces them.
    const QSignalBlocker quiet(ShowBox);
    ShowBox->clear();
    // Choices run from narrowest to widest, so index 0 is the narrowest scope available. For
    // example, student 5 with assignment 0 offers only Student and File, and Student is chosen.
    if (student > 0 && assignment > 0)
        //: Follows "Show the changes of:"; %1 is the student, %2 the assignment
        ShowBox->addItem(tr("The score of %1 for %2").arg(names.StudentName(student), names.AssignmentName(assignment)),
                         int(history::Scope::Cell));
    if (student > 0) ShowBox->addItem(tr("The student %1").arg(names.StudentName(student)), int(history::Scope::Student));
    if (assignment > 0)
        ShowBox->addItem(tr("The assignment %1").arg(names.AssignmentName(assignment)), int(history::Scope::Assignment));
    ShowBox->addItem(tr("The whole file"), int(history::Scope::File));
    ShowBox->setCurrentIndex(0);
    const QString problem = m_ctx.state.History.Problem();
    //: %1 says why the file keeps no history
    Note->setText(problem.isEmpty() ? QString()
                                    : tr("This file keeps no history (%1): only the changes made since it was "
                                         "opened are listed, and they are forgotten when it is closed. File > "
                                         "Clear History... makes a new, empty history.")
                                          .arg(problem));
    // The note is shown only when the history store reports a problem.
    Note->setVisible(!problem.isEmpty());
    fill();
    Table->setFocus();
}

void HistoryForm::ShowBox_Change() { fill(); }

void HistoryForm::fill() {
    // The scope is read back from the int stored as item data in showFor.
    const auto scope = history::Scope(ShowBox->currentData().toInt());
    // Cleared before the read, so a failed read leaves an empty table rather than the previous
    // scope's rows.
    m_changes.clear();
    try {
        m_changes = history::Changes(m_ctx.state.CurrentDB, scope, m_student, m_assignment, kShown);
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox(tr("The history could not be read: ") + e.description());
    }
    history::Describer names(m_ctx.state.CurrentDB);
    // The row count equals the size of m_changes, which keeps row indices valid as indices into
    // it.
    Table->setRowCount(int(m_changes.size()));
    for (int r = 0; r < m_changes.size(); ++r) {
        const history::Line line = names.Describe(m_changes[r]);
        const QStringList cells{line.when, line.what, line.before, line.after};
        for (int c = 0; c < cells.size(); ++c) Table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // How many are listed, after what they are of.
    const QString count = m_changes.size() >= kShown ? tr("the newest %n changes", nullptr, kShown)
                          : m_changes.isEmpty()     ? tr("no changes recorded")
                                                    : tr("%n changes, newest first", nullptr, int(m_changes.size()));
    //: %1 is what the changes are of, as "The whole file"; %2 how many, as "12 changes, newest first"
    Caption->setText(tr("%1: %2. Choose a change and Restore this value to put back what it replaced.")
                         .arg(ShowBox->currentText(), count));
    // Selects the newest change, so Restore acts on it by default.
    if (!m_changes.isEmpty()) Table->setCurrentCell(0, 0);
    RestoreCommand->setEnabled(!m_changes.isEmpty());
}

void HistoryForm::RestoreCommand_Click() {
    const int row = Table->currentRow();
    // Guards against no selection, or a row left over from before a refill.
    if (row < 0 || row >= m_changes.size()) return;
    // Copied because the fill below replaces m_changes.
    const history::Change change = m_changes[row];
    history::Describer names(m_ctx.state.CurrentDB);
    const history::Line line = names.Describe(change);
    //: A step to undo: %1 is what the change changed, %2 the value put back
    const history::Outcome out = history::Restore(m_ctx.state, change, tr("Restore %1 to %2").arg(line.what, line.before));
    if (!out.done) {
        m_ctx.ui.MsgBox(tr("The value could not be restored: ") + out.problem);
        return;
    }
    // Set before the refill, which lists the restore itself as the newest change.
    m_restored = true;
    fill();
}
