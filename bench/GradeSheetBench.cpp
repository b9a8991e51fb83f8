// What the teacher waits for on the grade sheet, against anchors that do the same work with
// nothing of the program's: a grid fill shown and painted (against a plain QTableView over a
// QStandardItemModel holding the same texts), the fill's reads alone (against the raw SQLite
// reads), one keystroke sent through the event loop (against the statements it needs), and the
// recompute of a class (against the raw statements). Two files hold the same two classes (35 x 60
// and 200 x 98): one of about 10 thousand scores, and one of about a million in which every
// student of those classes has years of past classes and thousands of scores.

#include "data/Averages.h"
#include "data/DataFile.h"
#include "data/DemoFile.h"
#include "gradesheet/GradeForm.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

// Answers every question with its first button and shows nothing.
class SilentUi final : public Ui {
public:
    Answer MsgBox(const QString&, Buttons) override { return Answer::Ok; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> OpenFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> SaveFile(const QString&, const QString&) override { return std::nullopt; }
    bool PrinterSetup() override { return false; }
    void ShowReport(const Printable&) override {}
    void ShowHelp(const QString&, HelpCommand, int) override {}
    void ShowModal(Form& form) override { form.hide(); }
    void SetBusy(bool) override {}
};

struct Files {
    QTemporaryDir dir;
    QString small, large;
    QList<int> classes;  // the 35 x 60 class, then the 200 x 98 class
};

Files& files() {
    static Files f = [] {
        Files made;
        made.small = made.dir.filePath("small.TLR");
        made.large = made.dir.filePath("large.TLR");
        demo::Spec spec;
        spec.classes = {{"Class of 35", "2026", 35, 60, 1.0, false}, {"Class of 200", "2026", 200, 98, 0.4, true}};
        made.classes = demo::Generate(made.small, spec).classIds;
        spec.fillerScores = 1000000 - 9940;
        demo::Generate(made.large, spec);
        return made;
    }();
    return f;
}

const QString& fileOf(int which) { return which == 0 ? files().small : files().large; }

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Lets the event loop run until the widget has been painted again; false if it never was.
bool waitForPaint(const PaintCounter& counter, int before) {
    QElapsedTimer clock;
    clock.start();
    while (counter.paints == before && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return counter.paints > before;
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
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form)) qFatal("the grade sheet never became active");
        }
        form->UpdateForm();
        QCoreApplication::processEvents();
    }
};

// Raw statements on their own connection, set up as the program sets up its own.
struct Raw {
    sqlite3* db = nullptr;
    std::map<std::string, sqlite3_stmt*> cache;

    explicit Raw(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr,
                     nullptr, nullptr);
    }
    ~Raw() {
        for (auto& [sql, st] : cache) sqlite3_finalize(st);
        sqlite3_close(db);
    }
    sqlite3_stmt* st(const std::string& sql) {
        sqlite3_stmt*& s = cache[sql];
        if (!s) sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        sqlite3_reset(s);
        return s;
    }
    std::vector<int> ids(const std::string& sql, int classId) {
        std::vector<int> out;
        sqlite3_stmt* s = st(sql);
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW) out.push_back(sqlite3_column_int(s, 0));
        return out;
    }
    // Steps through a query's rows and reads every column in its own type.
    void readAll(const char* sql, int classId) {
        sqlite3_stmt* s = st(sql);
        sqlite3_bind_int(s, 1, classId);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c) switch (sqlite3_column_type(s, c)) {
                    case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(s, c)); break;
                    case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(s, c)); break;
                    case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(s, c)); break;
                    default: break;
                }
    }
    bool weighted(int classId) {
        sqlite3_stmt* s = st("SELECT UseWeight FROM Classes WHERE ClassID = ?");
        sqlite3_bind_int(s, 1, classId);
        return sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) == 1;
    }
    // The average from the class's assignments, as the program reads it.
    double average(int student, int classId, bool weighted) {
        sqlite3_stmt* s = st(averages::kScoresInClass);
        sqlite3_bind_int(s, 1, student);
        sqlite3_bind_int(s, 2, classId);
        float points = 0, total = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            const float score = float(sqlite3_column_double(s, 1)), max = float(sqlite3_column_double(s, 2));
            const float weight = sqlite3_column_type(s, 3) == SQLITE_NULL ? 1.0f : float(sqlite3_column_double(s, 3));
            if (weighted && max != 0) points += score * weight / max, total += weight;
            if (!weighted) points += score, total += max;
        }
        return total > 0 ? points / total : 0;
    }
    void storeAverage(int student, int classId, double average) {
        sqlite3_stmt* s = st("UPDATE StudentClass SET Average = ? WHERE StudentID = ? AND ClassID = ?");
        sqlite3_bind_double(s, 1, double(float(average)));
        sqlite3_bind_int(s, 2, student);
        sqlite3_bind_int(s, 3, classId);
        sqlite3_step(s);
    }
};

