// The grade sheet's exchange with spreadsheets: the class's grade sheet written to a CSV or .xlsx
// file, a class list read from one into the roster, and one assignment's scores read from one.

#include "GradeForm.h"
#include "imports/ImportScoresForm.h"
#include "imports/ImportStudentsForm.h"
#include "data/ClassCsv.h"
#include "data/Csv.h"
#include "data/Schema.h"
#include "data/ScoreBlock.h"
#include "data/ScoreImport.h"
#include "data/Xlsx.h"
#include "platform/files/Files.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

QString csvFilter() { return QCoreApplication::translate("GradeForm", "CSV Files") + "|*.csv"; }
QString xlsxFilter() { return QCoreApplication::translate("GradeForm", "Spreadsheets") + "|*.xlsx"; }

// A file to import, refused before it is read when it cannot be read or is far larger than any
// class's list; the teacher is told why after the refusal's words. `tooLarge` says so, with the
// file's size in MB (%1) and the most taken (%2).
std::optional<QByteArray> readImportFile(Ui& ui, const QString& path, const QString& refused, const QString& tooLarge) {
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        ui.MsgBox(refused + QCoreApplication::translate("GradeForm", "The file cannot be read."));
        return std::nullopt;
    }
    if (file.size() > classcsv::kMostClassListBytes) {
        ui.MsgBox(refused + QString(tooLarge)
                                .arg(double(file.size()) / (1024 * 1024), 0, 'f', 1)
                                .arg(classcsv::kMostClassListBytes / (1024 * 1024)));
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace

bool GradeForm::classChosen() {
    if (m_ctx.state.CurrentClassID > 0 && !ClassNameBox->text().isEmpty()) return true;
    m_ctx.ui.MsgBox(tr("Choose a class first, with Classes > Select Class or Classes > Add Class."));
    return false;
}

classcsv::Sheet GradeForm::shownSheet() const {
    QList<int> students, assignments;
    for (int r = 1; r < StudentIDs.size(); ++r)
        if (StudentIDs[r] > 0) students << StudentIDs[r];
    for (int c = GradeGrid->FixedCols() + 1; c < AssignmentIDs.size(); ++c)
        if (AssignmentIDs[c] > 0) assignments << AssignmentIDs[c];
    classcsv::Sheet sheet = classcsv::ReadSheet(m_ctx.state.CurrentDB, m_ctx.state.CurrentClassID, students, assignments);
    // The comments meant for the students go out only when the teacher says so.
    sheet.withComments = sheet.hasComments &&
                         m_ctx.ui.MsgBox(tr("Some scores have comments shown to the students. Write those comments in the "
                                            "file too, a column for each assignment? Private notes are never written."),
                                         Ui::Buttons::YesNo) == Ui::Answer::Yes;
    return sheet;
}

void GradeForm::ExportCsvMenu_Click() {
    if (!classChosen()) return;
    classcsv::Sheet sheet = shownSheet();
    sheet.noteRows = m_ctx.state.CsvNoteRows;
    const auto choice = m_ctx.ui.SaveFile(csvFilter(), "csv", sheet.suggestedFileName("csv"));
    if (!choice) return;
    // As a spreadsheet in the teacher's locale opens it on a double-click: numbers in the locale's
    // writing, fields divided by its list separator, and a byte-order mark so that accents are read
    // as UTF-8.
    const QLocale locale;
    const QByteArray text =
        "\xEF\xBB\xBF" + csv::Write(classcsv::GradeSheet(sheet, locale), classcsv::ListSeparator(locale));
    const bool existed = QFileInfo::exists(choice->path);
    if (const auto failed = files::WriteWhole(choice->path, text))
        m_ctx.ui.MsgBox(failed->message(tr("The grade sheet could not be saved to %1.").arg(choice->path), existed));
}

void GradeForm::ExportXlsxMenu_Click() {
    if (!classChosen()) return;
    const classcsv::Sheet sheet = shownSheet();
    const auto choice = m_ctx.ui.SaveFile(xlsxFilter(), "xlsx", sheet.suggestedFileName("xlsx"));
    if (!choice) return;
    const bool existed = QFileInfo::exists(choice->path);
    if (const auto failed = xlsx::WriteGradeSheet(sheet, choice->path))
        m_ctx.ui.MsgBox(failed->message(tr("The grade sheet could not be saved to %1.").arg(choice->path), existed));
}

void GradeForm::ImportCsvMenu_Click() {
    auto& st = m_ctx.state;
    if (!classChosen()) return;
    const auto choice = m_ctx.ui.OpenFile(csvFilter(), "csv");
    if (!choice) return;
    const QString refused = tr("The class list %1 was not imported. ").arg(choice->path);
    const auto bytes = readImportFile(m_ctx.ui, choice->path, refused,
                                      tr("At %1 MB the file is too large to be a class list (at most %2 MB)."));
    if (!bytes) return;
    QString error;
    auto list = classcsv::ReadList(*bytes, &error);
    if (!list) {
        m_ctx.ui.MsgBox(refused + error);
        return;
    }
    classcsv::Match(st.CurrentDB, st.CurrentClassID, list->students);
    auto& preview = m_ctx.forms.get<ImportStudentsForm>();
    preview.setList(*list, ClassNameBox->text());
    m_ctx.forms.showModal(preview);
    if (!preview.accepted()) return;
    QList<classcsv::Incoming> students = preview.students();
    // A student the file knows is asked about by name, as a transfer from another file asks: another
    // student of that name, the one already there, or no import at all. An ID that belongs to a
    // student of another name names both.
    for (classcsv::Incoming& s : students) {
        if (!s.chosen || !s.existing || (s.onRoster && !s.conflict)) continue;
        const QString question =
            //: %2 %3 are the first and last name; Yes and No are the buttons of the question
            s.conflict ? tr("Row %1 of the list is %2 %3 with the ID %4, but in this file the ID %4 belongs to %5.\n\n"
                            "Yes adds %2 %3 as a new student; No puts %5 in the class.")
                             .arg(s.row)
                             .arg(s.first, s.last, s.id, s.fileName)
                       //: %1 %2 are the first and last name
                       : tr("Current tallyroll already has a student named %1 %2. Do you want to add another?")
                             .arg(s.first, s.last);
        const auto answer = m_ctx.ui.MsgBox(question, Ui::Buttons::YesNoCancel);
        if (answer == Ui::Answer::Cancel) return;
        if (answer == Ui::Answer::Yes) s.existing = 0;
    }
    //: Why a backup copy was made, noted beside it and listed as "before importing a class list"
    st.Backups.Copy(st.CurrentDB, st.FileName, backups::Reason::BeforeChange, tr("importing a class list"));
    try {
        const history::StepGuard step(st.History, tr("Import Class List"));
        classcsv::Import(st.CurrentDB, st.CurrentClassID, students);
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox(refused + (e.field().isEmpty() ? e.description() : schema::RefusalMessage(e)));
        return;
    }
    UpdateForm();
}

void GradeForm::ImportScoresMenu_Click() {
    auto& st = m_ctx.state;
    if (!classChosen()) return;
    QList<ImportScoresForm::Assignment> assignments;
    for (int c = GradeGrid->FixedCols() + 1; c < AssignmentIDs.size(); ++c)
        if (AssignmentIDs[c] > 0)
            assignments << ImportScoresForm::Assignment{AssignmentIDs[c], GradeGrid->TextMatrix(0, c), m_maxPoints.value(c)};
    if (assignments.isEmpty()) {
        m_ctx.ui.MsgBox(
            tr("The class has no assignment to import scores for. Add one first, with Assignments > Add Assignment."));
        return;
    }
    const auto choice = m_ctx.ui.OpenFile(csvFilter(), "csv");
    if (!choice) return;
    const QString refused = tr("The scores of %1 were not imported. ").arg(choice->path);
    const auto bytes = readImportFile(m_ctx.ui, choice->path, refused,
                                      tr("At %1 MB the file is too large to be a list of scores (at most %2 MB)."));
    if (!bytes) return;
    QString error;
    const auto table = scoreimport::Read(*bytes, &error);
    if (!table) {
        m_ctx.ui.MsgBox(refused + error);
        return;
    }
    QList<scoreimport::Student> students;
    for (int r = 1; r < StudentIDs.size(); ++r) {
        if (StudentIDs[r] <= 0) continue;
        const QVariantList who =
            st.CurrentDB.Select("SELECT FirstName, LastName, ID FROM Students WHERE StudentID = ?", {StudentIDs[r]}).value(0);
        students << scoreimport::Student{StudentIDs[r], who.value(0).toString(), who.value(1).toString(), who.value(2).toString()};
    }
    auto& preview = m_ctx.forms.get<ImportScoresForm>();
    preview.setFile(*table, students, assignments, AssignmentIDs.value(GradeGrid->Col()));
    m_ctx.forms.showModal(preview);
    if (!preview.accepted()) return;

    // Stored as if typed, scores and averages in one transaction: all of it or nothing.
    const int assignment = preview.assignmentId();
    auto& db = st.CurrentDB;
    //: Why a backup copy was made, noted beside it and listed as "before importing scores"
    st.Backups.Copy(db, st.FileName, backups::Reason::BeforeChange, tr("importing scores"));
    try {
        const history::StepGuard step(st.History, tr("Import Scores"));
        QList<scoreblock::Cell> cells;
        for (const scoreimport::Line& line : preview.lines())
            if (line.status == scoreimport::Line::Matched)
                cells << scoreblock::Cell{line.studentId, assignment,
                                          line.excused ? scoreblock::Value{scoreblock::Value::Excused, 0}
                                                       : scoreblock::Value{scoreblock::Value::Points, line.score}};
        scoreblock::Store(db, cells);  // with the averages, in one transaction
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox(refused + (e.field().isEmpty() ? e.description() : schema::RefusalMessage(e)));
        return;
    }
    UpdateForm();
}
