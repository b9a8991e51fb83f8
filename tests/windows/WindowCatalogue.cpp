/*
 * Builds the list of windows the windows tests go through, shows them one at a time, and measures
 * which of their texts are clipped. EveryWindow returns named entries whose show function readies
 * a window from the shared Context. Most entries fetch a form from c.forms and fill it from the
 * WindowsTest grade book's ids; the preview and help entries create a new window instead.
 * ForEveryWindow shows each entry's window, waits for the event loop, runs the check, then hides
 * or deletes the window and reopens the data file if it was left closed. CutTexts is a check that
 * walks a window's child widgets and lists every text wider or taller than its room.
 */
#include "WindowCatalogue.h"

#include "WindowsFixture.h"
#include "imports/ImportScoresForm.h"
#include "imports/ImportStudentsForm.h"
#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectClassesForm.h"
#include "classes/SelectOneStudentForm.h"
#include "classes/SelectStudentForm.h"
#include "data/ClassCsv.h"
#include "data/ScoreImport.h"
#include "history/HistoryForm.h"
#include "platform/help/HelpViewer.h"
#include "platform/ui/PreviewWindow.h"
#include "reportengine/Painter.h"
#include "reports/CustomRepForm.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"
#include "shell/AboutForm.h"
#include "classes/CategoriesForm.h"
#include "classes/GradingScaleForm.h"
#include "shell/BackupsForm.h"
#include "shell/ChangePassword.h"
#include "shell/EnterPassword.h"
#include "shell/RestoreForm.h"
#include "statistics/StatisticsForm.h"
#include "shell/LanguageForm.h"
#include "gradesheet/CommentForm.h"
#include "student/StudentInfo.h"
#include "platform/ui/GridControl.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

namespace {

// Makes a show function for a form that needs no setup: it returns the instance c.forms.get<F>()
// hands back, so the registry, not the caller, owns it.
template <class F>
std::function<QWidget*(Context&)> registered() {
    return [](Context& c) -> QWidget* { return &c.forms.get<F>(); };
}

}  // namespace

