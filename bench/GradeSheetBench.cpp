// What the teacher waits for on the grade sheet, each paired with an anchor that does the same
// work with nothing of the program's: the grid's reads (against the raw SQLite reads), a grid fill
// shown and painted (against a plain QTableView over a QStandardItemModel holding the same texts),
// one keystroke sent through the window system (against the statements it needs, and against a
// plain Qt table whose standard editor commits every keystroke through its model to the same
// statements), the recompute of a class (against the raw statements), and the statistics window
// filled and painted (against the SQL that computes the same figures). Two files hold the same
// two classes (35 x 60 and 200 x 98): one of about 10 thousand scores, and one of about a million
// in which every student of those classes has years of past classes and thousands of scores.

#include "Anchors.h"
#include "Paired.h"

#include "data/Backups.h"
#include "data/DataFile.h"
#include "data/DemoFile.h"
#include "data/Undo.h"
#include "gradesheet/GradeForm.h"
#include "history/HistoryForm.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "statistics/StatisticsForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QChartView>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <map>

namespace {

// Answers every question with its first button and shows nothing.
class SilentUi final : public Ui {
public:
    Answer MsgBox(const QString&, Buttons) override { return Answer::Ok; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> OpenFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> SaveFile(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> ChooseFolder(const QString&) override { return std::nullopt; }
    bool PrinterSetup() override { return false; }
    void ShowReport(const Printable&) override {}
    void ShowHelp(const QString&, HelpCommand, int) override {}
    void ShowModal(Form& form) override { form.hide(); }
    void SetBusy(bool) override {}
};

// Each file twice: the program's copy and the anchor's, so that neither side's writes empty the
// other's page cache. Made when first asked for.
struct File {
    QString ours, anchor;
    QList<int> classes;  // the 35 x 60 class, then the 200 x 98 class
};

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

const File& fileOf(int which) {
    static std::map<int, File> made;
    if (auto it = made.find(which); it != made.end()) return it->second;
    File& f = made[which];
    demo::Spec spec;
    spec.classes = {{"Class of 35", "2026", 35, 60, 1.0, false}, {"Class of 200", "2026", 200, 98, 0.4, true}};
    if (which == 1) spec.fillerScores = 1000000 - 9940;
    f.ours = folder().filePath(QString("file%1.TLR").arg(which));
    f.anchor = folder().filePath(QString("anchor%1.TLR").arg(which));
    f.classes = demo::Generate(f.ours, spec).classIds;
    {
        // The first student's first score, which every keystroke changes, is there.
        anchors::Raw raw(f.ours);
        for (int cls : f.classes) raw.ensureScore(raw.roster(cls)[0], raw.assignments(cls)[0]);
    }
    QFile::copy(f.ours, f.anchor);
    return f;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Counts the paint events of widgets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QList<QWidget*>& widgets) {
        for (QWidget* w : widgets) w->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Lets the event loop run until the widget has been painted more than `count` times.
void waitForPaint(const PaintCounter& counter, int count) {
    QElapsedTimer clock;
    clock.start();
    while (counter.paints == count)
        if (QCoreApplication::processEvents(QEventLoop::AllEvents), clock.elapsed() > 5000) qFatal("no paint came");
}

void activate(QWidget* window, QWidget* focus) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qFatal("the window never became active");
    focus->setFocus();
    QCoreApplication::processEvents();
}

// A grade sheet on one class of one file; shown on the screen when asked.
struct Sheet {
    SilentUi ui;
    Context ctx{ui};
    GradeForm* form = nullptr;

    Sheet(const QString& path, int classId, bool shown) {
        ctx.state.FileName = path;
        datafile::OpenDB(ctx.state, ui);
        ctx.state.CurrentClassID = classId;
        form = &ctx.forms.get<GradeForm>();
        form->resize(1100, 700);
        if (shown) {
            form->show();
            if (!QTest::qWaitForWindowExposed(form)) qFatal("the grade sheet was never shown");
        }
        form->UpdateForm();
        QCoreApplication::processEvents();
    }
    QTableView* table() const { return form->GradeGrid->table(); }
    // Where the grid paints its cells: the scrolling part and the part frozen at its left.
    QList<QWidget*> cells() const {
        QList<QWidget*> out;
        for (QTableView* view : form->GradeGrid->findChildren<QTableView*>()) out << view->viewport();
        return out;
    }

    // How its grid is laid out, for a plain table to match.
    anchors::GridShape shape() const {
        anchors::GridShape s;
        for (int c = 0; c < table()->model()->columnCount(); ++c) s.widths << table()->columnWidth(c);
        s.size = table()->size();
        s.rowHeight = table()->rowHeight(0);
        s.headingHeight = table()->horizontalHeader()->height();
        return s;
    }
};

struct Case {
    const File& file;
    int classId;
    explicit Case(const benchmark::State& state)
        : file(fileOf(int(state.range(0)))), classId(file.classes[int(state.range(1))]) {}
    const QString& ours() const { return file.ours; }
    const QString& anchor() const { return file.anchor; }
};

void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"file", "class"});
    for (int file : {0, 1})
        for (int cls : {0, 1}) b->Args({file, cls});
    paired::Rounds(b);
}

