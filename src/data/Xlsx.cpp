#include "Xlsx.h"

#include <QFile>
#include <xlsxwriter.h>

namespace xlsx {
namespace {

// A worksheet's name: at most 31 characters, none of []:*?/\, not empty.
QString sheetName(const QString& className) {
    QString name = className.trimmed();
    for (QChar c : QStringLiteral("[]:*?/\\")) name.replace(c, '-');
    name = name.left(31);
    return name.isEmpty() ? QStringLiteral("Grades") : name;
}

// Writes the workbook to the file named; false when the library fails.
bool writeBook(const classcsv::Sheet& sheet, const QString& file) {
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    if (!book) return false;
    lxw_worksheet* ws = workbook_add_worksheet(book, sheetName(sheet.className).toUtf8().constData());
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* label = workbook_add_format(book);
    format_set_italic(label);
    format_set_align(label, LXW_ALIGN_RIGHT);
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

    // Three heading rows: the names, each assignment's date, and its maximum points.
    constexpr int kFirstStudent = 3;
    QStringList names{"Last name", "First name", "ID", "Average", "Grade"};
    if (sheet.lettered) names << "Letter";
    const int kFirstAssignment = int(names.size());
    for (int c = 0; c < names.size(); ++c) text(0, c, names[c], heading);
    text(1, kFirstAssignment - 1, "Date", label);
    text(2, kFirstAssignment - 1, "Out of", label);
    for (int a = 0; a < sheet.assignments.size(); ++a) {
        const classcsv::Sheet::Assignment& asn = sheet.assignments[a];
        const int col = kFirstAssignment + a;
        text(0, col, asn.description, heading);
        if (asn.date.isValid()) {
            lxw_datetime when{asn.date.year(), asn.date.month(), asn.date.day(), 0, 0, 0};
            worksheet_write_datetime(ws, 1, lxw_col_t(col), &when, date);
        }
        number(2, col, asn.maxPoints);
    }
    const int lateCol = kFirstAssignment + int(sheet.assignments.size());
    text(0, lateCol, "Late", heading);
    for (int c = 0; c < sheet.categories.size(); ++c) text(0, lateCol + 1 + c, sheet.categories[c], heading);
    const int commentCol = lateCol + 1 + int(sheet.categories.size());
    if (sheet.withComments)
        for (int a = 0; a < sheet.assignments.size(); ++a) text(0, commentCol + a, "Comment: " + sheet.assignments[a].description, heading);
    for (int r = 0; r < sheet.students.size(); ++r) {
        const classcsv::Sheet::Student& s = sheet.students[r];
        const int row = kFirstStudent + r;
        text(row, 0, s.last);
        text(row, 1, s.first);
        text(row, 2, s.id);
        // The average as the sheet shows it, so that a spreadsheet's rounding agrees with it.
        number(row, 3, classcsv::Sheet::Shown(s.average), percent);
        text(row, 4, s.grade);
        if (sheet.lettered) text(row, 5, s.letter);
        for (int a = 0; a < s.scores.size(); ++a) {
            if (s.excused.value(a)) text(row, kFirstAssignment + a, "EX");
            else number(row, kFirstAssignment + a, s.scores[a]);
            // Late work keeps its number, with a note on the cell.
            if (s.late.value(a)) worksheet_write_comment(ws, lxw_row_t(row), lxw_col_t(kFirstAssignment + a), "late");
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
    worksheet_freeze_panes(ws, kFirstStudent, 2);

    return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace

std::optional<files::Failure> WriteGradeSheet(const classcsv::Sheet& sheet, const QString& path) {
    return files::WriteThrough(path, [&](const QString& part) { return writeBook(sheet, part); });
}

}  // namespace xlsx