QList<CatalogueWindow> EveryWindow(WindowsTest& t, const report::PrintableReport& pages) {
    // The returned show function sets Tag just before the window is shown, so entries that use the
    // same form type differ only by their tag.
    auto reportType = [](const char* tag) {
        return [tag](Context& c) -> QWidget* {
            auto& d = c.forms.get<ReportTypeForm>();
            d.Tag = tag;
            return &d;
        };
    };
    auto criteria = [](const char* tag) {
        return [tag](Context& c) -> QWidget* {
            auto& d = c.forms.get<ReportInfo>();
            d.Tag = tag;
            return &d;
        };
    };
    // Entries capture t, and the preview entry captures pages, by reference, so both must outlive
    // any use of the returned list.
    return {
        {"main window with the grade sheet", registered<MDITallyroll>()},
        {"student", [&t](Context& c) -> QWidget* {
             // SelectedStudentID is set before ShowChild, so the student window opens on Ann; find
             // then returns the instance that now exists.
             c.state.SelectedStudentID = t.ann;
             t.mdi->ShowChild(c.forms.get<StudentInfo>());
             return c.forms.find<StudentInfo>();
         }},
        {"password", registered<EnterPassword>()},
        {"change password", registered<ChangePassword>()},
        {"about", registered<AboutForm>()},
        {"add class", registered<NewClassForm>()},
        {"select a class", registered<SelClassForm>()},
        {"plotted classes", registered<SelectClassesForm>()},
        {"roster", registered<SelectStudentForm>()},
        {"new assignment", registered<NewAssignment>()},
        {"select a student", registered<SelectOneStudentForm>()},
        {"student reports", reportType("Student")},
        {"assignment reports", reportType("Assignment")},
        {"class reports", reportType("Class")},
        {"criteria with scores", criteria("ScoreSummary")},
        {"criteria with averages", criteria("ClassSummary")},
        {"criteria on tables", criteria("NoQuery")},
        {"custom report", registered<CustomRepForm>()},
        {"history", [&t](Context& c) -> QWidget* {
             // Ann and the Biology quiz, for which the fixture stored a score of 100.
             auto& d = c.forms.get<HistoryForm>();
             d.showFor(t.ann, t.quiz);
             return &d;
         }},
        {"statistics", [&t](Context& c) -> QWidget* {
             // Biology with its quiz, which holds two scores, 100 and 72.5.
             auto& d = c.forms.get<StatisticsForm>();
             d.showClass(t.bio, t.quiz);
             return &d;
         }},
        {"backups", registered<BackupsForm>()},
        {"categories", [](Context& c) -> QWidget* {
             auto& d = c.forms.get<CategoriesForm>();
             // showClass gets no class here; the fixture has left Biology as CurrentClassID.
             d.showClass();
             return &d;
         }},
        {"grading scale", [](Context& c) -> QWidget* {
             auto& d = c.forms.get<GradingScaleForm>();
             d.showClass();
             return &d;
         }},
        {"restore from backup", [](Context& c) -> QWidget* {
             auto& d = c.forms.get<RestoreForm>();
             // The open data file, w.TLR in the test folder.
             d.showFor(c.state.FileName);
             return &d;
         }},
        {"class list import", [](Context& c) -> QWidget* {
             auto& d = c.forms.get<ImportStudentsForm>();
             // The list is read from inline CSV with a header row and two students, so no file on
             // disk is needed; the result is used through *list, so this text has to be one
             // ReadList accepts.
             const auto list = classcsv::ReadList("Last name,First name,ID\nLee,Ann,S1\nOkafor,Chinonso,S9\n", nullptr);
             d.setList(*list, "Biology");
             return &d;
         }},
        {"score import", [&t](Context& c) -> QWidget* {
             auto& d = c.forms.get<ImportScoresForm>();
             // Two rows: "Lee, Ann" with 87, whose quotes keep the comma inside one field, and
             // "Ray, Bob" with x, which is not a number. The two students, the quiz with its 100
             // points, and t.quiz again are passed along with the table.
             const auto table = scoreimport::Read("Name,Points\n\"Lee, Ann\",87\n\"Ray, Bob\",x\n", nullptr);
             d.setFile(*table, {{t.ann, "Ann", "Lee", ""}, {t.bob, "Bob", "Ray", ""}},
                       {{t.quiz, "Presentation of the project", 100.0}}, t.quiz);
             return &d;
         }},
        {"preview", [&pages](Context& c) -> QWidget* { return new PreviewWindow(pages, c.ui); }},
        {"help", [](Context&) -> QWidget* { return new HelpViewer; }},
        {"language", registered<LanguageForm>()},
        {"comment", [](Context& c) -> QWidget* {
             auto& d = c.forms.get<CommentForm>();
             d.showFor("Lee, Ann", "Presentation of the project", {"Great thesis; cite your sources", true});
             return &d;
         }},
    };
}

void ForEveryWindow(WindowsTest& t, const report::PrintableReport& pages,
                    const std::function<void(const CatalogueWindow&, QWidget*)>& check) {
    // Entries run in list order on the same context, so state an entry changes (the selected
    // student, a Tag, an open file) carries over to later entries.
    for (const CatalogueWindow& w : EveryWindow(t, pages)) {
        // Adds the entry's name to each failure reported in this iteration, so a failed check
        // names its window.
        SCOPED_TRACE(w.what.toStdString());
        QWidget* window = w.show(*t.ctx);
        // ASSERT_NE returns from ForEveryWindow on a null window, so the remaining entries go
        // unchecked.
        ASSERT_NE(window, nullptr);
        // A null form marks a window that is not a Form. Such a window is deleted at the end of
        // the iteration, while a Form dialog is only hidden.
        auto* form = qobject_cast<Form*>(window);
        // A dialog takes the size its contents ask for, as it does when the program shows it.
        if (form && form->isDialog()) form->adjustSize();
        window->show();
        if (form && form->isDialog()) form->Activate();
        // Lets pending layout and paint events run, so the check sees the geometry a user would.
        user::waitUntilIdle();
        check(w, window);
        // A Form that is not a dialog stays shown and is not deleted.
        if (form && form->isDialog()) form->hide();
        else if (!form) delete window;
        // The report criteria close the file for their snapshot; it is opened again as their Close does.
        if (!t.ctx->state.isFileOpen()) openDataFile(t.ctx->state, t.ui, t.path("w.TLR"));
    }
}

