#include "Xlsx.h"

#include "ScoreBlock.h"

#include <QCoreApplication>
#include <QFile>
#include <xlsxwriter.h>

namespace xlsx {
namespace {

// A worksheet's name: at most 31 characters, none of []:*?/\ (empty when the name is).
QString sheetName(const QString& name) {
    QString sheet = name.trimmed();
    for (QChar c : QStringLiteral("[]:*?/\\")) sheet.replace(c, '-');
    return sheet.left(31);
}

// The sheets' names in the teacher's language, fit for a sheet whatever the translation.
QString gradesSheet() {
    //: The name of the spreadsheet's sheet of grades, when the class's name gives none
    return sheetName(QCoreApplication::translate("Xlsx", "Grades"));
}
QString assignmentsSheet() {
    //: The name of the spreadsheet's sheet that lists the assignments
    return sheetName(QCoreApplication::translate("Xlsx", "Assignments"));
}

// The second sheet: each assignment's column heading, date and maximum points, a row each.
void writeAssignments(lxw_workbook* book, const classcsv::Sheet& sheet, lxw_format* heading, lxw_format* date) {
    lxw_worksheet* ws = workbook_add_worksheet(book, assignmentsSheet().toUtf8().constData());
    //: Column headings of the sheet that lists the assignments: its name, date and maximum points
    const QStringList names{QCoreApplication::translate("Xlsx", "Assignment"), QCoreApplication::translate("Xlsx", "Date"),
                            QCoreApplication::translate("Xlsx", "Maximum points")};
    for (int c = 0; c < names.size(); ++c) worksheet_write_string(ws, 0, lxw_col_t(c), names[c].toUtf8().constData(), heading);
    const QStringList headings = sheet.assignmentHeadings();
    for (int a = 0; a < sheet.assignments.size(); ++a) {
        const classcsv::Sheet::Assignment& asn = sheet.assignments[a];
        const auto row = lxw_row_t(a + 1);
        worksheet_write_string(ws, row, 0, headings[a].toUtf8().constData(), nullptr);
        if (asn.date.isValid()) {
            lxw_datetime when{asn.date.year(), asn.date.month(), asn.date.day(), 0, 0, 0};
            worksheet_write_datetime(ws, row, 1, &when, date);
        }
        if (!asn.maxPoints.isNull()) worksheet_write_number(ws, row, 2, asn.maxPoints.toDouble(), nullptr);
    }
    worksheet_set_column(ws, 0, 0, 24, nullptr);
    worksheet_set_column(ws, 1, 2, 14, nullptr);
    worksheet_freeze_panes(ws, 1, 0);
}

// Writes the workbook to the file named; false when the library fails.
bool writeBook(const classcsv::Sheet& sheet, const QString& file) {
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    if (!book) return false;
    // Sheet names are told apart without regard to case.
    QString gradesName = sheetName(sheet.className);
    if (gradesName.isEmpty() || gradesName.compare(assignmentsSheet(), Qt::CaseInsensitive) == 0) gradesName = gradesSheet();
    lxw_worksheet* ws = workbook_add_worksheet(book, gradesName.toUtf8().constData());
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* percent = workbook_add_format(book);
    format_set_num_format(percent, "0.00%");

    auto text = [&](int row, int col, const QString& value, lxw_format* format = nullptr) {
        if (!value.isEmpty()) worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), value.toUtf8().constData(), format);
    };
    auto number = [&](int row, int col, const QVariant& value, lxw_format* format = nullptr) {
        if (!value.isNull()) worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), value.toDouble(), format);
    };

    // One heading row, the same columns as the CSV's, headed as the CSV heads them; the dates and
    // maximum points are on the second sheet.
    QStringList names = sheet.leadingHeadings();
    const int kFirstAssignment = int(names.size());
    constexpr int kAverage = classcsv::Sheet::kAverageColumn;
    const QStringList assignmentHeadings = sheet.assignmentHeadings();
    names << assignmentHeadings << QCoreApplication::translate("ClassCsv", "Late");
    for (const QString& c : sheet.categories) names << c + " (%)";
    if (sheet.withComments)
        for (const QString& h : assignmentHeadings) names << QCoreApplication::translate("ClassCsv", "Comment: %1").arg(h);
    for (int c = 0; c < names.size(); ++c) text(0, c, names[c], heading);
    const int lateCol = kFirstAssignment + int(sheet.assignments.size());
    const int commentCol = lateCol + 1 + int(sheet.categories.size());
    for (int r = 0; r < sheet.students.size(); ++r) {
        const classcsv::Sheet::Student& s = sheet.students[r];
        const int row = 1 + r;
        const QStringList leading{s.last, s.first, s.id, sheet.className, sheet.term};
        for (int c = 0; c < leading.size(); ++c) text(row, c, leading[c]);
        // The average as the sheet shows it, so that a spreadsheet's rounding agrees with it.
        number(row, kAverage, classcsv::Sheet::Shown(s.average), percent);
        text(row, kAverage + 1, s.grade);
        if (sheet.lettered) text(row, kAverage + 2, s.letter);
        for (int a = 0; a < s.scores.size(); ++a) {
            if (s.excused.value(a)) text(row, kFirstAssignment + a, scoreblock::ExcusedMark());
            else number(row, kFirstAssignment + a, s.scores[a]);
            // Late work keeps its number, with a note on the cell.
            //: A note on a score's cell: the work was handed in late
            if (s.late.value(a))
                worksheet_write_comment(ws, lxw_row_t(row), lxw_col_t(kFirstAssignment + a),
                                        QCoreApplication::translate("Xlsx", "late").toUtf8().constData());
        }
        text(row, lateCol, s.lateWork(sheet.assignments));
        for (int c = 0; c < s.categoryResults.size(); ++c)
            number(row, lateCol + 1 + c, classcsv::Sheet::Shown(s.categoryResults[c]), percent);
        if (sheet.withComments)
            for (int a = 0; a < s.comments.size(); ++a) text(row, commentCol + a, s.comments[a]);
    }
    worksheet_set_column(ws, 0, 1, 16, nullptr);
    worksheet_set_column(ws, 2, lxw_col_t(kFirstAssignment - 1), 10, nullptr);
    if (!sheet.assignments.isEmpty())
        worksheet_set_column(ws, kFirstAssignment, lxw_col_t(kFirstAssignment + sheet.assignments.size() - 1), 12, nullptr);
    worksheet_freeze_panes(ws, 1, 2);
    writeAssignments(book, sheet, heading, date);

    return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace

std::optional<files::Failure> WriteGradeSheet(const classcsv::Sheet& sheet, const QString& path) {
    return files::WriteThrough(path, [&](const QString& part) { return writeBook(sheet, part); });
}

}  // namespace xlsx
