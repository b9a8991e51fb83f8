// Every dialog as the keyboard meets it: Enter presses the default button and Escape does what the
// close box does, from wherever the keyboard is in the window. Keys go through the window system.

#include "WindowsFixture.h"
#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectClassesForm.h"
#include "classes/SelectOneStudentForm.h"
#include "classes/SelectStudentForm.h"
#include "data/Crypt.h"
#include "data/Schema.h"
#include "platform/ui/ListBox.h"
#include "reportengine/Painter.h"
#include "reports/CustomRepForm.h"
#include "support/Pages.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"
#include "shell/AboutForm.h"
#include "shell/ChangePassword.h"
#include "shell/EnterPassword.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

namespace {

class KeysTest : public WindowsTest {};

struct KeyCase {
    const char* what;
    std::function<Form&(Context&)> window;
    QString keys;                   // pressed once the dialog is up, in xdotool's names
    std::function<void()> nested;   // answers a window the keys open (none: no window may open)
    std::function<void()> outcome;
};

// Each case builds its dialog, registers the answer that runs while the dialog is shown modally,
// then shows it; the answer presses the case's keys, and the outcome is checked only after
// showModal has returned.
TEST_F(KeysTest, EnterPressesTheDefaultButtonAndEscapeCancelsInEveryDialog) {
    // Wraps a lambda in the std::function type of KeyCase::window, so that lambdas of different
    // types, some capturing this and some not, fill the same field of the brace-initialised list.
    auto openWith = [](auto make) { return std::function<Form&(Context&)>(make); };
    const QList<KeyCase> cases{
        {"password prompt, Enter", openWith([](Context& c) -> Form& { return c.forms.get<EnterPassword>(); }), "s e c Return", {},
         [this] { EXPECT_EQ(ctx->state.FilePassword, "sec"); }},
        {"password prompt, typing replaces what was there", openWith([](Context& c) -> Form& { return c.forms.get<EnterPassword>(); }),
         "o k Return", {}, [this] { EXPECT_EQ(ctx->state.FilePassword, "ok"); }},
        {"change password, Escape", openWith([](Context& c) -> Form& {
             auto& d = c.forms.get<ChangePassword>();
             // Not new-file mode: here the dialog changes an existing file's password, and Escape
             // may close it. In new-file mode Escape must leave it open, as the test further down
             // checks.
             d.setNewFileMode(false);
             return d;
         }),
         "n e w Tab n e w Escape", {}, [this] {
             // After Escape, the stored password run through Crypt still compares equal to "", so
             // the "new" typed twice was not saved.
             EXPECT_EQ(secret::Crypt(scalar(ctx->state.CurrentDB, "SELECT Password FROM Security").toString()), "");
         }},
        {"change password, Enter", openWith([](Context& c) -> Form& {
             auto& d = c.forms.get<ChangePassword>();
             d.setNewFileMode(false);
             return d;
         }),
         "n e w Tab n e w Return", {}, [this] {
             EXPECT_EQ(secret::Crypt(scalar(ctx->state.CurrentDB, "SELECT Password FROM Security").toString()), "new");
         }},
        {"add class, Escape", openWith([](Context& c) -> Form& { return c.forms.get<NewClassForm>(); }), "P h y s Escape", {},
         [this] { EXPECT_EQ(count("SELECT COUNT(*) FROM Classes"), 2); }},
        {"add class, Enter", openWith([](Context& c) -> Form& { return c.forms.get<NewClassForm>(); }), "P h y s Return",
         [] { user::keys("Escape"); },  // the new class's roster opens; nobody is put on it
         [this] { EXPECT_EQ(count("SELECT COUNT(*) FROM Classes WHERE ClassName = 'Phys'"), 1); }},
        {"select a class, Escape", openWith([this](Context& c) -> Form& {
             // Starting on bio makes "Down" move the list's selection to chem. So Escape must
             // leave bio current, while Enter in the next case must make chem current.
             ctx->state.CurrentClassID = bio;
             return c.forms.get<SelClassForm>();
         }),
         "Down Escape", {},
         [this] { EXPECT_EQ(ctx->state.CurrentClassID, bio); }},
        {"select a class, Enter", openWith([this](Context& c) -> Form& {
             ctx->state.CurrentClassID = bio;
             return c.forms.get<SelClassForm>();
         }),
         "Down Return", {},
         [this] { EXPECT_EQ(ctx->state.CurrentClassID, chem); }},
        {"select a student, Escape", openWith([](Context& c) -> Form& { return c.forms.get<SelectOneStudentForm>(); }), "Escape",
         {}, [this] { EXPECT_EQ(ctx->state.SelectedStudentID, -1); }},
        {"select a student, Enter", openWith([](Context& c) -> Form& { return c.forms.get<SelectOneStudentForm>(); }),
         "Down Return", {}, [this] { EXPECT_GT(ctx->state.SelectedStudentID, 0); }},
        {"roster, Escape", openWith([](Context& c) -> Form& { return c.forms.get<SelectStudentForm>(); }), "Escape", {},
         [this] { EXPECT_EQ(count("SELECT COUNT(*) FROM StudentClass"), 4); }},
        {"roster, Enter", openWith([](Context& c) -> Form& { return c.forms.get<SelectStudentForm>(); }), "Return", {},
         [this] { EXPECT_EQ(count("SELECT COUNT(*) FROM StudentClass"), 4); }},
        {"new assignment, Escape", openWith([](Context& c) -> Form& { return c.forms.get<NewAssignment>(); }),
         "Q Tab 1 0 Tab 9 slash 9 slash 2 0 2 6 Escape", {},
         [this] { EXPECT_EQ(count("SELECT COUNT(*) FROM Assignments"), 2); }},
        {"new assignment, Enter", openWith([](Context& c) -> Form& { return c.forms.get<NewAssignment>(); }),
         "Q Tab 1 0 Tab 9 slash 9 slash 2 0 2 6 Return", {},
         [this] { EXPECT_EQ(count("SELECT COUNT(*) FROM Assignments WHERE Description = 'Q'"), 1); }},
        {"report type, Escape", openWith([](Context& c) -> Form& {
             auto& d = c.forms.get<ReportTypeForm>();
             d.Tag = "Class";
             return d;
         }),
         "Escape", {}, [this] { EXPECT_TRUE(ui.reports.isEmpty()); }},
        {"report type, Enter opens the criteria; there Enter views the report and Escape closes",
         openWith([](Context& c) -> Form& {
             auto& d = c.forms.get<ReportTypeForm>();
             d.Tag = "Class";
             return d;
         }),
         "Return", [] { user::keys("Return Escape"); },
         [this] {
             EXPECT_EQ(ui.reports.size(), 1);
             EXPECT_TRUE(ctx->state.isFileOpen()) << "closing the criteria opens the file again";
         }},
        {"custom report, Escape", openWith([](Context& c) -> Form& { return c.forms.get<CustomRepForm>(); }), "M y Escape", {},
         [this] { EXPECT_TRUE(ui.messages.isEmpty()); }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a check such as the custom report's empty message list
        // sees only what this case's keys produced.
        ui.messages.clear();
        // The form is fetched before the answer is registered. The answer receives it again as f
        // once showModal puts it up.
        Form& form = c.window(*ctx);
        bool shown = false;
        // Runs while the dialog is modal. The nested answer is registered inside it, before the
        // keys, so it is in place for the window those keys open.
        ui.onModal([&](Form& f) {
            shown = true;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&f);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::Dialog) << "a modal window is a dialog";
            if (c.nested) ui.onModal([&](Form&) { c.nested(); });
            user::keys(c.keys);
            // Checked right after the keys, while still inside the modal answer: Enter or Escape
            // must have hidden the dialog without any further event-loop wait.
            EXPECT_FALSE(f.isVisible()) << "the keys closed the window";
        });
        ctx->forms.showModal(form);
        EXPECT_TRUE(shown);
        // Every registered answer, the nested one included, was consumed. A case whose keys should
        // have opened a second window fails here if they did not.
        EXPECT_TRUE(ui.allAnswersUsed());
        c.outcome();
        // Lets timers and posted events started by this case finish before the next case opens its
        // dialog.
        user::waitUntilIdle();
    }
}

