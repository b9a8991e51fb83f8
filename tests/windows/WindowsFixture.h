/*
 * A GoogleTest fixture that, before each test, creates and opens w.TLR in the test folder and
 * fills it with a small grade book. It then shows the grade sheet for Biology in the main window.
 * EveryWindow and ForEveryWindow are friends so they can read the stored ids and the main window
 * pointer, which the form registry owns. count runs a scalar SQL query on the open database and
 * returns the result as an int.
 */
#pragma once

#include "gradesheet/GradeForm.h"
#include "shell/MDITallyroll.h"
#include "support/Fixtures.h"
#include "support/User.h"
#include "WindowCatalogue.h"

using namespace fixtures;

// A data file with two classes, three students and two assignments, open in the main window with
// the grade sheet showing Biology: every window of the program has something to show.
class WindowsTest : public AppTest {
    friend QList<CatalogueWindow> EveryWindow(WindowsTest&, const report::PrintableReport&);
    friend void ForEveryWindow(WindowsTest&, const report::PrintableReport&,
                               const std::function<void(const CatalogueWindow&, QWidget*)>&);

protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("w.TLR"));
        openDataFile(ctx->state, ui, path("w.TLR"));
        auto& db = ctx->state.CurrentDB;
        bio = addClass(db, "Biology", "Fall", 0);
        chem = addClass(db, "Chemistry", "Spring", 0);
        ann = addStudent(db, "Ann", "Lee");
        bob = addStudent(db, "Bob", "Ray");
        zed = addStudent(db, "Zed", "Abel");
        for (int s : {ann, bob, zed}) enrol(db, bio, s, 0.5, "B");
        enrol(db, chem, ann, 0.7, "A");
        quiz = addAssignment(db, bio, "Presentation of the project", 100, QDate(2026, 9, 1));
        lab = addAssignment(db, chem, "Lab", 20, QDate(2026, 9, 2));
        addScore(db, ann, quiz, 100);
        addScore(db, bob, quiz, 72.5);
        addScore(db, ann, lab, 18);
        // Set before the grade form is shown, so the sheet opens on Biology.
        ctx->state.CurrentClassID = bio;
        mdi = &ctx->forms.get<MDITallyroll>();
        user::activate(mdi);
        mdi->ShowChild(ctx->forms.get<GradeForm>());
        user::waitUntilIdle();
    }

    int count(const QString& sql) { return scalar(ctx->state.CurrentDB, sql).toInt(); }

    MDITallyroll* mdi = nullptr;
    int bio = 0, chem = 0, ann = 0, bob = 0, zed = 0, quiz = 0, lab = 0;
};
