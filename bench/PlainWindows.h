#pragma once

// Plain Qt windows that show what the program's windows show, filled from raw SQLite reads: the
// anchors of the statistics window and of the history window.

#include "Anchors.h"

#include <QChartView>
#include <QStringList>
#include <QTableWidget>

namespace anchors {

// A table of the class's assignments and their figures, and two histograms: the class's
// averages and one assignment's percentages.
class PlainStatistics {
public:
    PlainStatistics();
    void show();
    void showFigures(const Raw::Statistics& figures, int assignment);

    QTableWidget table;
    QChartView averages, percents;
};

// The changes recorded for one score, newest first, in the teacher's words: the local time, which
// score, and what it held before and after ("85, excused, late").
QList<QStringList> cellHistoryInWords(Raw& raw, int student, int assignment);

}  // namespace anchors
