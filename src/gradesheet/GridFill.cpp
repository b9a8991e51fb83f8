/*
 * Fills the grade grid from the data file for the current class and lays out the two information
 * panels, the notice bars and the grid in the window. UpdateForm is the entry point: it seeks the
 * current class. With no class it hides the grid and both panels. With a class it fills the class
 * panel, the assignment panel and the grid, then shows the grid. FillGradeGrid opens its
 * recordsets through QueryRS, resizes the grid, writes names, headings, grades, averages, scores,
 * marks and comments, and rebuilds the per-class caches kept by grid row and column. Filling and
 * Updating are raised around this work so that other handlers can tell a rebuild is under way.
 * PositionGradeGrid does not track panel visibility in a flag of its own; it reads it from the
 * Hide menus' captions.
 */
#include "GradeForm.h"
#include "GradeFormShared.h"

#include "data/Categories.h"
#include "data/DataFile.h"
#include "data/Schema.h"
#include "data/StaleGrades.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QHash>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

using namespace gradesheet;

using engine::DbError;


// Filling the grid from the file, and laying out the panels and the grid.

void GradeForm::QueryRS() {
    // QueryOK carries the outcome to FillGradeGrid, which stops at once when it is false. A
    // DbError from either open is shown in a message box naming the query rather than passed up.
    auto& st = m_ctx.state;
    try {
        const QString id = QString::number(st.CurrentClassID);
        st.RosterRS = st.CurrentDB.OpenDynaset(
            "SELECT Students.StudentID, StudentClass.ClassID FROM Students INNER JOIN StudentClass ON Students.StudentID = "
            "StudentClass.StudentID",
            "ClassID = " + id);
        // The assignments come ordered by date, and FillGradeGrid walks this recordset to lay out
        // its columns, so the dates run left to right.
        st.ClassAssignmentsRS = st.CurrentDB.OpenDynaset("SELECT * FROM Assignments WHERE ClassID = " + id + " ORDER BY Date");
        QueryOK = true;
    } catch (const DbError& e) {
        m_ctx.ui.MsgBox("QueryRecordset - " + e.description());
        QueryOK = false;
    }
}

