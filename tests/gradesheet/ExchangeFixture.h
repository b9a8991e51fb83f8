#pragma once

// A data file of two classes for the grade sheet's exchange with spreadsheets, opened through the
// menus as the teacher does.

#include "gradesheet/GradeForm.h"
#include "imports/ImportStudentsForm.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/User.h"

#include <functional>

using namespace fixtures;

// Biology: Ann Lee (S1), Bob Ray (S2) and Zoë O'Hara, who has a note; Q1 (10 points, Sep 1) and
// Q2 (20 points, Sep 5). Ann scored 9 and 15.5, Bob 7 on Q1 only. A second class, Chemistry,
// has nobody yet.
class ExchangeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("school.TLR"));
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("school.TLR"));
        bio = addClass(db, "Biology", "Fall");
        chem = addClass(db, "Chemistry", "Fall");
        ann = addStudent(db, "Ann", "Lee", "S1");
        bob = addStudent(db, "Bob", "Ray", "S2");
        zoe = addStudent(db, "Zoë", "O'Hara, Jr.");
        db.Execute(QString("UPDATE Students SET Notes = 'Sits \"front\"' WHERE StudentID = %1").arg(zoe));
        enrol(db, bio, ann, 24.5 / 30, "B");
        enrol(db, bio, bob, 0.7, "C");
        enrol(db, bio, zoe, QVariant(), QVariant());
        const int q1 = addAssignment(db, bio, "Q1", 10, QDate(2026, 9, 1));
        const int q2 = addAssignment(db, bio, "Q2, part 1", 20, QDate(2026, 9, 5));
        addScore(db, ann, q1, 9);
        addScore(db, ann, q2, 15.5);
        addScore(db, bob, q1, 7);
        db.Close();
        mdi = &ctx->forms.get<MDITallyroll>();
        user::activate(mdi);
    }

    void openClass(const QString& file, int classId) {
        ctx->state.CurrentClassID = classId;
        ui.answerFile(path(file));
        ui.onModal([](Form&) { user::keys("Return"); });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Open"}));
        ASSERT_TRUE(user::waitUntilIdle());
        ASSERT_TRUE(ctx->forms.find<GradeForm>());
    }
    void exportTo(const QString& csv) {
        ui.answerSaveFile(path(csv));
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to CSV..."}));
        user::waitUntilIdle();
    }
    // Students > Import, the file chosen; the preview is looked at, then answered with the keys.
    void importFrom(const QString& csv, const QString& keys, std::function<void(ImportStudentsForm&)> look = {}) {
        ui.answerFile(path(csv));
        ui.onModal([=](Form& f) {
            if (look) look(dynamic_cast<ImportStudentsForm&>(f));
            user::keys(keys);
        });
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
        user::waitUntilIdle();
    }
    QString roster(int classId) {
        return scalar(ctx->state.CurrentDB,
                      QString("SELECT group_concat(LastName || '/' || FirstName || '/' || IFNULL(ID, ''), ' ') FROM "
                              "(SELECT * FROM Students JOIN StudentClass USING (StudentID) WHERE ClassID = %1 "
                              "ORDER BY LastName)").arg(classId))
            .toString();
    }
    int count(const QString& sql) { return scalar(ctx->state.CurrentDB, sql).toInt(); }

    MDITallyroll* mdi = nullptr;
    int bio = 0, chem = 0, ann = 0, bob = 0, zoe = 0;
};
