/*
 * Plain Qt widgets and direct SQLite reads that show what the grade sheet's statistics and cell
 * history show. PlainStatistics fills a nine-column table and two ten-bar histograms from a
 * Raw::Statistics. cellHistoryInWords reads one cell's History rows through Raw and turns each row
 * into four display strings.
 */
#include "PlainWindows.h"

#include <QBarSeries>
#include <QBarSet>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <array>
#include <sqlite3.h>

namespace anchors {
namespace {

void histogram(QChartView& view, const std::array<int, 10>& bins) {
    QChart* chart = view.chart();
    // The series is made once with ten zero bars, and later calls only replace the bar values,
    // keeping the axes made here.
    if (chart->series().isEmpty()) {
        auto* set = new QBarSet("Students");
        for (int b = 0; b < 10; ++b) *set << 0;
        auto* series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        chart->createDefaultAxes();
        chart->legend()->hide();
    }
    // Assumes the chart's only series is the bar series made above.
    QBarSet* set = static_cast<QBarSeries*>(chart->series().first())->barSets().first();
    for (int b = 0; b < 10; ++b) set->replace(b, bins[size_t(b)]);
}

QString figure(double v) { return QString::number(v, 'f', 2); }

// "85, excused, late" from a score's row as the history keeps it.
QString inWords(const char* json) {
    if (!json) return "(none)";
    const QJsonArray row = QJsonDocument::fromJson(QByteArray(json)).array();
    // The row order is points, late, excused: [85,1,0] reads "85, late", and a null first entry
    // reads "no points".
    QStringList parts{row.at(0).isNull() ? QString("no points") : QLocale().toString(row.at(0).toDouble())};
    if (row.at(2).toInt()) parts << "excused";
    if (row.at(1).toInt()) parts << "late";
    return parts.join(", ");
}

QString firstText(Raw& raw, const char* sql, int id) {
    const Query s = raw.st(sql);
    sqlite3_bind_int(s, 1, id);
    // Returns an empty string when no row matches the id.
    return sqlite3_step(s) == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) : QString();
}

}  // namespace

// Nine columns: description, date, maximum, scored of students, excused, mean, median, lowest and
// highest.
PlainStatistics::PlainStatistics() : table(0, 9) {
    table.resize(840, 300);
    averages.resize(400, 220);
    percents.resize(400, 220);
}

void PlainStatistics::show() {
    table.show();
    averages.show();
    percents.show();
}

void PlainStatistics::showFigures(const Raw::Statistics& s, int assignment) {
    table.setRowCount(int(s.assignments.size()));
    for (int r = 0; r < int(s.assignments.size()); ++r) {
        const auto& a = s.assignments[size_t(r)];
        QStringList cells{QString::fromStdString(a.description),
                          QLocale().toString(QDate::fromString(QString::fromStdString(a.date).left(10), Qt::ISODate), QLocale::ShortFormat),
                          figure(a.maximumPoints)};
        for (const auto& f : s.figures)
            if (f.assignment == a.id)
                cells << QString("%1 of %2").arg(f.scored).arg(s.averages.size()) << QString::number(f.excused)
                      << figure(f.mean) << figure(f.median) << figure(f.lowest) << figure(f.highest);
        for (int c = 0; c < cells.size(); ++c) table.setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    std::array<int, 10> classBins{};
    // Averages are fractions: 0.87 falls in bin 8, while 1.0 and anything above go to bin 9 and
    // negatives go to bin 0.
    for (double average : s.averages) ++classBins[size_t(std::clamp(int(average * 10), 0, 9))];
    histogram(averages, classBins);
    std::array<int, 10> assignmentBins{};
    for (const auto& b : s.bins)
        if (b.assignment == assignment) assignmentBins[size_t(b.bin)] = b.count;
    histogram(percents, assignmentBins);
}

QList<QStringList> cellHistoryInWords(Raw& raw, int student, int assignment) {
    const QString what = QString("Score of %1 for %2")
                             .arg(firstText(raw, "SELECT LastName || ', ' || FirstName FROM Students WHERE StudentID = ?", student),
                                  firstText(raw, "SELECT Description FROM Assignments WHERE AssignmentID = ?", assignment));
    const QLocale locale;
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    QList<QStringList> rows;
    // Newest change first, at most 1000 rows; the cell's description above is looked up once for
    // all of them.
    const Query s = raw.st("SELECT At, Old, New FROM History WHERE StudentID = ? AND AssignmentID = ? ORDER BY Id DESC LIMIT 1000");
    sqlite3_bind_int(s, 1, student);
    sqlite3_bind_int(s, 2, assignment);
    while (sqlite3_step(s) == SQLITE_ROW) {
        QDateTime at = QDateTime::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))),
                                             "yyyy-MM-dd HH:mm:ss");
        // Times are stored as UTC text and shown in local time.
        at.setTimeSpec(Qt::UTC);
        rows.append({locale.toString(at.toLocalTime(), format), what,
                     inWords(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))),
                     inWords(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)))});
    }
    return rows;
}

}  // namespace anchors