void GradeForm::FillGradeGrid() {
    auto& st = m_ctx.state;
    // Each read that must be reported goes through steps::Report, with the method's name as
    // caption and engine::ErrNoCurrentRecord as its one listed error. Reads whose failure can pass
    // use steps::Ignore instead.
    auto step = [&](auto&& action) {
        return steps::Report(m_ctx.ui, "GradeForm.FillGradeGrid ", action, {engine::ErrNoCurrentRecord});
    };
    // Pending events are handled before Filling is raised. Both the early return and the normal
    // end clear Filling and the busy state again.
    QCoreApplication::processEvents();
    HousekeepingTimer->stop();
    m_ctx.ui.SetBusy(true);
    Filling = true;

    QueryRS();
    if (!QueryOK) {
        Filling = false;
        m_ctx.ui.SetBusy(false);
        return;
    }

    // A class with a grading scale shows the letter each average earns, beside the average.
    m_scale.clear();
    steps::Ignore([&] { m_scale = grading::OfClass(st.CurrentDB, st.CurrentClassID); });
    GradeGrid->setFixedCols(m_scale.isEmpty() ? kLetterCol : kLetterCol + 1);
    const int fixedRows = GradeGrid->FixedRows();
    const int fixedCols = GradeGrid->FixedCols();
    int students = 0;
    int assignments = 0;
    step([&] { students = st.RosterRS.RecordCount(); });
    step([&] { assignments = st.ClassAssignmentsRS.RecordCount(); });
    // A class with no students still gets one empty data row. For example, 20 students under one
    // fixed row give 21 rows.
    const int rows = students > 0 ? students + fixedRows : fixedRows + 1;
    // With F fixed columns and 5 assignments, cols is F+6. Column F holds the typed Grade and
    // columns F+1 to F+5 hold the assignments, which is why assignments always begin at fixedCols
    // + 1.
    const int cols = assignments > 0 ? assignments + fixedCols + 1 : fixedCols + 1;

    // A zero entry means no student, and the later tests StudentIDs.value(row) > 0 rely on it.
    // That covers the fixed rows, the empty row of an empty class and the spare last entry.
    // AssignmentIDs is likewise zero for the fixed and Grade columns.
    StudentIDs = QVector<std::int32_t>(rows + 1, 0);
    // Every cache keyed by grid row and column is emptied here, so nothing from the previous class
    // can land on the new cells.
    m_cellMarks.clear();
    m_comments.clear();
    m_categorised = false;
    m_figuresCol = -1;  // the figures are read again from the new cells
    AssignmentIDs = QVector<std::int32_t>(cols, 0);
    m_maxPoints = QVector<QVariant>(cols);
    // beginFill and endFill bracket all the bulk cell writes below.
    GradeGrid->beginFill();
    GradeGrid->setRows(rows);
    GradeGrid->setCols(cols);
    GradeGrid->Clear();

    for (int c = fixedCols; c < cols; ++c) {
        GradeGrid->setColAlignment(c, GridControl::AlignCenter);
        GradeGrid->setColWidth(c, st.ColumnWidth);
    }
    GradeGrid->setColWidth(0, 1400);
    GradeGrid->setColWidth(1, 800);
    GradeGrid->setFixedAlignment(1, GridControl::AlignCenter);
    //: Column heading: the student's average, a percentage
    GradeGrid->setTextMatrix(0, kAverageCol, tr("Average"));
    //: Column heading: the grade the teacher gives, typed in by hand
    GradeGrid->setTextMatrix(0, fixedCols, tr("Grade"));
    if (!m_scale.isEmpty()) {
        GradeGrid->setColWidth(kLetterCol, 700);
        GradeGrid->setFixedAlignment(kLetterCol, GridControl::AlignCenter);
        //: Column heading: the letter grade the class's grading scale gives the average
        GradeGrid->setTextMatrix(0, kLetterCol, tr("Letter"));
    }

    // rowOf and colOf map file IDs to grid positions, so each single-pass read below places its
    // record by lookup. An ID not on the grid gives -1 and is skipped.
    QHash<std::int32_t, int> rowOf;
    QHash<std::int32_t, int> colOf;
    if (students > 0) {
        struct Entry {
            QString last, first;
            std::int32_t id;
            QCollatorSortKey lastKey, firstKey;
        };
        QList<Entry> roster;
        // Names in the order a person looks for them ("Çelik" with the Cs), not in byte order.
        const QCollator collator = runtime::NameCollator();
        // A name past its field's size (from another tool) is read no further than is shown.
        const auto shownName = [&](int id, const QString& field) {
            return schema::Shown(st.CurrentDB.TextStart("Students", field, "StudentID", id, schema::TextSize("Students", field) + 1), "Students", field);
        };
        step([&] {
            st.RosterRS.MoveFirst();
            while (!st.RosterRS.AtEOF()) {
                const int id = st.RosterRS.field("StudentID").toInt();
                const QString last = shownName(id, "LastName"), first = shownName(id, "FirstName");
                roster.append({last, first, id, collator.sortKey(last), collator.sortKey(first)});
                st.RosterRS.MoveNext();
            }
        });
        // The sort is by collated last name, then first name. The sort is stable, so students with
        // identical names keep the recordset's order.
        std::stable_sort(roster.begin(), roster.end(), [](const Entry& a, const Entry& b) {
            const int byLast = a.lastKey.compare(b.lastKey);
            return byLast != 0 ? byLast < 0 : a.firstKey.compare(b.firstKey) < 0;
        });
        // The bound on rows keeps the walk inside the grid when the recordset yields more students
        // than RecordCount reported.
        for (int i = 0; i < roster.size() && fixedRows + i < rows; ++i) {
            GradeGrid->setTextMatrix(fixedRows + i, 0, roster[i].last + ", " + roster[i].first);
            StudentIDs[fixedRows + i] = roster[i].id;
            rowOf.insert(roster[i].id, fixedRows + i);
        }
    }
    if (assignments > 0) {
        step([&] {
            st.ClassAssignmentsRS.MoveFirst();
            // The loop ends at the last column or at the last record, whichever comes first.
            // Columns with no record keep assignment ID 0.
            for (int c = fixedCols + 1; c < cols && !st.ClassAssignmentsRS.AtEOF(); ++c) {
                GradeGrid->setTextMatrix(0, c, schema::Shown(st.ClassAssignmentsRS.field("Description").toString(), "Assignments", "Description"));
                AssignmentIDs[c] = st.ClassAssignmentsRS.field("AssignmentID").toInt();
                // The maximum is kept as a QVariant, so an assignment without one stays null
                // rather than becoming 0.
                m_maxPoints[c] = st.ClassAssignmentsRS.field("MaximumPoints");
                colOf.insert(AssignmentIDs[c], c);
                st.ClassAssignmentsRS.MoveNext();
            }
        });
    }
    // A failed category read leaves m_categorised false, and then showDrops marks nothing.
    steps::Ignore([&] { m_categorised = !categories::OfClass(st.CurrentDB, st.CurrentClassID).isEmpty(); });
    // Under each heading, the short name of the assignment's category.
    if (m_categorised && assignments > 0)
        steps::Ignore([&] {
            const QHash<std::int32_t, QString> names = categories::NamesByAssignment(st.CurrentDB, st.CurrentClassID);
            for (int c = fixedCols + 1; c < cols; ++c)
                if (const QString name = names.value(AssignmentIDs[c]); !name.isEmpty())
                    GradeGrid->setHeadingTag(c, categories::ShortName(name), name);
        });
    // The stale-grade descriptions are cleared even when the class has no students or no
    // assignments to read them for.
    m_staleGrades.clear();
    if (students > 0 && assignments > 0) {
        // The class's enrolments and scores are read in one pass each and put in their cells; the
        // file's size does not enter into it.
        steps::Ignore([&] {
            const auto stale = stalegrades::OfClass(st.CurrentDB, st.CurrentClassID);
            for (auto it = stale.cbegin(); it != stale.cend(); ++it) m_staleGrades.insert(it.key(), stalegrades::Describe(*it));
        });
        step([&] {
            st.CurrentDB.ForEach("SELECT StudentID, Average, Grade FROM StudentClass WHERE ClassID = ?", {st.CurrentClassID},
                                 [&](const engine::Database::Row& e) {
                                     // An enrolment whose student is not on the grid is skipped. A
                                     // null average leaves both the average and letter cells
                                     // empty.
                                     const int r = rowOf.value(e.toInt(0), -1);
                                     if (r < 0) return;
                                     GradeGrid->setTextMatrix(r, fixedCols, schema::Shown(e.toString(2), "StudentClass", "Grade"));
                                     showAverage(r, e.isNull(1) ? std::nullopt : std::optional(e.toDouble(1)));
                                 });
        });
        // Scores repeat (a class has many 8s and 9.5s): each is formatted once.
        QHash<double, QString> shown;
        step([&] {
            st.CurrentDB.ForEach(
                "SELECT Scores.StudentID, Scores.AssignmentID, Scores.Score, Scores.\"Drop\", Scores.\"Late\" FROM Scores "
                "INNER JOIN Assignments ON Scores.AssignmentID = Assignments.AssignmentID WHERE Assignments.ClassID = ?",
                {st.CurrentClassID}, [&](const engine::Database::Row& s) {
                    const int r = rowOf.value(s.toInt(0), -1);
                    const int c = colOf.value(s.toInt(1), -1);
                    if (r < 0 || c < 0) return;
                    // A non-null, non-zero Drop column gives kExcused and a non-null, non-zero
                    // Late column gives kLate; kDropped is set only by showDrops. Flags are
                    // recorded before the null-score test, so an excused cell without points is
                    // still marked.
                    const int flags = (!s.isNull(3) && s.toInt(3) ? kExcused : 0) | (!s.isNull(4) && s.toInt(4) ? kLate : 0);
                    if (flags) m_cellMarks.insert({r, c}, flags);
                    if (s.isNull(2)) return;
                    const double score = s.toDouble(2);
                    auto it = shown.find(score);
                    // Each distinct score is formatted once and reused from the hash. For example,
                    // thirty 8s cost one FormatSingle call.
                    if (it == shown.end()) it = shown.insert(score, runtime::FormatSingle(score));
                    GradeGrid->setTextMatrix(r, c, it.value());
                    // A score below 0 or above the column's maximum gets a note. For example, 10.5
                    // against a maximum of 10 gets one. A null maximum reads as 0, so any positive
                    // score against it gets a note.
                    if (score < 0 || score > m_maxPoints[c].toDouble()) GradeGrid->setCellNote(r, c, scoreNote(score, c));
                });
        });
        // The comments, on cells with or without points.
        steps::Ignore([&] {
            const auto classComments = comments::OfClass(st.CurrentDB, st.CurrentClassID);
            for (auto it = classComments.cbegin(); it != classComments.cend(); ++it) {
                // A comment on a student or assignment that is not on the grid is dropped.
                const int r = rowOf.value(it.key().first, -1), c = colOf.value(it.key().second, -1);
                if (r >= 0 && c >= 0) m_comments.insert({r, c}, it.value());
            }
        });
        // Marked cells are painted first, then commented cells that carry no marks, so each cell
        // is painted once.
        for (auto it = m_cellMarks.cbegin(); it != m_cellMarks.cend(); ++it) showCellMarks(it.key().first, it.key().second);
        for (auto it = m_comments.cbegin(); it != m_comments.cend(); ++it)
            if (!m_cellMarks.contains(it.key())) showCellMarks(it.key().first, it.key().second);
        // showDrops runs after the marks are loaded, because it merges kDropped into the flags
        // already there.
        for (int r = fixedRows; r < rows; ++r) showDrops(r);
        markNotStoredCells();
    }
    GradeGrid->endFill();

    // The fill leaves the last cell current, and the assignment panel on its column.
    GradeGrid->setCurrentCell(rows - 1, cols - 1);
    GradeGrid->scrollToTop();
    step([&] {
        st.AssignmentsRS.setIndex("AssignmentID");
        st.AssignmentsRS.Seek("=", AssignmentIDs.value(GradeGrid->Col()));
    });
    FillAssignment();

    GradeText->hide();
    // Filling is cleared before showColumnStatistics, so the figures are read from the new cells.
    // The housekeeping timer stopped at the start runs again only from here.
    Filling = false;
    showColumnStatistics();
    m_ctx.ui.SetBusy(false);
    HousekeepingTimer->start();
}

