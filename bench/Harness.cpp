/*
 * Makes the benchmarks' fixtures once per run. fileOf and lockedOf generate test files in one
 * temporary folder and memoize them, and Sheet opens a grade sheet on one class of such a file.
 * PaintCounter, waitForPaint and activate run the event loop until a paint or an activation has
 * happened. Cases and LargeClass register the argument pairs that Case maps back to a file and a
 * class.
 */
#include "Harness.h"

#include "data/Crypt.h"
#include "data/DataFile.h"
#include "data/DemoFile.h"
#include "data/History.h"
#include "platform/ui/GridControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <map>

namespace bench {

QString folder(const QString& name) {
    // Made on the first call and removed, with every file in it, when the program exits.
    static QTemporaryDir dir;
    return dir.filePath(name);
}

const File& fileOf(int which) {
    static std::map<int, File> made;
    // Memoized per index; the returned reference stays valid because std::map never moves its
    // nodes when later entries are inserted.
    if (auto it = made.find(which); it != made.end()) return it->second;
    File& f = made[which];
    demo::Plan plan;
    plan.classes = {{"Class of 35", "2026", 35, 60, 1.0, false}, {"Class of 200", "2026", 200, 98, 0.4, true}};
    // The filler scores bring only file 1 to about a million scores.
    if (which == 1) plan.fillerScores = 1000000 - 9940;
    f.ours = folder(QString("file%1.TLR").arg(which));
    f.anchor = folder(QString("anchor%1.TLR").arg(which));
    f.classes = demo::Generate(f.ours, plan).classIds;
    {
        // The history table is added before the copy below, so the anchor has it too, and the
        // database is closed before Raw opens the same file.
        engine::Database db = engine::Workspace::Default().OpenDatabase(f.ours);
        history::AddTable(db);
        db.Close();
    }
    {
        // The first student's first score, which every keystroke changes, is there.
        anchors::Raw raw(f.ours);
        for (int cls : f.classes) raw.ensureScore(raw.roster(cls)[0], raw.assignments(cls)[0]);
    }
    // Copied after every write, so the anchor starts identical to ours.
    QFile::copy(f.ours, f.anchor);
    return f;
}

double wallSeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

PaintCounter::PaintCounter(const QList<QWidget*>& widgets) {
    for (QWidget* w : widgets) w->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::Paint) ++paints;
    // Returning false lets the paint still reach the widget; the filter only counts.
    return false;
}

void waitForPaint(const PaintCounter& counter, int count) {
    QElapsedTimer clock;
    clock.start();
    // Waits for any change from the caller's earlier reading, so a count of 3 ends at the fourth
    // paint, and aborts the run if none comes within five seconds.
    while (counter.paints == count) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter.paints == count && clock.elapsed() > 5000) qFatal("no paint came");
    }
}

void activate(QWidget* window, QWidget* focus) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qFatal("the window never became active");
    // Focus is set only after activation, so keys sent next reach this widget; the event pass
    // delivers the focus change.
    focus->setFocus();
    QCoreApplication::processEvents();
}

const Locked& lockedOf(int which) {
    static std::map<int, Locked> made;
    if (auto it = made.find(which); it != made.end()) return it->second;
    const File& f = fileOf(which);
    Locked& l = made[which];
    const QString source = folder(QString("with-password%1.TLR").arg(which));
    l.plain = folder(QString("plain-with-password%1.TLR").arg(which));
    l.encrypted = folder(QString("encrypted%1.TLR").arg(which));
    QFile::copy(f.anchor, source);
    engine::Database db = engine::Workspace::Default().OpenDatabase(source);
    // Leaves exactly one Security row, holding the Crypt form of the bench password.
    db.Execute("DELETE FROM Security");
    db.Run("INSERT INTO Security (Password) VALUES (?)", {secret::Crypt(kBenchPassword)});
    // Both written anew the same way, so that they differ in nothing but the encryption.
    db.ExportTo(l.plain, {});
    // The plain export gets an empty key and the encrypted one a key made from the password, while
    // the source copy is left on disk unused.
    db.ExportTo(l.encrypted, engine::cipher::NewKey(kBenchPassword));
    db.Close();
    return l;
}

Sheet::Sheet(const QString& path, int classId, bool shown, const QString& password) {
    ctx.state.FileName = path;
    ctx.state.FilePassword = password;
    datafile::OpenDB(ctx.state, ui);
    // The class is chosen after the file is opened and before the form is fetched.
    ctx.state.CurrentClassID = classId;
    form = &ctx.forms.get<GradeForm>();
    // A fixed size, so the grid's shape is the same on every run for the anchor's table to match.
    form->resize(1100, 700);
    if (shown) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form)) qFatal("the grade sheet was never shown");
    }
    form->UpdateForm();
    QCoreApplication::processEvents();
}

QList<QWidget*> Sheet::cells() const {
    QList<QWidget*> out;
    for (QTableView* view : form->GradeGrid->findChildren<QTableView*>()) out << view->viewport();
    return out;
}

anchors::GridShape Sheet::shape() const {
    anchors::GridShape s;
    for (int c = 0; c < table()->model()->columnCount(); ++c) s.widths << table()->columnWidth(c);
    s.size = table()->size();
    s.rowHeight = table()->rowHeight(0);
    s.headingHeight = table()->horizontalHeader()->height();
    return s;
}

void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"file", "class"});
    // The second argument indexes File::classes and is not a class id; Case maps it to one.
    for (int file : {0, 1})
        for (int cls : {0, 1}) b->Args({file, cls});
    paired::Rounds(b);
}

void LargeClass(benchmark::internal::Benchmark* b) {
    b->ArgNames({"file", "class"});
    for (int file : {0, 1}) b->Args({file, 1});
    paired::Rounds(b);
}

}  // namespace bench
