// The grade sheet's windows and long steps, each paired with an anchor that does the same work
// with nothing of the program's: the statistics window (against the SQL that computes its figures,
// shown in a plain table and two plain charts), undo and redo of a deleted assignment (against the
// raw statements), the history of one cell (against the indexed query, its rows put in the same
// words in a plain table), and the copy made on opening (against SQLite's online backup in one go).
// Then opening an encrypted grade book and the copy made on opening it, against the same plain.

#include "Harness.h"
#include "PlainWindows.h"

#include "data/Backups.h"
#include "data/DataFile.h"
#include "data/Undo.h"
#include "history/HistoryForm.h"
#include "statistics/StatisticsForm.h"

#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTest>

using namespace bench;

namespace {

// ---------------------------------------------------------------------------------------------
// The statistics window filled for a class and painted: its table and both histograms.

void BM_StatisticsWindow(benchmark::State& state) {
    const Case c(state);
    Sheet sheet(c.ours(), c.classId, false);
    auto& window = sheet.ctx.forms.get<StatisticsForm>();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the statistics window was never shown");
    PaintCounter table({window.Table->viewport()}), averages({window.AveragesChart->viewport()}),
        histogram({window.AssignmentChart->viewport()});
    anchors::Raw raw(c.anchor());
    const int assignment = raw.assignments(c.classId)[0];
    anchors::PlainStatistics plain;
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain.table)) qFatal("the plain statistics were never shown");
    PaintCounter plainTable({plain.table.viewport()}), plainAverages({plain.averages.viewport()}),
        plainHistogram({plain.percents.viewport()});
    paired::Round(state, timed([&] {
                      const int before[] = {table.paints, averages.paints, histogram.paints};
                      window.showClass(c.classId, assignment);
                      waitForPaint(table, before[0]);
                      waitForPaint(averages, before[1]);
                      waitForPaint(histogram, before[2]);
                  }),
                  timed([&] {
                      const int before[] = {plainTable.paints, plainAverages.paints, plainHistogram.paints};
                      plain.showFigures(raw.classStatistics(c.classId), assignment);
                      waitForPaint(plainTable, before[0]);
                      waitForPaint(plainAverages, before[1]);
                      waitForPaint(plainHistogram, before[2]);
                  }));
}
BENCHMARK(BM_StatisticsWindow)->Apply(Cases);

// ---------------------------------------------------------------------------------------------
// Undo and redo of a deleted assignment of the 200-student class with its scores, the averages of
// the class following, against the raw statements that put back and delete the same rows and
// compute the same averages.


void BM_UndoDeletedAssignment(benchmark::State& state) {
    const Case c(state);
    Sheet sheet(c.ours(), c.classId, false);
    auto& st = sheet.ctx.state;
    anchors::Raw raw(c.anchor());
    // The class's last assignment, deleted once on each side.
    const int assignment = raw.assignments(c.classId).back();
    const anchors::Raw::SavedAssignment saved = raw.saveAssignment(assignment);
    raw.deleteAssignment(saved);
    {
        const history::StepGuard step(st.History, "Delete Assignment");
        st.AssignmentsRS.setIndex("AssignmentID");
        st.AssignmentsRS.Seek("=", assignment);
        st.AssignmentsRS.Delete();
    }
    sheet.form->RecalculateAll();
    paired::Round(state, timed([&] {
                      if (!history::Undo(st).done || !history::Redo(st).done) qFatal("undo or redo failed");
                  }),
                  timed([&] {
                      raw.restoreAssignment(saved);
                      raw.deleteAssignment(saved);
                  }));
    // The files are as they were for the benchmarks after this one.
    history::Undo(st);
    raw.restoreAssignment(saved);
}
BENCHMARK(BM_UndoDeletedAssignment)->Apply(LargeClass);

// ---------------------------------------------------------------------------------------------
// The history window on one score cell of the million-score file after a million recorded
// changes (one step each, spread over the file's scores; the cell has 50 of them), filled and
// painted, against the raw indexed query filling a plain Qt table of the same size.

struct HistoryFile {
    QString ours, anchor;
    int classId = 0, student = 0, assignment = 0;
    double bytesPerChange = 0, megabytes = 0;
};

const HistoryFile& historyFile() {
    static HistoryFile h;
    if (!h.ours.isEmpty()) return h;
    const File& base = fileOf(1);
    h.ours = folder("history.TLR");
    h.anchor = folder("history-anchor.TLR");
    QFile::copy(base.ours, h.ours);
    h.classId = base.classes[1];
    {
        anchors::Raw raw(h.ours);
        h.student = raw.roster(h.classId)[0];
        h.assignment = raw.assignments(h.classId)[0];
    }
    SilentUi ui;
    ProgramState st;
    st.FileName = h.ours;
    datafile::OpenDB(st, ui);
    auto& db = st.CurrentDB;
    auto bytes = [&] { return db.Select("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size")[0][0].toDouble(); };
    const double before = bytes();
    const QList<QVariantList> rows = db.Select("SELECT rowid FROM Scores");
    const QVariant target = db.Select("SELECT rowid FROM Scores WHERE StudentID = ? AND AssignmentID = ?", {h.student, h.assignment})[0][0];
    constexpr int kChanges = 1000000;
    db.BeginTrans();
    for (int i = 0; i < kChanges; ++i) {
        st.History.Begin("Score");
        const QVariant row = i % 20000 == 0 ? target : rows[int((qint64(i) * 7919) % rows.size())][0];
        // A value the score does not hold yet: each is a change.
        db.Run("UPDATE Scores SET Score = Score + 1 WHERE rowid = ?", {row});
    }
    st.History.Close();
    db.CommitTrans();
    h.bytesPerChange = (bytes() - before) / db.Select("SELECT count(*) FROM History")[0][0].toDouble();
    datafile::CloseDataFile(st);
    h.megabytes = double(QFileInfo(h.ours).size()) / 1e6;
    QFile::copy(h.ours, h.anchor);
    return h;
}