void GradeForm::PositionGradeGrid() {
    // All layout arithmetic is in twips and converted to pixels at each move. Each panel is
    // centred across the window, clamped at 0 when the window is narrower. For example, a
    // 10000-twip window and an 8715-twip panel give x = 642.
    const int windowWidth = twips::fromPixels(width());
    const int windowHeight = twips::fromPixels(height());
    const int asnWidth = twips::fromPixels(AsnInfoFrame->width());
    const int classWidth = twips::fromPixels(ClassInfoFrame->width());
    const int asnHeight = twips::fromPixels(AsnInfoFrame->height());
    const int classHeight = twips::fromPixels(ClassInfoFrame->height());
    AsnInfoFrame->move(twips::toPixels(std::max(0, (windowWidth - asnWidth) / 2)), AsnInfoFrame->y());
    ClassInfoFrame->move(twips::toPixels(std::max(0, (windowWidth - classWidth) / 2)), ClassInfoFrame->y());

    // A caption reading "Hide …" means its panel is to be shown. UpdateForm and the menus set
    // these captions, so they act as the visibility state.
    const bool classShown = HideClassInfoMenu->text() == tr(kHideClass);
    const bool asnShown = HideAsnInfoMenu->text() == tr(kHideAsn);
    // A panel that appears says at once how the class did on its assignment.
    const bool asnAppears = asnShown && AsnInfoFrame->isHidden();
    int gridTop = 100;
    // Both panels are stacked with 100-twip gaps. For example, a class panel 1035 high puts the
    // assignment panel at 60 + 1035 + 100 = 1195, and one 675 high puts the grid at 1970.
    if (classShown && asnShown) {
        ClassInfoFrame->move(ClassInfoFrame->x(), twips::toPixels(kClassFrameTop));
        ClassInfoFrame->show();
        const int asnTop = kClassFrameTop + classHeight + 100;
        AsnInfoFrame->move(AsnInfoFrame->x(), twips::toPixels(asnTop));
        AsnInfoFrame->show();
        gridTop = asnTop + asnHeight + 100;
    } else if (classShown) {
        ClassInfoFrame->move(ClassInfoFrame->x(), twips::toPixels(kClassFrameTop));
        ClassInfoFrame->show();
        AsnInfoFrame->hide();
        gridTop = kClassFrameTop + classHeight + 100;
    } else if (asnShown) {
        ClassInfoFrame->hide();
        AsnInfoFrame->move(AsnInfoFrame->x(), twips::toPixels(100));
        AsnInfoFrame->show();
        // The assignment panel alone sits at 100, so with a height of 675 the grid starts at 675 +
        // 200 = 875.
        gridTop = asnHeight + 100 + 100;
    } else {
        ClassInfoFrame->hide();
        AsnInfoFrame->hide();
    }
    // What the file did not take is said across the sheet, above the grid.
    for (QFrame* bar : {NotStoredBar, StoreLaterBar}) {
        if (bar->isHidden()) continue;
        const int height = bar->heightForWidth(twips::toPixels(windowWidth - 200));
        bar->setGeometry(twips::toPixels(100), twips::toPixels(gridTop), twips::toPixels(windowWidth - 200),
                         height > 0 ? height : bar->sizeHint().height());
        gridTop += twips::fromPixels(bar->height()) + 60;
    }
    const int gridWidth = windowWidth - 200;
    // 500 twips are left below the grid. A window too small for the stack gives a negative size,
    // which is clamped to 0 at the next line.
    const int gridHeight = windowHeight - gridTop - 500;
    GradeGrid->setGeometry(twips::toPixels(100), twips::toPixels(gridTop), std::max(0, twips::toPixels(gridWidth)),
                           std::max(0, twips::toPixels(gridHeight)));
    // The no-class panel takes the grid's exact place, so the two occupy the same area in turn.
    NoClassPanel->setGeometry(GradeGrid->geometry());
    // showColumnStatistics returns early while the panel is hidden, so the figures are filled here
    // once the panel appears.
    if (asnAppears) showColumnStatistics();
}

