#pragma once

#include "gradesheet/GradeForm.h"
#include "platform/ui/GridControl.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace fixtures;

// A class of three students and three assignments:
//   Q1 (50 points, Sep 1), Q2 (100 points, Sep 5), Q3 (10 points, Sep 10)
//   Abel, Zed: 45, 90, -     Lee, Ann: 40, -, 10     Ray, Bob: no scores
class GradeSheetTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("g.TLR"));
        // Written as another program would: the averages were never computed.
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("g.TLR"));
        bio = addClass(db, "Biology", "Fall", 0);
        ann = addStudent(db, "Ann", "Lee");
        bob = addStudent(db, "Bob", "Ray");
        zed = addStudent(db, "Zed", "Abel");
        for (int s : {ann, bob, zed}) enrol(db, bio, s, QVariant(), QVariant());
        q2 = addAssignment(db, bio, "Q2", 100, QDate(2026, 9, 5));
        q1 = addAssignment(db, bio, "Q1", 50, QDate(2026, 9, 1));
        q3 = addAssignment(db, bio, "Q3", 10, QDate(2026, 9, 10));
        addScore(db, zed, q1, 45);
        addScore(db, zed, q2, 90);
        addScore(db, ann, q1, 40);
        addScore(db, ann, q3, 10);
        db.Close();
        openDataFile(ctx->state, ui, path("g.TLR"));
        ctx->state.CurrentClassID = bio;
    }

    GradeForm& open() {
        mdi = &ctx->forms.get<MDITallyroll>();
        mdi->show();
        auto& form = ctx->forms.get<GradeForm>();
        mdi->ShowChild(form);
        return form;
    }

    // Clicks a cell as the teacher does and lets the editor take the keyboard.
    void select(GradeForm& f, int row, int col) {
        QTableView* t = f.GradeGrid->table();
        const QModelIndex index = t->model()->index(row - 1, col);
        t->scrollTo(index);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(index).center());
        f.GradeTextTimer_Timer();
    }

    // Types into the editor one key at a time and lets the average follow.
    void type(GradeForm& f, const QString& keys) {
        for (QChar c : keys) {
            QTest::keyClick(f.GradeText, c.toLatin1());
            if (f.CalculateTimer->isActive()) f.CalculateTimer_Timer();
        }
    }

    QVariant score(int student, int assignment) {
        return scalar(ctx->state.CurrentDB,
                      QString("SELECT Score FROM Scores WHERE StudentID = %1 AND AssignmentID = %2").arg(student).arg(assignment));
    }
    QVariant average(int student) {
        return scalar(ctx->state.CurrentDB,
                      QString("SELECT Average FROM StudentClass WHERE StudentID = %1 AND ClassID = %2").arg(student).arg(bio));
    }
    QStringList row(GradeForm& f, int r) {
        QStringList out;
        for (int c = 0; c < f.GradeGrid->Cols(); ++c) out << f.GradeGrid->TextMatrix(r, c);
        return out;
    }
    void leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }

    MDITallyroll* mdi = nullptr;
    int bio = 0, ann = 0, bob = 0, zed = 0, q1 = 0, q2 = 0, q3 = 0;
};
