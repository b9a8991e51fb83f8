/*
 * Builds the data of a student's plot from the open database: the classes the student is enrolled
 * in, and for each class the assignments in date order that the running average counts, each with
 * its percentage and the average so far. Weighted classes get a weight of 1 stored for scored
 * assignments that have none. ComputeScale then fits the date axis to the classes that are
 * selected. Day numbers are plain day counts from 30 December 1899, and DateOfDay turns them back
 * into dates.
 */
#include "PlotData.h"

#include "data/Averages.h"
#include "data/ListNames.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <cmath>

namespace plot {

using engine::DbError;

double DayNumber(QDate date) { return runtime::DateSerial(date.startOfDay()); }

// The floor makes fractional day numbers fall on their day. For example, 45000.5 and 45000.9 both
// give the date 45000 days after the base date.
QDate DateOfDay(double dayNumber) { return QDate(1899, 12, 30).addDays(qint64(std::floor(dayNumber))); }

DataSets FillDataSets(ProgramState& st, int studentId, QStringList* errors) {
    DataSets out;
    // Errors are added only when a list was given. The "no current record" error is always
    // dropped.
    auto report = [&](const DbError& e) {
        if (e.number() != engine::ErrNoCurrentRecord && errors) errors->append("StudentInfo " + e.description());
    };
    QList<QVariantList> roster;
    try {
        engine::Recordset r =
            st.CurrentDB.OpenDynaset("SELECT * FROM StudentClass", QString("StudentClass.StudentID = %1").arg(studentId));
        // MoveFirst is only called when there are records, so an empty roster leaves the loop at
        // once.
        if (r.RecordCount() > 0) r.MoveFirst();
        while (!r.AtEOF()) {
            roster.append({r.field("ClassID")});
            r.MoveNext();
        }
    } catch (const DbError& e) {
        report(e);
    }
    for (int c = 0; c < roster.size(); ++c) {
        // Each class is read in its own try blocks. A failure leaves the name empty or the point
        // list short, but the class is still appended below, so names, points and selected stay
        // aligned by index.
        const int classId = roster[c][0].toInt();
        QString name;
        bool weighted = false;
        try {
            st.ClassesRS.setIndex("ClassID");
            st.ClassesRS.Seek("=", classId);
            name = listnames::ClassName(st.ClassesRS.field("ClassName").toString(), st.ClassesRS.field("Term").toString());
            // Names are kept to 40 characters. A 45-character name becomes its first 39 characters
            // plus an ellipsis.
            if (name.size() > 40) name = name.left(39) + QChar(0x2026);
            weighted = st.ClassesRS.field("UseWeight").toInt() == 1;
        } catch (const DbError& e) {
            report(e);
        }
        QList<Point> points;
        QList<std::int32_t> plotted;  // the assignment of each point
        try {
            engine::Recordset a = st.CurrentDB.OpenDynaset("SELECT *  FROM Assignments ORDER BY Assignments.Date, Assignments.AssignmentID ",
                                                           QString("Assignments.ClassID = %1").arg(classId));
            if (a.RecordCount() > 0) a.MoveFirst();
            averages::Running running(weighted);
            st.ScoresRS.setIndex("ScoreIndex");
            for (; !a.AtEOF(); a.MoveNext()) {
                st.ScoresRS.Seek("=", studentId, a.field("AssignmentID"));
                // An assignment with no score row for this student gives no point and is not added
                // to the running average.
                if (st.ScoresRS.NoMatch()) continue;
                const QVariant score = st.ScoresRS.field("Score");
                const bool excused = st.ScoresRS.field("Drop").toBool();
                const QVariant maximum = a.field("MaximumPoints");
                QVariant weight = a.field("Weight");
                // This writes to the Assignments table while the data is only being read. It
                // happens only in a weighted class, only for a scored assignment that is not
                // excused, and only when the weight is null.
                if (weighted && weight.isNull() && !score.isNull() && !excused) {
                    st.AssignmentsRS.setIndex("AssignmentID");
                    st.AssignmentsRS.Seek("=", a.field("AssignmentID"));
                    st.AssignmentsRS.Edit();
                    st.AssignmentsRS.setField("Weight", 1);
                    st.AssignmentsRS.Update();
                    weight = 1;
                }
                // A point for every assignment that counts in the average, as the grade sheet counts it.
                if (!running.add(score, maximum, weight, excused)) continue;
                // The Date field can come back as a date-time or as a date. Either way only the
                // day is kept.
                const QDate date = a.field("Date").typeId() == QMetaType::QDateTime ? a.field("Date").toDateTime().date()
                                                                                   : a.field("Date").toDate();
                // Extra credit (0 points) has no percentage of its own, but raises the average.
                const double max = maximum.toDouble();
                // Example: 8 of 10 gives 80.0. A maximum of 0 gives no percentage, so the point
                // has no bar in the scores plot.
                const std::optional<double> percent = max != 0.0 ? std::optional(100.0 * score.toDouble() / max) : std::nullopt;
                const QString description = a.field("Description").toString(), day = runtime::FormatShortDate(date),
                              scored = runtime::FormatSingle(score.toDouble()), outOf = runtime::FormatSingle(max);
                QString what;
                if (percent) {
                    //: A plotted point: the assignment, its date, the points scored of the maximum points, the percentage
                    what = QCoreApplication::translate("Plot", "%1, %2: %3 of %4, %5")
                               .arg(description, day, scored, outOf, runtime::FormatPercent(*percent / 100.0));
                } else {
                    //: A plotted point of extra credit (0 maximum points): the assignment, its date, the points scored
                    what = QCoreApplication::translate("Plot", "%1, %2: %3 of %4").arg(description, day, scored, outOf);
                }
                // The running average is a fraction, so it is scaled to percent like the score.
                points.append({DayNumber(date), percent, 100.0 * running.value(), what});
                // plotted is kept parallel to points. AfterEach is given these IDs, and its
                // value(p) is taken as the average after point p.
                plotted << a.field("AssignmentID").toInt();
            }
            // A class with categories: the running average as its categories add up.
            if (const auto byCategories = averages::AfterEach(st.CurrentDB, studentId, classId, weighted, plotted))
                for (int p = 0; p < points.size(); ++p) points[p].cumulative = 100.0 * byCategories->value(p);
        } catch (const DbError& e) {
            report(e);
        }
        out.names.append(name);
        out.points.append(points);
        // The last six classes are the ones plotted.
        out.selected.append(true);
        // Each class is appended as selected, and the one six places back is cleared. With 8
        // classes, classes 0 and 1 end up unselected and classes 2 to 7 stay selected.
        if (c >= 6) out.selected[c - 6] = false;
    }
    return out;
}

Scale ComputeScale(const DataSets& data, QDate today) {
    Scale s;
    // Only selected classes with points widen the range. When there are none, both ends fall back
    // to today.
    for (int c = 0; c < data.points.size() && c < data.selected.size(); ++c) {
        if (!data.selected[c] || data.points[c].isEmpty()) continue;
        const QDate last = DateOfDay(data.points[c].last().date);
        if (!s.LastDate.isValid() || last > s.LastDate) s.LastDate = last;
        const QDate first = DateOfDay(data.points[c].first().date);
        if (!s.FirstDate.isValid() || first < s.FirstDate) s.FirstDate = first;
    }
    if (!s.FirstDate.isValid()) s.FirstDate = today;
    if (!s.LastDate.isValid()) s.LastDate = today;
    s.NumXDivisions = 15;
    // A span below 1 is raised to 1, so a single date still gets a scale.
    int span = int(s.FirstDate.daysTo(s.LastDate));
    if (span < 1) span = 1;
    // With 15 divisions there are 14 intervals. DaysPerDivision * 14 always exceeds the span.
    // Example: a span of 30 gives 30 / 14 + 1 = 3 days per division and totalDays = 42.
    s.DaysPerDivision = span / (s.NumXDivisions - 1) + 1;
    s.totalDays = s.DaysPerDivision * (s.NumXDivisions - 1);
    s.NumYDivisions = 12;
    // Half the spare days go before the first point, so that the data sits in the middle.
    s.FirstDate = s.FirstDate.addDays((span - s.totalDays) / 2);
    return s;
}

}  // namespace plot