void BM_HistoryCell(benchmark::State& state) {
    const HistoryFile& h = historyFile();
    Sheet sheet(h.ours, h.classId, false);
    auto& window = sheet.ctx.forms.get<HistoryForm>();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the history window was never shown");
    PaintCounter ours({window.Table->viewport()});
    anchors::Raw raw(h.anchor);
    QTableWidget plain(0, 4);
    plain.resize(window.Table->size());
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain)) qFatal("the plain table was never shown");
    PaintCounter theirs({plain.viewport()});
    paired::Round(state, timed([&] {
                      const int before = ours.paints;
                      window.showFor(h.student, h.assignment);
                      waitForPaint(ours, before);
                  }),
                  timed([&] {
                      const int before = theirs.paints;
                      const QList<QStringList> rows = anchors::cellHistoryInWords(raw, h.student, h.assignment);
                      plain.setRowCount(int(rows.size()));
                      for (int r = 0; r < rows.size(); ++r)
                          for (int col = 0; col < rows[r].size(); ++col) plain.setItem(r, col, new QTableWidgetItem(rows[r][col]));
                      waitForPaint(theirs, before);
                  }));
    state.counters["bytes_per_change"] = h.bytesPerChange;
    state.counters["file_mb"] = h.megabytes;
    state.counters["rows"] = window.Table->rowCount();
}
BENCHMARK(BM_HistoryCell)->Args({1, 1})->ArgNames({"file", "class"})->Apply([](benchmark::internal::Benchmark* b) {
    paired::Rounds(b);
});

// ---------------------------------------------------------------------------------------------
// The automatic copy made on opening the file, a few pages at a time as the event loop runs: how
// long it takes against SQLite's online backup of the same file in one step and one flush, and the
// longest time the event loop waited for a step (what a keystroke could wait).

void BM_BackupWhileOpen(benchmark::State& state) {
    const Case c(state);
    engine::Database db = engine::Workspace::Default().OpenDatabase(c.ours());
    QDateTime clock = QDateTime::currentDateTime();
    backups::Keeper keeper([&clock] { return clock; });
    const QString copy = folder("anchor-copy.TLR");
    anchors::Raw raw(c.anchor());
    double longest = 0;
    paired::Round(state, timed([&] {
                      clock = clock.addSecs(7200);  // due each time
                      keeper.Copy(db, c.ours(), backups::Reason::Opened);
                      while (keeper.isCopying()) {
                          const double start = wallSeconds();
                          QCoreApplication::processEvents(QEventLoop::AllEvents);
                          longest = std::max(longest, wallSeconds() - start);
                      }
                      for (const QString& made : backups::CopiesOf(c.ours())) QFile::remove(made);
                  }),
                  timed([&] {
                      raw.backupTo(copy);
                      QFile::remove(copy);
                  }),
                  paired::OneTurnEach());
    state.counters["longest_pause_ms"] = 1000 * longest;
    db.Close();
}
BENCHMARK(BM_BackupWhileOpen)->Apply(LargeClass);

// Opening a grade book as File > Open does once the password is typed (the key derived from it
// each time, as it is once per opening), against the same grade book plain; the copy made on
// opening of each, with the longest pause of the event loop it makes.
void BM_OpenEncrypted(benchmark::State& state) {
    const Locked& file = lockedOf(int(state.range(0)));
    const auto opening = [](const QString& path) {
        return timed([path] {
            ProgramState st;
            SilentUi ui;
            st.FileName = path;
            st.FilePassword = kBenchPassword;
            if (datafile::OpenDB(st, ui) != datafile::OpenResult::Opened) qFatal("the file did not open");
            datafile::ForgetDataFile(st);
        });
    };
    paired::Round(state, opening(file.encrypted), opening(file.plain), paired::OneTurnEach());
}
BENCHMARK(BM_OpenEncrypted)->ArgNames({"file", "class"})->Args({0, 1})->Args({1, 1})->Apply([](auto* b) { paired::Rounds(b); });

void BM_BackupEncrypted(benchmark::State& state) {
    const Locked& file = lockedOf(int(state.range(0)));
    engine::Database encrypted = engine::Workspace::Default().OpenDatabase(
        file.encrypted, engine::Workspace::Mode::ReadWrite,
        engine::cipher::Derive(kBenchPassword, engine::cipher::SaltOf(file.encrypted)));
    engine::Database plain = engine::Workspace::Default().OpenDatabase(file.plain);
    QDateTime clock = QDateTime::currentDateTime();
    backups::Keeper keeper([&clock] { return clock; });
    const auto copying = [&](engine::Database& db, double* longest) {
        return timed([&, longest] {
            clock = clock.addSecs(7200);  // due each time
            keeper.Copy(db, db.Name(), backups::Reason::Opened);
            while (keeper.isCopying()) {
                const double start = wallSeconds();
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                *longest = std::max(*longest, wallSeconds() - start);
            }
            for (const QString& made : backups::CopiesOf(db.Name())) QFile::remove(made);
        });
    };
    double longest = 0, plainLongest = 0;
    paired::Round(state, copying(encrypted, &longest), copying(plain, &plainLongest), paired::OneTurnEach());
    state.counters["longest_pause_ms"] = 1000 * longest;
}
BENCHMARK(BM_BackupEncrypted)->ArgNames({"file", "class"})->Args({0, 1})->Args({1, 1})->Apply([](auto* b) { paired::Rounds(b); });

}  // namespace
