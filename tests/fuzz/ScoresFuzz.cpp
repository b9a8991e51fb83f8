// Scores for one assignment: any file is read into a table or refused with a message; every
// column of it matched against a class gives one line per row, and a stored score is only ever a
// number of the class's students, given once.

#include "data/ScoreImport.h"

#include <QSet>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QList<scoreimport::Student> students{
        {1, "Ann", "Lee", "S1"}, {2, "Bob", "Ray", ""}, {3, "Cy", "Abel", "S3"}, {4, "Cy", "Abel", "S4"}};
    QString error;
    const auto table = scoreimport::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (!table) {
        if (error.isEmpty()) std::abort();
        return 0;
    }
    if (table->rows.isEmpty() || table->scoreColumns.isEmpty() || !table->scoreColumns.contains(table->suggested)) std::abort();
    for (int column : table->scoreColumns) {
        const QList<scoreimport::Line> lines = scoreimport::Match(*table, column, students, 10.0);
        if (lines.size() != table->rows.size()) std::abort();
        QSet<int> stored;
        for (const scoreimport::Line& l : lines) {
            if (l.status != scoreimport::Line::Matched) continue;
            if (l.studentId < 1 || l.studentId > 4 || stored.contains(l.studentId) || !std::isfinite(l.score)) std::abort();
            stored.insert(l.studentId);
        }
    }
    return 0;
}
