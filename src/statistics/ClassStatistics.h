#pragma once

#include "platform/engine/Engine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

// How a class did on each assignment: how many of the roster scored, and the mean, median, lowest
// and highest of the points that count (excused scores are left out, as the average leaves them
// out), with the percentages behind a histogram.
namespace stats {

struct Summary {
    int scored = 0;   // scores with points that count
    int excused = 0;  // excused scores, with or without points
    int roster = 0;   // students on the class's roster
    std::optional<double> mean, median, lowest, highest;
};

// The summary of the points that count, given the roster's size and how many are excused.
Summary Summarise(QList<double> points, int roster, int excused);

struct Assignment {
    std::int32_t id = 0;
    QString description;
    QDate date;
    QVariant maximumPoints;  // may be null or 0
    Summary summary;
    QList<double> percents;  // each counted score in percent of the maximum; none without a maximum
};

struct Class {
    int roster = 0;
    QList<Assignment> assignments;  // in the grade sheet's order, by date
    QList<double> averages;         // the roster's stored averages, in percent
};

// Reads the class's assignments, its roster's scores on them and its stored averages. Scores of
// students not on the roster are not the class's. Engine errors are thrown.
Class ForClass(const engine::Database& db, std::int32_t classId);

// Counts in ten bins of 10 %: 0 to under 10, …, 80 to under 90, and 90 to 100. A percentage below
// 0 counts in the first bin, above 100 in the last.
std::array<int, 10> Histogram(const QList<double>& percents);
QString BinLabel(int bin);  // "0–9", …, "90–100"
// What the two histograms are called: "Class averages (26 students)", "Percentages on Quiz 1 (24 scores)".
QString AveragesCaption(const Class& c);
QString PercentagesCaption(const Assignment& a);

// A figure as the statistics show it: to two decimals at most, in the user's locale; empty for none.
QString Figure(const std::optional<double>& value);

// The statistics table as the window and the printout show it: its headings, and an assignment's row.
QStringList TableHeadings();
QStringList TableRow(const Assignment& a);

// The table as text for a spreadsheet: a heading line, then a line per assignment, tab separated.
QString AsText(const Class& c);

}  // namespace stats