// A box bound to a field takes no more characters than the field holds, so a teacher is never told
// only afterwards that what they typed was too long.
TEST_F(KeysTest, EveryBoxBoundToAFieldTakesNoMoreThanTheFieldHolds) {
    // One bound box: how to open its window, the object name of the QLineEdit, and the table and
    // field whose schema text size is the limit.
    struct BoxCase {
        std::function<Form&(Context&)> window;
        const char* box;
        const char* table;
        const char* field;
    };
    auto roster = [](Context& c) -> Form& { return c.forms.get<SelectStudentForm>(); };
    auto newClass = [](Context& c) -> Form& { return c.forms.get<NewClassForm>(); };
    auto password = [](Context& c) -> Form& {
        auto& d = c.forms.get<ChangePassword>();
        d.setNewFileMode(false);
        return d;
    };
    const QList<BoxCase> cases{
        {roster, "FirstNameBox", "Students", "FirstName"},
        {roster, "LastNameBox", "Students", "LastName"},
        {roster, "IDText", "Students", "ID"},
        {newClass, "NameBox", "Classes", "ClassName"},
        {newClass, "TermBox", "Classes", "Term"},
        {[](Context& c) -> Form& { return c.forms.get<NewAssignment>(); }, "DescriptionBox", "Assignments", "Description"},
        {password, "Text1", "Security", "Password"},
        {password, "Text2", "Security", "Password"},
    };
    for (const BoxCase& c : cases) {
        // The limit comes from the schema, not from the box. ASSERT_GT stops the case if the field
        // reports no positive size.
        const int size = schema::TextSize(c.table, c.field);
        SCOPED_TRACE(std::string(c.box) + " for " + c.table + "." + c.field);
        ASSERT_GT(size, 0);
        ui.onModal([&](Form& f) {
            auto* box = f.findChild<QLineEdit*>(c.box);
            ASSERT_TRUE(box);
            // The click gives the box the focus, and ctrl+a selects its current text so typing
            // replaces it. Ten characters past the limit are typed: for a size of 30, 40 x's go in
            // and exactly 30 must stay.
            user::click(box);
            user::keys("ctrl+a");
            user::type(QString(size + 10, 'x'));
            EXPECT_EQ(box->text(), QString(size, 'x'));
            // Closes the dialog so showModal returns and the next case can open its own window.
            user::keys("Escape");
        });
        ctx->forms.showModal(c.window(*ctx));
        EXPECT_TRUE(ui.allAnswersUsed());
        user::waitUntilIdle();
    }
    // The grade sheet's own boxes, the same way.
    GradeForm& sheet = ctx->forms.get<GradeForm>();
    // These boxes sit on the grade sheet itself, not in a modal dialog, so no answer is registered
    // and the keys go straight to them.
    for (const auto& [box, field] : {std::pair{sheet.ClassNameBox, "ClassName"}, std::pair{sheet.TermBox, "Term"},
                                     std::pair{sheet.NotesBox, "Notes"}}) {
        user::click(box);
        user::keys("ctrl+a");
        // Typing 80 characters tests the limit only for fields smaller than 80. A larger Classes
        // field would leave the text at 80 and fail the equality below.
        user::type(QString(80, 'y'));
        EXPECT_EQ(box->text().size(), schema::TextSize("Classes", field)) << field;
    }
}