const char* kRoster =
    "SELECT Students.StudentID FROM Students INNER JOIN StudentClass ON Students.StudentID = StudentClass.StudentID "
    "WHERE StudentClass.ClassID = ? ORDER BY LastName, FirstName";
const char* kAssignments = "SELECT AssignmentID FROM Assignments WHERE ClassID = ? ORDER BY Date";

void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"file", "class"});
    for (int file : {0, 1})
        for (int cls : {0, 1}) b->Args({file, cls});
    b->Unit(benchmark::kMillisecond);
}

void Args(benchmark::internal::Benchmark* b) {
    Cases(b);
    b->UseRealTime();
}

// ---------------------------------------------------------------------------------------------
// Filling the grid: the reads alone, and the whole of what the teacher waits for.

void BM_Fill(benchmark::State& state) {
    Sheet sheet(fileOf(int(state.range(0))), files().classes[int(state.range(1))], false);
    for (auto _ : state) sheet.form->FillGradeGrid();
    state.counters["cells"] = sheet.form->GradeGrid->Rows() * sheet.form->GradeGrid->Cols();
}
BENCHMARK(BM_Fill)->Apply(Args);

void BM_RawFill(benchmark::State& state) {
    Raw raw(fileOf(int(state.range(0))));
    const int classId = files().classes[int(state.range(1))];
    for (auto _ : state) {
        for (const char* sql :
             {"SELECT Students.StudentID, LastName, FirstName FROM Students INNER JOIN StudentClass ON "
              "Students.StudentID = StudentClass.StudentID WHERE StudentClass.ClassID = ? ORDER BY LastName, FirstName",
              "SELECT AssignmentID, Description, MaximumPoints FROM Assignments WHERE ClassID = ? ORDER BY Date",
              "SELECT StudentID, Average, Grade FROM StudentClass WHERE ClassID = ?",
              "SELECT Scores.StudentID, Scores.AssignmentID, Scores.Score FROM Scores INNER JOIN Assignments ON "
              "Scores.AssignmentID = Assignments.AssignmentID WHERE Assignments.ClassID = ?"})
            raw.readAll(sql, classId);
    }
}
BENCHMARK(BM_RawFill)->Apply(Args);

void BM_FillPaint(benchmark::State& state) {
    Sheet sheet(fileOf(int(state.range(0))), files().classes[int(state.range(1))], true);
    PaintCounter painted(sheet.form->GradeGrid->table()->viewport());
    for (auto _ : state) {
        const int before = painted.paints;
        sheet.form->FillGradeGrid();
        if (!waitForPaint(painted, before)) {
            state.SkipWithError("no paint reached the grid");
            break;
        }
    }
}
BENCHMARK(BM_FillPaint)->Apply(Args);