template <class Work>
paired::Side timed(Work work) {
    return [work] {
        const double start = wallSeconds();
        work();
        return wallSeconds() - start;
    };
}

// ---------------------------------------------------------------------------------------------
// Filling the grid: the reads alone, and the whole of what the teacher waits for.

void BM_Fill(benchmark::State& state) {
    const Case c(state);
    Sheet sheet(c.ours(), c.classId, false);
    anchors::Raw raw(c.anchor());
    paired::Round(state, timed([&] { sheet.form->FillGradeGrid(); }), timed([&] { raw.fillReads(c.classId); }));
}
BENCHMARK(BM_Fill)->Apply(Cases);

void BM_FillPaint(benchmark::State& state) {
    const Case c(state);
    Sheet sheet(c.ours(), c.classId, true);
    PaintCounter sheetPaints(sheet.cells());
    anchors::PlainTable plain(c.anchor(), c.classId, sheet.shape());
    plain.view().show();
    if (!QTest::qWaitForWindowExposed(&plain.view())) qFatal("the table was never shown");
    PaintCounter plainPaints({plain.view().viewport()});
    paired::Round(state, timed([&] {
                      const int before = sheetPaints.paints;
                      sheet.form->FillGradeGrid();
                      waitForPaint(sheetPaints, before);
                  }),
                  timed([&] {
                      const int before = plainPaints.paints;
                      plain.fill();
                      waitForPaint(plainPaints, before);
                  }));
}
BENCHMARK(BM_FillPaint)->Apply(Cases);

// ---------------------------------------------------------------------------------------------
// One keystroke in a score cell: the key through the window system to the cell editor, the score
// stored, the 10 ms recompute timer, the average stored and painted. Only the timer's idle wait
// is left out of the work (and shown apart); in processor time, the wait costs nothing.

class TimerWatch : public QObject {
public:
    TimerWatch(QTimer* t, const PaintCounter& paints) : m_paints(paints) { t->installEventFilter(this); }
    double wall = 0, cpu = 0;
    int paintsThen = 0;
    bool fired = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Timer) {
            wall = wallSeconds();
            cpu = paired::threadSeconds();
            paintsThen = m_paints.paints;
            fired = true;
        }
        return false;
    }

private:
    const PaintCounter& m_paints;
};