// Enables the panel and column-width menus that HideGradeGrid disables, lays the window out, and
// keeps the editor raised above the grid.
void GradeForm::ShowGradeGrid() {
    GradeGrid->show();
    HideAsnInfoMenu->setEnabled(true);
    HideClassInfoMenu->setEnabled(true);
    ColWidthMenu->setEnabled(true);
    PositionGradeGrid();
    GradeGrid->scrollToTop();
    GradeText->raise();
}

void GradeForm::HideGradeGrid() {
    GradeGrid->hide();
    GradeText->hide();
    HideAsnInfoMenu->setEnabled(false);
    HideClassInfoMenu->setEnabled(false);
    ColWidthMenu->setEnabled(false);
}

void GradeForm::UpdateForm() {
    auto& st = m_ctx.state;
    // Updating stays raised while the panels and grid are refilled. A failed class seek leaves
    // found false and takes the no-class path.
    Updating = true;
    bool found = false;
    steps::Ignore([&] {
        st.ClassesRS.setIndex("ClassID");
        st.ClassesRS.Seek("=", st.CurrentClassID);
        found = !st.ClassesRS.NoMatch();
    });
    ChangeClsRstrMenu->setEnabled(found);
    AddAssignmentMenu->setEnabled(found);
    DeleteAssignmentMenu->setEnabled(found);
    NoClassPanel->setVisible(!found);
    // Setting both captions to "Show …" makes PositionGradeGrid hide both panels.
    // m_panelsHiddenWithoutClass records that it was this path that hid them.
    if (!found) {
        UpdateMenus();  // its Select Class button is there only when a class is
        // The keyboard is on the way to go on: choosing a class when there is one, else adding one.
        (SelectClassCommand->isEnabled() ? SelectClassCommand : AddClassCommand)->setFocus();
        HideGradeGrid();
        HideAsnInfoMenu->setText(tr(kShowAsn));
        AsnInfoFrame->hide();
        HideClassInfoMenu->setText(tr(kShowClass));
        ClassInfoFrame->hide();
        PositionGradeGrid();
        m_panelsHiddenWithoutClass = true;
    } else {
        // A new teacher sees the class's and the assignment's boxes once there is a class.
        if (std::exchange(m_panelsHiddenWithoutClass, false) && st.FirstStart) {
            HideClassInfoMenu->setText(tr(kHideClass));
            HideAsnInfoMenu->setText(tr(kHideAsn));
        }
        // The class panel and the assignment panel are filled before the grid. FillGradeGrid then
        // fills the assignment panel again for the column it leaves current.
        FillClassInfo();
        FillAssignment();
        FillGradeGrid();
        ShowGradeGrid();
    }
    Updating = false;
    // The main window's title gets the class name, or an empty string when there is no class.
    m_ctx.forms.get<MDITallyroll>().ShowTitle(found ? ClassNameBox->text() : QString());
}