// What a Qt developer gets out of the box: the same raw reads into a QStandardItemModel holding
// the same texts, shown in a plain QTableView laid out as the grade sheet's grid (its size, its
// column widths, its row and heading heights, so that as many cells show) and painted the same way.
void BM_QtTableFillPaint(benchmark::State& state) {
    Raw raw(fileOf(int(state.range(0))));
    const int classId = files().classes[int(state.range(1))];
    QList<int> widths;
    QSize size;
    int rowHeight = 0, headingHeight = 0;
    {
        Sheet sheet(fileOf(int(state.range(0))), classId, true);
        const QTableView* grid = sheet.form->GradeGrid->table();
        for (int c = 0; c < grid->model()->columnCount(); ++c) widths << grid->columnWidth(c);
        size = grid->size();
        rowHeight = grid->rowHeight(0);
        headingHeight = grid->horizontalHeader()->height();
    }
    QTableView view;
    view.resize(size);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(rowHeight);
    view.horizontalHeader()->setFixedHeight(headingHeight);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) qFatal("the table was never shown");
    PaintCounter painted(view.viewport());
    std::unique_ptr<QStandardItemModel> model;
    for (auto _ : state) {
        const int before = painted.paints;
        auto next = std::make_unique<QStandardItemModel>();
        std::map<int, int> rowOf, colOf;
        sqlite3_stmt* q = raw.st(
            "SELECT Students.StudentID, LastName || ', ' || FirstName FROM Students INNER JOIN StudentClass ON "
            "Students.StudentID = StudentClass.StudentID WHERE StudentClass.ClassID = ? ORDER BY LastName, FirstName");
        sqlite3_bind_int(q, 1, classId);
        QStringList headings{"", "Average", "Grade"};
        QList<QStringList> rows;
        while (sqlite3_step(q) == SQLITE_ROW) {
            rowOf[sqlite3_column_int(q, 0)] = int(rows.size());
            rows.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)))});
        }
        q = raw.st("SELECT AssignmentID, Description FROM Assignments WHERE ClassID = ? ORDER BY Date");
        sqlite3_bind_int(q, 1, classId);
        while (sqlite3_step(q) == SQLITE_ROW) {
            colOf[sqlite3_column_int(q, 0)] = int(headings.size());
            headings << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
        }
        for (QStringList& r : rows)
            while (r.size() < headings.size()) r << QString();
        q = raw.st("SELECT StudentID, Average, Grade FROM StudentClass WHERE ClassID = ?");
        sqlite3_bind_int(q, 1, classId);
        while (sqlite3_step(q) == SQLITE_ROW) {
            QStringList& r = rows[rowOf[sqlite3_column_int(q, 0)]];
            if (sqlite3_column_type(q, 1) != SQLITE_NULL) r[1] = runtime::FormatPercent(sqlite3_column_double(q, 1));
            r[2] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 2)));
        }
        q = raw.st("SELECT Scores.StudentID, Scores.AssignmentID, Scores.Score FROM Scores INNER JOIN Assignments ON "
                   "Scores.AssignmentID = Assignments.AssignmentID WHERE Assignments.ClassID = ?");
        sqlite3_bind_int(q, 1, classId);
        while (sqlite3_step(q) == SQLITE_ROW)
            rows[rowOf[sqlite3_column_int(q, 0)]][colOf[sqlite3_column_int(q, 1)]] = runtime::FormatSingle(sqlite3_column_double(q, 2));
        next->setHorizontalHeaderLabels(headings);
        for (int r = 0; r < rows.size(); ++r) {
            QList<QStandardItem*> items;
            for (const QString& text : rows[r]) items << new QStandardItem(text);
            next->appendRow(items);
        }
        view.setModel(next.get());
        for (int c = 0; c < widths.size(); ++c) view.setColumnWidth(c, widths[c]);
        model = std::move(next);
        if (!waitForPaint(painted, before)) {
            state.SkipWithError("no paint reached the table");
            break;
        }
    }
}
BENCHMARK(BM_QtTableFillPaint)->Apply(Args);

// ---------------------------------------------------------------------------------------------
// One keystroke in a score cell: the key through the window system to the cell editor, the score
// stored, the 10 ms recompute timer, the average stored and painted. The timer's wait is counted
// apart from the work.