TEST_F(KeysTest, TheAboutBoxClosesWithEnterOrEscape) {
    // The form is fetched anew on each pass, so Return and Escape each start from a freshly
    // activated About box.
    for (const char* key : {"Return", "Escape"}) {
        auto& about = ctx->forms.get<AboutForm>();
        user::activate(&about);
        user::keys(key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
    EXPECT_EQ(ctx->forms.get<AboutForm>().windowTitle().trimmed(), "") << "no caption";
}

TEST_F(KeysTest, EscapeInTheNewFilePasswordDialogDoesNotSkipThePassword) {
    auto& d = ctx->forms.get<ChangePassword>();
    // New-file mode: a new file must not be left without a password, so Escape must not close the
    // dialog.
    d.setNewFileMode(true);
    ui.onModal([&](Form& f) {
        user::keys("Escape");
        EXPECT_TRUE(f.isVisible()) << "a new file must get its password";
        // The same text in both boxes, then Return, is what closes it; FilePassword then holds
        // "pw".
        user::keys("p w Tab p w Return");
        EXPECT_FALSE(f.isVisible());
    });
    ctx->forms.showModal(d);
    EXPECT_EQ(ctx->state.FilePassword, "pw");
}

TEST_F(KeysTest, ThePlotPickersLimitHoldsForTheKeyboardToo) {
    auto& st = ctx->state;
    // Eight classes with 2 to 7 selected: six chosen, which is exactly the picker's limit.
    st.NumClasses = 8;
    st.ClassNameList.clear();
    st.ClassSelected.clear();
    for (int i = 0; i < 8; ++i) {
        st.ClassNameList << QString("Class %1").arg(i);
        st.ClassSelected << (i >= 2);
    }
    auto& picker = ctx->forms.get<SelectClassesForm>();
    ui.onModal([&](Form& f) {
        auto& d = dynamic_cast<SelectClassesForm&>(f);
        d.ClassList->setFocus();
        // ctrl+a would select all eight. The picker takes the extra two back to six and shows the
        // first of the two messages checked below.
        user::keys("ctrl+a");
        EXPECT_EQ(d.ClassList->SelectedCount(), 6) << "select-all past the limit is taken back";
        // Home moves to class 0, which is unselected. Space on it would make a seventh, so it is
        // refused with the second message.
        user::keys("Home space");
        EXPECT_EQ(d.ClassList->SelectedCount(), 6) << "so is Space on a seventh";
        EXPECT_EQ(ui.messages, QStringList({"Can't select more than 6 classes", "Can't select more than 6 classes"}));
        // End then Space deselects class 7, and Home then Space selects class 0, giving the final
        // list true, false, then true up to class 6, and false for class 7.
        user::keys("End space Home space Return");  // one out, another in: still six
    });
    ctx->forms.showModal(picker);
    EXPECT_EQ(st.ClassSelected, (QList<bool>{true, false, true, true, true, true, true, false}));
}

TEST_F(KeysTest, ReportRowsAndCriteriaListsAnswerTheKeyboard) {
    // The "Class" tag makes the catalogue list the class reports, whose first row is checked when
    // it opens.
    auto& catalog = ctx->forms.get<ReportTypeForm>();
    catalog.Tag = "Class";
    ui.onModal([&](Form& f) {
        auto& d = dynamic_cast<ReportTypeForm&>(f);
        // ReportInfo's file name before any key, to show that moving the choice changes it.
        const QString first = ctx->forms.get<ReportInfo>().ReportFileName;
        user::keys("Down");
        EXPECT_TRUE(d.Opt[1]->isChecked());
        EXPECT_NE(ctx->forms.get<ReportInfo>().ReportFileName, first) << "the arrow keys choose the report";
        // A screen reader's toggle on the third row chooses that one.
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(d.Opt[2]);
        ASSERT_NE(row->actionInterface(), nullptr);
        // The action a screen reader performs on a radio row, not a click or key. It must check
        // the row and set its report just as the keys do.
        row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(d.Opt[2]->isChecked());
        const QString third = ctx->forms.get<ReportInfo>().ReportFileName;
        // Registered before Return below, so it answers the criteria window that Return opens for
        // the third report.
        ui.onModal([&](Form& criteria) {
            auto& info = dynamic_cast<ReportInfo&>(criteria);
            EXPECT_EQ(info.ReportFileName, third) << "OK opens the chosen report, not the one before";
            // Choosing a class in the list with the keyboard chooses "Selected classes:".
            info.ClassList->setFocus();
            // Space on the focused class list selects a class, which must switch the option to
            // "Selected classes:".
            user::keys("space");
            EXPECT_TRUE(info.SelectedClassesOption->isChecked());
            user::keys("Escape");
        });
        user::keys("Return");
    });
    ctx->forms.showModal(catalog);
    EXPECT_TRUE(ui.allAnswersUsed());
}

// Every dialog of the program closes with Escape, as desktop dialogs do.
TEST_F(KeysTest, EveryDialogClosesWithEscape) {
    const report::PrintableReport pages(fixtures::BlankReport("Class summary"));
    int dialogs = 0;
    ForEveryWindow(*this, pages, [&](const CatalogueWindow&, QWidget* window) {
        auto* form = qobject_cast<Form*>(window);
        // Only forms that are dialogs are counted and pressed. Other windows the catalogue yields
        // are skipped.
        if (!form || !form->isDialog()) return;
        ++dialogs;
        user::activate(form);
        user::keys("Escape");
        user::waitUntilIdle();
        EXPECT_FALSE(form->isVisible());
    });
    // A floor on the count, so the test cannot pass by finding almost no dialogs to close.
    EXPECT_GE(dialogs, 20);
    ui.messages.clear();
}

}  // namespace
