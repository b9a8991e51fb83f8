#include "ClassStatistics.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace stats {

Summary Summarise(QList<double> points, int roster, int excused) {
    Summary s;
    s.scored = int(points.size());
    s.excused = excused;
    s.roster = roster;
    if (points.isEmpty()) return s;
    std::sort(points.begin(), points.end());
    double sum = 0;
    for (double p : points) sum += p;
    s.mean = sum / double(points.size());
    const qsizetype half = points.size() / 2;
    s.median = points.size() % 2 ? points[half] : (points[half - 1] + points[half]) / 2;
    s.lowest = points.first();
    s.highest = points.last();
    return s;
}

namespace {

QDate dateOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() != QMetaType::QString) return {};
    return dateOf(runtime::DateFromStorage(v.toString()));
}

}  // namespace

Class ForClass(const engine::Database& db, std::int32_t classId) {
    Class out;
    db.ForEach("SELECT Average FROM StudentClass WHERE ClassID = ?", {classId}, [&](const engine::Database::Row& r) {
        ++out.roster;
        if (!r.isNull(0)) out.averages << 100.0 * double(float(r.toDouble(0)));
    });
    QHash<std::int32_t, int> at;
    db.Select("SELECT AssignmentID, Description, Date, MaximumPoints FROM Assignments WHERE ClassID = ? ORDER BY Date",
              {classId}, [&](QVariantList&& row) {
                  Assignment a;
                  a.id = row[0].toInt();
                  a.description = row[1].toString();
                  a.date = dateOf(row[2]);
                  a.maximumPoints = row[3];
                  at.insert(a.id, int(out.assignments.size()));
                  out.assignments << a;
              });
    QList<QList<double>> points(out.assignments.size());
    QList<int> excused(out.assignments.size(), 0);
    db.ForEach("SELECT Scores.AssignmentID, Scores.Score, Scores.\"Drop\" FROM Assignments CROSS JOIN Scores ON "
               "Scores.AssignmentID = Assignments.AssignmentID CROSS JOIN StudentClass ON StudentClass.StudentID = "
               "Scores.StudentID AND StudentClass.ClassID = Assignments.ClassID WHERE Assignments.ClassID = ?",
               {classId}, [&](const engine::Database::Row& r) {
                   const int i = at.value(r.toInt(0), -1);
                   if (i < 0) return;
                   if (!r.isNull(2) && r.toInt(2) != 0) {
                       ++excused[i];
                   } else if (!r.isNull(1)) {
                       points[i] << double(float(r.toDouble(1)));
                   }
               });
    for (int i = 0; i < out.assignments.size(); ++i) {
        Assignment& a = out.assignments[i];
        a.summary = Summarise(points[i], out.roster, excused[i]);
        const double maximum = a.maximumPoints.isNull() ? 0.0 : a.maximumPoints.toDouble();
        if (maximum > 0)
            for (double p : std::as_const(points[i])) a.percents << 100.0 * p / maximum;
    }
    return out;
}

std::array<int, 10> Histogram(const QList<double>& percents) {
    std::array<int, 10> bins{};
    for (double p : percents) {
        if (!std::isfinite(p)) continue;
        // Binned as shown: 89.995 % is shown, and counted, as 90.00 %.
        const auto shown = runtime::ShownPercent(p / 100.0);
        const double percent = shown ? double(*shown) / 100.0 : p;
        bins[std::size_t(std::clamp(int(std::floor(percent / 10.0)), 0, 9))]++;
    }
    return bins;
}

QString BinLabel(int bin) { return bin == 9 ? QString("90–100") : QString("%1–%2").arg(bin * 10).arg(bin * 10 + 9); }

QString Figure(const std::optional<double>& value) {
    return value ? runtime::FormatSingle(std::round(*value * 100.0) / 100.0) : QString();
}

QString AveragesCaption(const Class& c) {
    //: Title of the histogram of the class's averages; %n is how many students have one
    return QCoreApplication::translate("ClassStatistics", "Class averages (%n students)", nullptr, int(c.averages.size()));
}

QString PercentagesCaption(const Assignment& a) {
    //: Title of the histogram of an assignment's scores in percent; %1 is the assignment, %n how many scores count
    return QCoreApplication::translate("ClassStatistics", "Percentages on %1 (%n scores)", nullptr, int(a.percents.size()))
        .arg(a.description);
}

QStringList TableHeadings() {
    return {QCoreApplication::translate("ClassStatistics", "Assignment"),
            QCoreApplication::translate("ClassStatistics", "Date"),
            //: Column heading: the assignment's maximum points
            QCoreApplication::translate("ClassStatistics", "Out of"),
            //: Column heading: how many students on the roster have a score that counts
            QCoreApplication::translate("ClassStatistics", "Scored"),
            //: Column heading: how many scores are excused (not counted)
            QCoreApplication::translate("ClassStatistics", "Excused"),
            //: Column heading: the mean of the points scored
            QCoreApplication::translate("ClassStatistics", "Mean"),
            //: Column heading: the median of the points scored
            QCoreApplication::translate("ClassStatistics", "Median"),
            //: Column heading: the lowest points scored
            QCoreApplication::translate("ClassStatistics", "Lowest"),
            //: Column heading: the highest points scored
            QCoreApplication::translate("ClassStatistics", "Highest")};
}

QStringList TableRow(const Assignment& a) {
    const Summary& s = a.summary;
    return {a.description,
            a.date.isValid() ? runtime::FormatShortDate(a.date) : QString(),
            a.maximumPoints.isNull() ? QString() : runtime::FormatSingle(a.maximumPoints.toDouble()),
            //: How many on the roster scored, of how many are on it: "24 of 26"
            QCoreApplication::translate("ClassStatistics", "%1 of %2").arg(s.scored).arg(s.roster),
            QString::number(s.excused),
            Figure(s.mean),
            Figure(s.median),
            Figure(s.lowest),
            Figure(s.highest)};
}

QString AsText(const Class& c) {
    const auto number = Figure;
    // The table's headings, with the size of the roster beside how many scored.
    QStringList headings = TableHeadings();
    //: Column heading: how many students are on the class's roster
    headings.insert(4, QCoreApplication::translate("ClassStatistics", "On roster"));
    QStringList lines{headings.join('\t')};
    for (const Assignment& a : c.assignments) {
        const Summary& s = a.summary;
        lines << QStringList{a.description,
                             a.date.isValid() ? runtime::FormatShortDate(a.date) : QString(),
                             a.maximumPoints.isNull() ? QString() : runtime::FormatSingle(a.maximumPoints.toDouble()),
                             QString::number(s.scored),
                             QString::number(s.roster),
                             QString::number(s.excused),
                             number(s.mean),
                             number(s.median),
                             number(s.lowest),
                             number(s.highest)}
                     .join('\t');
    }
    return lines.join('\n') + '\n';
}

}  // namespace stats