// Types alternately 7 and 8 over the whole score of the first student's first assignment.
class ProgramKeys {
public:
    explicit ProgramKeys(Sheet& sheet) : m_sheet(sheet), m_painted(sheet.cells()), m_timer(sheet.form->CalculateTimer, m_painted) {
        GradeForm& f = *sheet.form;
        // The assignment panel is shown, with how the class did: each key updates its figures.
        if (!f.AsnInfoFrame->isVisible()) qFatal("the assignment panel is hidden");
        QTableView* table = sheet.table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 3)).center());
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == f.GradeText; }, 2000)) qFatal("no cell editor");
    }
    void toFront() { activate(m_sheet.form, m_sheet.form->GradeText); }

    double key(bool processorTime) {
        GradeForm& f = *m_sheet.form;
        auto now = [&] { return processorTime ? paired::threadSeconds() : wallSeconds(); };
        f.GradeText->selectAll();  // the next digit replaces the score, as a teacher retypes it
        QCoreApplication::processEvents();  // the selection shown before the key comes
        m_timer.fired = false;
        const double start = now();
        QTest::keyClick(f.window()->windowHandle(), ++m_keys % 2 ? '7' : '8');
        QCoreApplication::processEvents();  // the editor shows the digit
        const double stored = now(), storedWall = wallSeconds();
        // The wait is spent polling, as a busy machine would: an idle processor wakes slowly, and
        // that would be counted against the work after the wait.
        while (!m_timer.fired) QCoreApplication::processEvents(QEventLoop::AllEvents);
        waitForPaint(m_painted, m_timer.paintsThen);
        m_waited += m_timer.wall - storedWall;
        const double end = now();
        return (stored - start) + (end - (processorTime ? m_timer.cpu : m_timer.wall));
    }
    double waitedPerKey() const { return m_keys ? m_waited / m_keys : 0; }

private:
    Sheet& m_sheet;
    PaintCounter m_painted;
    TimerWatch m_timer;
    int m_keys = 0;
    double m_waited = 0;
};

// The same keystroke typed into the standard editor of a plain Qt table.
class PlainKeys {
public:
    explicit PlainKeys(anchors::PlainTable& table) : m_table(table), m_painted({table.view().viewport()}) {}
    // The editor closes when its window loses the focus; the teacher opens it again.
    void toFront() {
        activate(&m_table.view(), &m_table.view());
        if (!m_table.editor()) m_table.startEditing(0, 3);
        if (!qobject_cast<QLineEdit*>(m_table.editor())) qFatal("no line editor in the plain table");
        activate(&m_table.view(), m_table.editor());
    }

    double key(bool processorTime) {
        auto* editor = static_cast<QLineEdit*>(m_table.editor());
        auto now = [&] { return processorTime ? paired::threadSeconds() : wallSeconds(); };
        editor->selectAll();
        QCoreApplication::processEvents();
        const int before = m_painted.paints;
        const double start = now();
        QTest::keyClick(m_table.view().window()->windowHandle(), ++m_keys % 2 ? '7' : '8');
        waitForPaint(m_painted, before);
        return now() - start;
    }

private:
    anchors::PlainTable& m_table;
    PaintCounter m_painted;
    int m_keys = 0;
};

paired::Turns keyTurns(ProgramKeys& ours, std::function<void()> beforeAnchor = {}) {
    paired::Turns turns;
    turns.seconds = 0;
    turns.operations = 15;
    turns.beforeOurs = [&ours] { ours.toFront(); };
    turns.beforeAnchor = std::move(beforeAnchor);
    return turns;
}

// Against the statements alone, durable commits on both sides.
void BM_KeystrokeRaw(benchmark::State& state) {
    const Case c(state);
    Sheet sheet(c.ours(), c.classId, true);
    ProgramKeys ours(sheet);
    anchors::Raw raw(c.anchor());
    const int student = raw.roster(c.classId)[0], assignment = raw.assignments(c.classId)[0];
    int n = 0;
    paired::Round(state, [&] { return ours.key(false); },
                  timed([&] { raw.keystroke(student, assignment, c.classId, ++n % 2 ? 7 : 8); }), keyTurns(ours));
    state.counters["timer_wait_ms"] = 1000 * ours.waitedPerKey();
}
BENCHMARK(BM_KeystrokeRaw)->Apply(Cases);

