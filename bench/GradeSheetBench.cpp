// What the teacher waits for on the grade sheet, each paired with an anchor that does the same
// work with nothing of the program's: the grid's reads (against the raw SQLite reads), a grid fill
// shown and painted (against a plain QTableView over a table model of the same texts), one
// keystroke sent through the window system (against the statements it needs in one durable
// commit, against a plain Qt table whose standard editor commits every keystroke through its model
// to those statements, and against the same program keeping no history), and the recompute of a
// class (against the raw statements). Two files hold the same two classes (35 x 60 and 200 x 98):
// one of about 10 thousand scores, and one of about a million in which every student of those
// classes has years of past classes and thousands of scores. Apart from those, the sample's grade
// sheet with a 10 MB name in it, against the sample's; and the keystroke, fill and recompute of an
// encrypted grade book against the same grade book plain.

#include "Harness.h"

#include "data/Categories.h"
#include "data/DemoFile.h"
#include "data/StoredAverages.h"
#include "data/Schema.h"
#include "data/Averages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>

using namespace bench;

namespace {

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
        activate(sheet.form, table);  // another sheet may be in front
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

// Against the statements alone in one durable commit: the floor the disk sets.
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

// Against the same program on a copy of the file that keeps no history: what recording each
// change costs a keystroke.
void BM_KeystrokeHistory(benchmark::State& state) {
    const Case c(state);
    const QString bare = folder(QString("no-history-%1.TLR").arg(state.range(0)));
    if (!QFile::exists(bare)) QFile::copy(c.anchor(), bare);
    Sheet sheet(c.ours(), c.classId, true);
    Sheet without(bare, c.classId, true);
    without.ctx.state.History.Detach();
    ProgramKeys ours(sheet), theirs(without);
    paired::Round(state, [&] { return ours.key(false); }, [&] { return theirs.key(false); },
                  keyTurns(ours, [&] { theirs.toFront(); }));
}
BENCHMARK(BM_KeystrokeHistory)->Apply(Cases);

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
// A class that adds up by categories: four of them (the lowest two homework scores and the lowest
// quiz dropped, the three best projects kept), the class's assignments spread over them.

// A copy of the file in which the large class has its categories, with its averages stored by them.
QString withCategories(const Case& c, int which) {
    const QString path = folder(QString("categories-%1.TLR").arg(which));
    if (QFile::exists(path)) return path;
    QFile::copy(c.anchor(), path);
    engine::Database db = engine::Workspace::Default().OpenDatabase(path);
    categories::AddTables(db);
    using categories::Rule;
    using categories::Sum;
    engine::InTransaction(db, [&] {
        QList<std::int32_t> ids;
        for (const categories::Stored& s : {categories::Stored{{0, 20, Rule::DropLowest, 2, Sum::ByPoints}, "Homework"},
                                           categories::Stored{{0, 30, Rule::DropLowest, 1, Sum::EachEqual}, "Quizzes"},
                                           categories::Stored{{0, 40, Rule::None, 0, Sum::ByPoints}, "Tests"},
                                           categories::Stored{{0, 10, Rule::KeepHighest, 3, Sum::ByPoints}, "Projects"}})
            ids << categories::Add(db, c.classId, s);
        int n = 0;
        for (const QVariantList& a : db.Select("SELECT AssignmentID FROM Assignments WHERE ClassID = ? ORDER BY Date", {c.classId}))
            categories::Assign(db, a[0].toInt(), ids[n++ % 4], false);
        averages::ClassesDue(db, {c.classId});
    });
    db.Close();
    return path;
}

// One keystroke in the class with categories against the same keystroke in the class without.
void BM_KeystrokeCategories(benchmark::State& state) {
    const Case c(state);
    const QString plainCopy = folder(QString("plain-%1.TLR").arg(state.range(0)));
    if (!QFile::exists(plainCopy)) QFile::copy(c.anchor(), plainCopy);
    Sheet sheet(withCategories(c, int(state.range(0))), c.classId, true);
    Sheet plain(plainCopy, c.classId, true);
    ProgramKeys ours(sheet), theirs(plain);
    paired::Round(state, [&] { return ours.key(false); }, [&] { return theirs.key(false); },
                  keyTurns(ours, [&] { theirs.toFront(); }));
}
BENCHMARK(BM_KeystrokeCategories)->Apply(LargeClass);

// Every average of the class with categories recomputed and stored in one transaction, against
// the raw reads and the same rules in a plain loop.
void BM_RecalculateCategories(benchmark::State& state) {
    const Case c(state);
    const QString path = withCategories(c, int(state.range(0)));
    const QString anchorCopy = folder(QString("categories-anchor-%1.TLR").arg(state.range(0)));
    if (!QFile::exists(anchorCopy)) QFile::copy(path, anchorCopy);
    Sheet sheet(path, c.classId, false);
    anchors::Raw raw(anchorCopy);
    paired::Round(state, timed([&] { sheet.form->RecalculateAll(); }), timed([&] { raw.recomputeClassByCategories(c.classId); }));
}
BENCHMARK(BM_RecalculateCategories)->Apply(LargeClass);

// ---------------------------------------------------------------------------------------------
// An encrypted grade book against the same grade book plain, both with a password: a keystroke,
// a fill shown and painted, the recompute of a class.

void BM_KeystrokeEncrypted(benchmark::State& state) {
    const Case c(state);
    const Locked& file = lockedOf(int(state.range(0)));
    Sheet encrypted(file.encrypted, c.classId, true, kBenchPassword);
    Sheet plain(file.plain, c.classId, true, kBenchPassword);
    ProgramKeys ours(encrypted), theirs(plain);
    paired::Round(state, [&] { return ours.key(false); }, [&] { return theirs.key(false); },
                  keyTurns(ours, [&] { theirs.toFront(); }));
}
BENCHMARK(BM_KeystrokeEncrypted)->Apply(Cases);

void BM_FillPaintEncrypted(benchmark::State& state) {
    const Case c(state);
    const Locked& file = lockedOf(int(state.range(0)));
    Sheet encrypted(file.encrypted, c.classId, true, kBenchPassword);
    Sheet plain(file.plain, c.classId, true, kBenchPassword);
    PaintCounter ourPaints(encrypted.cells()), theirPaints(plain.cells());
    const auto filled = [](Sheet& sheet, PaintCounter& paints) {
        return timed([&] {
            const int before = paints.paints;
            sheet.form->FillGradeGrid();
            waitForPaint(paints, before);
        });
    };
    paired::Round(state, filled(encrypted, ourPaints), filled(plain, theirPaints));
}
BENCHMARK(BM_FillPaintEncrypted)->Apply(Cases);

void BM_RecalculateEncrypted(benchmark::State& state) {
    const Case c(state);
    const Locked& file = lockedOf(int(state.range(0)));
    Sheet encrypted(file.encrypted, c.classId, false, kBenchPassword);
    Sheet plain(file.plain, c.classId, false, kBenchPassword);
    paired::Round(state, timed([&] { encrypted.form->RecalculateAll(); }), timed([&] { plain.form->RecalculateAll(); }));
}
BENCHMARK(BM_RecalculateEncrypted)->Apply(Cases);

// ---------------------------------------------------------------------------------------------
// A text far past its field's size, written by another tool: the sample's grade sheet opened on
// the class of a student whose last name is 10 MB, shown and painted, against the same sheet of
// the sample as it is (anchor 0) and of the sample with that name as the sheet shows it, cut to
// its field's size (anchor 1).

// A copy of the sample whose student has the last name given, written as another tool can, past
// the field's rules.
QString sampleWithName(const QString& name, const QString& lastName, int classId) {
    const QString path = folder(name);
    if (QFile::exists(path)) return path;
    QFile::copy(folder("sample.TLR"), path);
    anchors::Raw raw(path);
    sqlite3_step(anchors::Query(raw.st("PRAGMA ignore_check_constraints = ON")));
    const anchors::Query update(raw.st("UPDATE Students SET LastName = ? WHERE StudentID = ?"));
    const QByteArray text = lastName.toUtf8();
    sqlite3_bind_text(update, 1, text.constData(), int(text.size()), SQLITE_STATIC);
    sqlite3_bind_int(update, 2, raw.roster(classId).at(0));
    if (sqlite3_step(update) != SQLITE_DONE) qFatal("the name was not written");
    return path;
}

void BM_LongName(benchmark::State& state) {
    const QString sample = folder("sample.TLR");
    if (!QFile::exists(sample)) demo::Generate(sample, demo::SchoolYear());
    const int classId = anchors::Raw(sample).ids("SELECT min(ClassID) FROM Classes WHERE ClassID >= ?", 0).at(0);
    const QString longName(10 << 20, 'L');
    const QString anchor = state.range(0) == 0 ? sample
                                               : sampleWithName("shown name.TLR", schema::Shown(longName, "Students", "LastName"), classId);
    Sheet ours(sampleWithName("long name.TLR", longName, classId), classId, true), theirs(anchor, classId, true);
    PaintCounter ourPaints(ours.cells()), theirPaints(theirs.cells());
    const auto opened = [](Sheet& sheet, PaintCounter& paints) {
        return timed([&] {
            const int before = paints.paints;
            sheet.form->UpdateForm();
            waitForPaint(paints, before);
        });
    };
    paired::Turns turns;
    turns.beforeOurs = [&] { activate(ours.form, ours.table()); };
    turns.beforeAnchor = [&] { activate(theirs.form, theirs.table()); };
    paired::Round(state, opened(ours, ourPaints), opened(theirs, theirPaints), turns);
}
BENCHMARK(BM_LongName)->Apply([](benchmark::internal::Benchmark* b) {
    b->ArgName("anchor")->Arg(0)->Arg(1);
    paired::Rounds(b);
});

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