class TimerWatch : public QObject {
public:
    explicit TimerWatch(QTimer* t) { t->installEventFilter(this); }
    std::chrono::steady_clock::time_point fired;
    bool hasFired = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Timer) {
            fired = std::chrono::steady_clock::now();
            hasFired = true;
        }
        return false;
    }
};

void BM_Keystroke(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    Sheet sheet(fileOf(int(state.range(0))), files().classes[int(state.range(1))], true);
    GradeForm& f = *sheet.form;
    QTableView* table = f.GradeGrid->table();
    const QModelIndex cell = table->model()->index(1, 3);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == f.GradeText; }, 2000)) qFatal("no cell editor");
    PaintCounter painted(table->viewport());
    TimerWatch timer(f.CalculateTimer);
    double waited = 0;
    int n = 0;
    for (auto _ : state) {
        f.GradeText->selectAll();  // the next digit replaces the score, as a teacher retypes it
        QCoreApplication::processEvents();  // the selection shown before the key comes
        const int before = painted.paints;
        timer.hasFired = false;
        const auto start = clock::now();
        QTest::keyClick(QGuiApplication::focusWindow(), ++n % 2 ? '7' : '8');
        const auto stored = clock::now();
        while (!timer.hasFired || painted.paints == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto done = clock::now();
        const std::chrono::duration<double> work = (stored - start) + (done - timer.fired);
        waited += std::chrono::duration<double>(timer.fired - stored).count();
        state.SetIterationTime(work.count());
    }
    state.counters["timer_wait_ms"] = benchmark::Counter(1000 * waited, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Keystroke)->Apply(Cases)->UseManualTime();

// The statements a keystroke needs: find the score, change it, read the class's choice of
// weights and the student's scores in the class, store the average. Each change is its own
// durable commit, as the program's are.
void BM_RawKeystroke(benchmark::State& state) {
    Raw raw(fileOf(int(state.range(0))));
    const int classId = files().classes[int(state.range(1))];
    const int student = raw.ids(kRoster, classId)[0];
    const int assignment = raw.ids(kAssignments, classId)[0];
    int n = 0;
    for (auto _ : state) {
        sqlite3_stmt* s = raw.st("SELECT rowid FROM Scores WHERE StudentID = ? AND AssignmentID = ?");
        sqlite3_bind_int(s, 1, student);
        sqlite3_bind_int(s, 2, assignment);
        sqlite3_step(s);
        const sqlite3_int64 rowid = sqlite3_column_int64(s, 0);
        s = raw.st("UPDATE Scores SET Score = ? WHERE rowid = ?");
        sqlite3_bind_double(s, 1, ++n % 2 ? 7 : 8);
        sqlite3_bind_int64(s, 2, rowid);
        sqlite3_step(s);
        raw.storeAverage(student, classId, raw.average(student, classId, raw.weighted(classId)));
    }
}
BENCHMARK(BM_RawKeystroke)->Apply(Args);

// ---------------------------------------------------------------------------------------------
// Recomputing every average of a class in one transaction.

void BM_RecalculateAll(benchmark::State& state) {
    Sheet sheet(fileOf(int(state.range(0))), files().classes[int(state.range(1))], false);
    for (auto _ : state) sheet.form->RecalculateAll();
}
BENCHMARK(BM_RecalculateAll)->Apply(Args);

void BM_RawRecalculateAll(benchmark::State& state) {
    Raw raw(fileOf(int(state.range(0))));
    const int classId = files().classes[int(state.range(1))];
    for (auto _ : state) {
        sqlite3_exec(raw.db, "BEGIN", nullptr, nullptr, nullptr);
        const bool weighted = raw.weighted(classId);
        for (int s : raw.ids(kRoster, classId)) raw.storeAverage(s, classId, raw.average(s, classId, weighted));
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_RawRecalculateAll)->Apply(Args);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qputenv("TALLYROLL_WINDIR", QDir::tempPath().toUtf8());
    benchmark::Initialize(&argc, argv);
    files();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