// Against a plain Qt table: durable commits and the time the teacher waits, or, with
// synchronous=OFF on both sides, the processor time of what each adds to the statements.
void plainQtKeystroke(benchmark::State& state, bool durable) {
    const Case c(state);
    Sheet sheet(c.ours(), c.classId, true);
    if (!durable) sheet.ctx.state.CurrentDB.Execute("PRAGMA synchronous = OFF");
    ProgramKeys ours(sheet);
    anchors::PlainTable plain(c.anchor(), c.classId, sheet.shape());
    plain.raw().setDurable(durable);
    plain.fill();
    plain.view().show();
    if (!QTest::qWaitForWindowExposed(&plain.view())) qFatal("the table was never shown");
    PlainKeys theirs(plain);
    paired::Round(state, [&] { return ours.key(!durable); }, [&] { return theirs.key(!durable); },
                  keyTurns(ours, [&] { theirs.toFront(); }));
}

void BM_KeystrokeQt(benchmark::State& state) { plainQtKeystroke(state, true); }
BENCHMARK(BM_KeystrokeQt)->Apply(Cases);

void BM_KeystrokeQtProcessor(benchmark::State& state) { plainQtKeystroke(state, false); }
BENCHMARK(BM_KeystrokeQtProcessor)->Apply(Cases);

// ---------------------------------------------------------------------------------------------
// Recomputing every average of a class in one transaction.

void BM_RecalculateAll(benchmark::State& state) {
    const Case c(state);
    Sheet sheet(c.ours(), c.classId, false);
    anchors::Raw raw(c.anchor());
    paired::Round(state, timed([&] { sheet.form->RecalculateAll(); }), timed([&] { raw.recomputeClass(c.classId); }));
}
BENCHMARK(BM_RecalculateAll)->Apply(Cases);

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
    paired::Round(state, timed([&] {
                      const int before[] = {table.paints, averages.paints, histogram.paints};
                      window.showClass(c.classId, assignment);
                      waitForPaint(table, before[0]);
                      waitForPaint(averages, before[1]);
                      waitForPaint(histogram, before[2]);
                  }),
                  timed([&] { benchmark::DoNotOptimize(raw.classStatistics(c.classId)); }));
}
BENCHMARK(BM_StatisticsWindow)->Apply(Cases);

// ---------------------------------------------------------------------------------------------
// Undo and redo of a deleted assignment of the 200-student class with its scores, the averages of
// the class following, against the raw statements that put back and delete the same rows and
// compute the same averages.

void LargeClass(benchmark::internal::Benchmark* b) {
    b->ArgNames({"file", "class"});
    for (int file : {0, 1}) b->Args({file, 1});
    paired::Rounds(b);
}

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
    h.ours = folder().filePath("history.TLR");
    h.anchor = folder().filePath("history-anchor.TLR");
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
    QTableWidget plain(0, 3);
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
                      const std::vector<std::string> cells = raw.cellHistory(h.student, h.assignment);
                      plain.setRowCount(int(cells.size() / 3));
                      for (size_t i = 0; i < cells.size(); ++i)
                          plain.setItem(int(i / 3), int(i % 3), new QTableWidgetItem(QString::fromStdString(cells[i])));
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
// long it takes against the sqlite3 shell's ".backup" of the same file, and the longest time the
// event loop waited for a step (what a keystroke could wait).

void BM_BackupWhileOpen(benchmark::State& state) {
    const Case c(state);
    engine::Database db = engine::Workspace::Default().OpenDatabase(c.ours());
    QDateTime clock = QDateTime::currentDateTime();
    backups::Keeper keeper([&clock] { return clock; });
    const QString copy = folder().filePath("shell-copy.TLR");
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
                      QProcess shell;
                      shell.start("sqlite3", {c.anchor(), QString(".backup '%1'").arg(copy)});
                      if (!shell.waitForFinished(60000) || shell.exitCode() != 0) qFatal("sqlite3 .backup failed");
                      QFile::remove(copy);
                  }),
                  [] {
                      paired::Turns turns;
                      turns.seconds = 0;
                      turns.operations = 1;
                      turns.oneTurnEach = true;
                      return turns;
                  }());
    state.counters["longest_pause_ms"] = 1000 * longest;
    db.Close();
}
BENCHMARK(BM_BackupWhileOpen)->Apply(LargeClass);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qputenv("TALLYROLL_WINDIR", QDir::tempPath().toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
