#pragma once

// What the grade sheet benchmarks share: the two files they run on (each twice, the program's
// copy and the anchor's), a grade sheet opened on one class, and the ways to wait for a paint.

#include "Anchors.h"
#include "Paired.h"

#include "gradesheet/GradeForm.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTableView>

namespace bench {

// Answers every question with its first button and shows nothing.
class SilentUi final : public Ui {
public:
    Answer MsgBox(const QString&, Buttons) override { return Answer::Ok; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> PasswordBox(const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> OpenFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> SaveFile(const QString&, const QString&, const QString& = {}) override { return std::nullopt; }
    std::optional<QString> ChooseFolder(const QString&) override { return std::nullopt; }
    bool PrinterSetup() override { return false; }
    void Preview(const Printable&, const QList<PreviewCommand>&) override {}
    // A task that runs to its end.
    class Unstopped final : public Progress {
    public:
        bool Step(int) override { return true; }
    };
    std::unique_ptr<Progress> StartProgress(const QString&, int) override { return std::make_unique<Unstopped>(); }
    void ShowHelp(const QString&, HelpCommand, int) override {}
    void ShowModal(Form& form) override { form.hide(); }
    void SetBusy(bool) override {}
};

// Each file twice: the program's copy and the anchor's, so that neither side's writes empty the
// other's page cache. Both have a history table, as the program gives every file it opens.
struct File {
    QString ours, anchor;
    QList<int> classes;  // the 35 x 60 class, then the 200 x 98 class
};

// The folder the benchmarks' files are made in, for the run.
QString folder(const QString& name);
// 0: about 10 thousand scores; 1: about a million. Made when first asked for.
const File& fileOf(int which);

double wallSeconds();

// Counts the paint events of widgets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QList<QWidget*>& widgets);
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override;
};

// Lets the event loop run until the widget has been painted more than `count` times.
void waitForPaint(const PaintCounter& counter, int count);
void activate(QWidget* window, QWidget* focus);

// A grade sheet on one class of one file; shown on the screen when asked.
struct Sheet {
    SilentUi ui;
    Context ctx{ui};
    GradeForm* form = nullptr;

    Sheet(const QString& path, int classId, bool shown, const QString& password = {});
    QTableView* table() const { return form->GradeGrid->table(); }
    // Where the grid paints its cells: the scrolling part and the part frozen at its left.
    QList<QWidget*> cells() const;
    // How its grid is laid out, for a plain table to match.
    anchors::GridShape shape() const;
};

struct Case {
    const File& file;
    int classId;
    explicit Case(const benchmark::State& state)
        : file(fileOf(int(state.range(0)))), classId(file.classes[int(state.range(1))]) {}
    const QString& ours() const { return file.ours; }
    const QString& anchor() const { return file.anchor; }
};

// The anchor of a file given a password, written anew twice as File > Encrypt Grade Book and Decrypt
// Grade Book write it: plain, and encrypted with the password.
inline constexpr const char* kBenchPassword = "Bench1";
struct Locked {
    QString plain, encrypted;
};
const Locked& lockedOf(int which);

// Both files, both classes; the 200-student class of both files.
void Cases(benchmark::internal::Benchmark* b);
void LargeClass(benchmark::internal::Benchmark* b);

template <class Work>
paired::Side timed(Work work) {
    return [work] {
        const double start = wallSeconds();
        work();
        return wallSeconds() - start;
    };
}

}  // namespace bench