// What of the window's texts does not fit the room it is given.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    // Visibility is taken relative to the window, not the screen, and a zero width counts as
    // hidden, so widgets the layout hides or collapses are not reported.
    auto visible = [&](QWidget* w) { return w->isVisibleTo(window) && w->width() > 0; };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // Rich text is skipped, as its drawn width is not what horizontalAdvance of the markup
        // gives.
        if (!visible(l) || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
        const QRect room = l->contentsRect();
        // A label's mnemonic mark takes no room: "&Show" shows "Show".
        QString shown = l->text();
        // Each & is dropped and the character after it kept, so "&&" becomes "&".
        shown.replace(QRegularExpression("&(.)"), "\\1");
        // A wrapping label fits when its height at the room's width is at most one pixel over the
        // room's height. Any other label must fit on one line: with 100 px of room, a 104 px text
        // is cut.
        const bool fits = l->wordWrap() ? l->heightForWidth(room.width()) <= room.height() + 1
                                        : l->fontMetrics().horizontalAdvance(shown) <= room.width();
        // The report quotes the text as set, mnemonic mark included.
        if (!fits) cut << "label '" + l->text() + "'";
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!visible(b) || b->text().isEmpty()) continue;
        // A button is cut when it is narrower than the width its size hint asks for.
        if (b->sizeHint().width() > b->width()) cut << "button '" + b->text() + "'";
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (!visible(g) || g->title().isEmpty()) continue;
        // With a 100 px wide box, a 90 px title is reported, since 90 + 16 = 106.
        if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width()) cut << "frame '" + g->title() + "'";
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // Boxes that do not echo their text as typed are skipped.
        if (!visible(e) || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) continue;
        // The margin is taken off on both sides: 120 px of contents with a 2 px left margin leaves
        // 120 − 4 − 4 = 112.
        const int room = e->contentsRect().width() - 2 * e->textMargins().left() - 4;
        // Only short values must show whole; a long description scrolls in its box as typed.
        if (e->text().size() <= 12 && e->fontMetrics().horizontalAdvance(e->text()) > room) cut << "box '" + e->text() + "'";
    }
    for (GridControl* grid : window->findChildren<GridControl*>()) {
        if (!visible(grid)) continue;
        QTableView* t = grid->table();
        const QFontMetrics header = t->horizontalHeader()->fontMetrics();
        const int twoLines = 2 * header.lineSpacing();
        for (int c = 0; c < grid->Cols(); ++c) {
            const QString heading = grid->TextMatrix(0, c);
            // Row 0 holds the headings. The heading is wrapped at the column width less 6 inside a
            // tall rectangle, so need.height gives the lines it takes; more than two lines, or a
            // word wider than the column, counts as cut.
            const QRect need = header.boundingRect(QRect(0, 0, t->columnWidth(c) - 6, 1000), Qt::TextWordWrap, heading);
            if (need.height() > twoLines || need.width() > t->columnWidth(c) - 6) cut << "heading '" + heading + "'";
            // This sits inside the column loop, so a low header row is listed once for each
            // column.
            if (t->horizontalHeader()->height() < twoLines) cut << "heading row lower than two lines";
            // Data rows start at 1; each cell must fit on one line in the table's font with 6 px
            // to spare.
            for (int r = 1; r < grid->Rows(); ++r) {
                const QString text = grid->TextMatrix(r, c);
                if (t->fontMetrics().horizontalAdvance(text) + 6 > t->columnWidth(c)) cut << "cell '" + text + "'";
            }
        }
    }
    return cut;
}
