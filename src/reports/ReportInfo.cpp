/*
 * The report options dialog. On activation it fills the student and class lists, closes the data
 * file and copies it to a snapshot file that every report run here reads, and then resets the
 * options. View Report turns the options into a selection formula, may ask about stale grades in a
 * student report, runs the report and previews it, with extra commands to save or mail one PDF per
 * student. Close reopens the data file and deletes the snapshot. Tag, ReportFileName and
 * SelectionFormula are shared by these steps, so Form_Activate must come before OK, and OK before
 * the preview commands.
 */
#include "ReportInfo.h"

#include "PerStudent.h"
#include "data/StaleGrades.h"
#include "data/StudentEmail.h"

#include "FormulaBuilder.h"
#include "data/DataFile.h"
#include "platform/profile/Profile.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "reportengine/Painter.h"
#include "reportengine/ReportEngine.h"
#include "shell/Context.h"
#include "shell/MDITallyroll.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QProcess>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A line of controls, left to right.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    // The stretch at the end keeps the controls at their natural widths, packed to the left.
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets) r->addWidget(w);
    r->addStretch();
    return r;
}

// A list as tall as this many entries.
void showLines(ListBox* list, int lines) {
    // Each line is counted as the font height plus 2, with the frame on both sides and 4 more on
    // top. For example, 8 lines of a 15-pixel font with a 1-pixel frame give 8 * 17 + 2 + 4 = 142
    // pixels.
    list->setFixedHeight(lines * (list->fontMetrics().height() + 2) + 2 * list->frameWidth() + 4);
}

QLineEdit* numberBox(const QString& text, const QString& spokenName) {
    auto* b = new QLineEdit(text);
    b->setAccessibleName(spokenName);
    // The box is wide enough for four digits, plus 16 pixels.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance("0000") + 16);
    return b;
}

QLineEdit* dateBox(const QString& spokenName) {
    auto* b = new QLineEdit;
    b->setAccessibleName(spokenName);
    // The width is measured on the short-date text of 31 December, a date whose day and month both
    // take two digits, with room for two more digits.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(runtime::FormatShortDate(QDate(2026, 12, 31)) + "00"));
    return b;
}

}  // namespace

ReportInfo::ReportInfo(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Report Information"));
    // The frames are stacked on the left, at least as wide as designed; the buttons on the right.
    const int frameWidth = twips::toPixels(5415);

    StudentFrame = new QGroupBox(tr("Select Students"));
    AllStudentsOption = new QRadioButton(tr("All Students"));
    //: Followed by two boxes for percentages: "between [0] % and [60] %"
    SomeStudentsOption = new QRadioButton(tr("Students with class averages between"));
    LowerAverage = numberBox("0", tr("Lowest class average, in percent"));
    //: Between the two percentage boxes: "between [0] % and [60] %"
    Label1 = new QLabel(tr("% and "));
    UpperAverage = numberBox("60", tr("Highest class average, in percent"));
    Label2 = new QLabel("%");
    SelectedStudentsOption = new QRadioButton(tr("Selected students:"));
    StudentList = new ListBox;
    // In MultiSelection mode a click toggles an item without Ctrl, so several students can be
    // picked with the mouse alone.
    StudentList->setSelectionMode(QAbstractItemView::MultiSelection);
    StudentList->setAccessibleName(tr("Students"));
    showLines(StudentList, 8);
    auto* studentLayout = new QGridLayout(StudentFrame);
    // The two option lines span both columns; the Selected option sits at the top left, beside its
    // list.
    studentLayout->addWidget(AllStudentsOption, 0, 0, 1, 2);
    studentLayout->addLayout(row({SomeStudentsOption, LowerAverage, Label1, UpperAverage, Label2}), 1, 0, 1, 2);
    studentLayout->addWidget(SelectedStudentsOption, 2, 0, Qt::AlignTop);
    studentLayout->addWidget(StudentList, 2, 1);
    StudentFrame->setMinimumWidth(frameWidth);
    // The button group keeps exactly one of the three student options checked.
    auto* students = new QButtonGroup(this);
    for (QRadioButton* o : {AllStudentsOption, SomeStudentsOption, SelectedStudentsOption}) students->addButton(o);

    ClassFrame = new QGroupBox(tr("Select Classes"));
    AllClassesOption = new QRadioButton(tr("All classes"));
    SelectedClassesOption = new QRadioButton(tr("Selected classes:"));
    ClassList = new ListBox;
    ClassList->setSelectionMode(QAbstractItemView::MultiSelection);
    ClassList->setAccessibleName(tr("Classes"));
    showLines(ClassList, 6);
    auto* classLayout = new QGridLayout(ClassFrame);
    classLayout->addWidget(AllClassesOption, 0, 0);
    classLayout->addWidget(SelectedClassesOption, 1, 0, Qt::AlignTop);
    // The class list spans three rows beside both options, and the stretch on row 2 keeps the
    // options at the top.
    classLayout->addWidget(ClassList, 0, 1, 3, 1);
    classLayout->setRowStretch(2, 1);
    ClassFrame->setMinimumWidth(frameWidth);
    auto* classes = new QButtonGroup(this);
    for (QRadioButton* o : {AllClassesOption, SelectedClassesOption}) classes->addButton(o);

    AssignmentsFrame = new QGroupBox(tr("Select Assignments"));
    AllAssignmentsOption = new QRadioButton(tr("All Assignments"));
    //: Followed by two date boxes: "between the dates [first] and [last]"
    SomeAssignmentsOption = new QRadioButton(tr("Assignments between the dates"));
    LowerDate = dateBox(tr("First date"));
    //: Between the two date boxes: "between the dates [first] and [last]"
    Label3 = new QLabel(tr("and"));
    UpperDate = dateBox(tr("Last date"));
    auto* asnLayout = new QVBoxLayout(AssignmentsFrame);
    asnLayout->addWidget(AllAssignmentsOption);
    asnLayout->addLayout(row({SomeAssignmentsOption, LowerDate, Label3, UpperDate}));
    AssignmentsFrame->setMinimumWidth(frameWidth);
    auto* asns = new QButtonGroup(this);
    for (QRadioButton* o : {AllAssignmentsOption, SomeAssignmentsOption}) asns->addButton(o);

    OKCommand = new QPushButton(tr("View Report"));
    OKCommand->setDefault(true);
    PrinterCommand = new QPushButton(tr("Printer Setup"));
    CancelCommand = new QPushButton(tr("Close"));

    auto* frames = new QVBoxLayout;
    for (QGroupBox* f : {StudentFrame, ClassFrame, AssignmentsFrame}) frames->addWidget(f);
    frames->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {OKCommand, PrinterCommand, CancelCommand}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // A fixed-size window: as large as what it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // These connections come after the boxes got their starting text, so that text picks no
    // option; any later edit, also one made by code, checks the option the box belongs to.
    connect(LowerAverage, &QLineEdit::textChanged, this, [this] { SomeStudentsOption->setChecked(true); });
    connect(UpperAverage, &QLineEdit::textChanged, this, [this] { SomeStudentsOption->setChecked(true); });
    // Choosing in a list, by mouse or keyboard, chooses the list.
    connect(StudentList, &QListWidget::itemSelectionChanged, this, [this] { SelectedStudentsOption->setChecked(true); });
    connect(ClassList, &QListWidget::itemSelectionChanged, this, [this] { SelectedClassesOption->setChecked(true); });
    connect(LowerDate, &QLineEdit::textChanged, this, [this] { SomeAssignmentsOption->setChecked(true); });
    connect(UpperDate, &QLineEdit::textChanged, this, [this] { SomeAssignmentsOption->setChecked(true); });
    connect(OKCommand, &QPushButton::clicked, this, &ReportInfo::OKCommand_Click);
    connect(PrinterCommand, &QPushButton::clicked, this, &ReportInfo::PrinterCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &ReportInfo::CancelCommand_Click);
}

// Both files lie in the directory that profile::WindowsDirectory returns; the lock file is removed
// together with the copy.
QString ReportInfo::SnapshotPath() { return profile::WindowsDirectory() + "/PRINTQ.DAT"; }
QString ReportInfo::SnapshotLockPath() { return profile::WindowsDirectory() + "/PRINTQ.LDB"; }

// Clears the list and refills it from read, and each item keeps its id as item data, which the
// options are read back from.
void ReportInfo::fillList(ListBox* list, const std::function<QList<listnames::Listed>()>& read) {
    const QSignalBlocker filling(list);  // filling is no choice of the teacher's
    list->Clear();
    try {
        for (const listnames::Listed& l : read()) list->AddItem(l.text, l.id);
    } catch (const engine::DbError&) {
        // Nothing to offer: the list stays empty.
    }
}

void ReportInfo::FillStudentsList() {
    fillList(StudentList, [this] { return listnames::Students(m_ctx.state.CurrentDB); });
}

void ReportInfo::FillClassList() {
    fillList(ClassList, [this] { return listnames::Classes(m_ctx.state.CurrentDB); });
}

void ReportInfo::chooseClasses() {
    // The choice made last in this run while the same class was on screen; else that class.
    const std::int32_t onScreen = m_ctx.state.CurrentClassID;
    const bool chosenHere = m_lastChoice && m_lastChoice->onScreen == onScreen;
    // With class 7 on screen and no earlier choice, only 7 is selected. If an earlier OK was made
    // while 7 was on screen, the classes chosen then are selected again. With 0 or less on screen,
    // nothing is selected.
    const QList<int> chosen = chosenHere ? m_lastChoice->classes : onScreen > 0 ? QList<int>{onScreen} : QList<int>{};
    // The blocker stops itemSelectionChanged, which would otherwise check SelectedClassesOption
    // while the selection is being restored.
    const QSignalBlocker choosing(ClassList);
    bool any = false;
    for (int p = 0; p < ClassList->ListCount(); ++p) {
        const bool on = chosen.contains(ClassList->ItemData(p));
        ClassList->setSelected(p, on);
        // Only the first selected class is scrolled to, so the view stays at the top of the
        // selection.
        if (on && !any) ClassList->scrollToItem(ClassList->item(p));
        any = any || on;
    }
    // A remembered All choice checks All even when classes are selected. Without any match, for
    // example when the remembered classes are gone from the list, All is checked as well.
    const bool all = chosenHere ? m_lastChoice->all : !any;
    (all || !any ? AllClassesOption : SelectedClassesOption)->setChecked(true);
}

void ReportInfo::removeSnapshot() {
    // Each file is removed only when it is there. A failure is reported but does not stop the
    // other file, nor the caller.
    for (const QString& f : {SnapshotPath(), SnapshotLockPath()}) {
        if (QFile::exists(f) && !QFile::remove(f)) m_ctx.ui.MsgBox(tr("The report copy %1 could not be deleted.").arg(f));
    }
}

void ReportInfo::Form_Activate() {
    auto& st = m_ctx.state;
    // Both lists are read through CurrentDB, so they are filled before the file is closed below.
    FillStudentsList();
    FillClassList();
    // The reports read a copy of the file, made while the file is closed so that it is whole.
    st.CurrentDB.Close();
    // The old copy goes first, because QFile::copy does not overwrite a file that already exists.
    removeSnapshot();
    // A failed copy is only reported; the dialog goes on, and report runs then read SnapshotPath
    // without a fresh copy.
    if (!QFile::copy(st.FileName, SnapshotPath()))
        m_ctx.ui.MsgBox(tr("The data file could not be copied for the report to %1.").arg(SnapshotPath()));
    // Each activation resets the students and the assignments to All; only the class choice is
    // remembered, through chooseClasses.
    AllStudentsOption->setChecked(true);
    chooseClasses();
    AllAssignmentsOption->setChecked(true);

    // What the report's data offers decides which frames are shown.
    StudentFrame->setVisible(Tag != "NoQuery");
    AssignmentsFrame->setVisible(Tag != "ClassSummary");
    // Activating the layout at once lets the fixed-size window shrink or grow to the frames now
    // shown.
    layout()->activate();
}

void ReportInfo::OKCommand_Click() {
    auto& ui = m_ctx.ui;
    // Busy is turned off again on every way out of this method.
    ui.SetBusy(true);
    reports::Criteria c;
    c.queryKind = Tag;
    c.students = SomeStudentsOption->isChecked()       ? reports::Criteria::Students::SomeAverages
                 : SelectedStudentsOption->isChecked() ? reports::Criteria::Students::Selected
                                                       : reports::Criteria::Students::All;
    c.lowerAverage = LowerAverage->text();
    c.upperAverage = UpperAverage->text();
    // The selected items are collected even when another option is checked; the chosen option is
    // passed along with them.
    for (int p = 0; p < StudentList->ListCount(); ++p)
        if (StudentList->Selected(p)) c.selectedStudents << StudentList->ItemData(p);
    c.classes = SelectedClassesOption->isChecked() ? reports::Criteria::Classes::Selected : reports::Criteria::Classes::All;
    for (int p = 0; p < ClassList->ListCount(); ++p)
        if (ClassList->Selected(p)) c.selectedClasses << ClassList->ItemData(p);
    // The choice is remembered before the formula is checked, so a refused date pair still keeps
    // the class choice for the next activation while the same class is on screen.
    m_lastChoice = LastChoice{m_ctx.state.CurrentClassID, c.classes == reports::Criteria::Classes::All, c.selectedClasses};
    c.assignments = SomeAssignmentsOption->isChecked() ? reports::Criteria::Assignments::BetweenDates
                                                       : reports::Criteria::Assignments::All;
    c.lowerDate = LowerDate->text();
    c.upperDate = UpperDate->text();
    const auto formula = reports::BuildFormula(c);
    // No formula is taken to mean that the dates could not be read, as the message says.
    if (!formula) {
        ui.MsgBox(tr("Please enter two valid dates for assignment selection."));
        ui.SetBusy(false);
        return;
    }
    SelectionFormula = *formula;
    // Only student reports ask about stale grades. A No answer leaves without running the report,
    // with the new formula already kept in SelectionFormula.
    if (StudentReport && !staleGradesAccepted(c)) {
        ui.SetBusy(false);
        return;
    }
    QString error;
    // The report reads the snapshot made on activation, not the open data file.
    const auto document = report::Run(ReportFileName, SnapshotPath(), SelectionFormula, &error);
    ui.SetBusy(false);
    if (!document) {
        ui.MsgBox(error);
        return;
    }
    QList<Ui::PreviewCommand> commands;
    // The commands capture the document's title by value, so they still have it when the teacher
    // picks them later from the preview.
    if (StudentReport && Tag != "NoQuery") {
        //: A command of the report preview: saves one PDF file for each student
        commands << Ui::PreviewCommand{tr("Save per &Student..."), [this, title = document->title] { SavePerStudent(title); }};
        commands << Ui::PreviewCommand{tr("&Email to Students..."), [this, title = document->title] { EmailToStudents(title); }};
    }
    ui.Preview(report::PrintableReport(*document), commands);
}

// Opens the snapshot read-only, gathers the stale grades of each class in the selection, and asks
// whether to go on. It returns true when nothing is stale or when the database fails.
bool ReportInfo::staleGradesAccepted(const reports::Criteria& c) {
    QStringList lines;
    int count = 0;
    try {
        engine::Database db = engine::Workspace::Default().OpenDatabase(SnapshotPath(), engine::Workspace::Mode::ReadOnly);
        QList<std::int32_t> classes;
        // With the All option every class in the file is checked, in name, term and ID order.
        if (c.classes == reports::Criteria::Classes::Selected)
            for (int id : c.selectedClasses) classes << id;
        else
            db.Select("SELECT ClassID FROM Classes ORDER BY ClassName, Term, ClassID", {},
                      [&](QVariantList&& r) { classes << r[0].toInt(); });
        for (std::int32_t classId : classes) {
            const auto stale = stalegrades::OfClass(db, classId);
            if (stale.isEmpty()) continue;
            const QList<QVariantList> named = db.Select("SELECT ClassName, Term FROM Classes WHERE ClassID = ?", {classId});
            const QString className = named.isEmpty() ? QString() : listnames::ClassName(named[0][0].toString(), named[0][1].toString());
            for (auto it = stale.cbegin(); it != stale.cend(); ++it) {
                // Only the Selected option narrows the students; with the other options every
                // stale grade in the class counts.
                if (c.students == reports::Criteria::Students::Selected && !c.selectedStudents.contains(it.key())) continue;
                ++count;
                const QVariantList who = db.Select("SELECT LastName, FirstName FROM Students WHERE StudentID = ?", {it.key()}).value(0);
                // Only the first ten grades are listed, but count goes on. For example, 14 stale
                // grades give ten lines and "… and 4 more".
                if (lines.size() < 10)
                    lines << QString("%1, %2 (%3): %4, %5")
                                 .arg(who.value(0).toString(), who.value(1).toString(), className, it->grade,
                                      stalegrades::Describe(*it));
            }
        }
        db.Close();
    } catch (const engine::DbError&) {
        return true;  // the report itself says what is wrong with the file
    }
    if (count == 0) return true;
    //: Ends a list of ten grades when there are more
    if (count > lines.size()) lines << tr("… and %n more", nullptr, int(count - lines.size()));
    const QString question =
        //: Followed by a list of the grades, one a line
        tr("%n grades were typed before the students' averages last changed:", nullptr, count) + "\n\n" +
        lines.join("\n") + "\n\n" +
        //: No = the No button of this question
        tr("Show the report cards with the grades as they are? Choose No to look at them first: the grade sheet marks each "
           "one in the corner of its cell.");
    // Busy is turned off before the question, so that the teacher can answer it.
    m_ctx.ui.SetBusy(false);
    return m_ctx.ui.MsgBox(question, Ui::Buttons::YesNo) == Ui::Answer::Yes;
}

std::optional<QList<reports::Named>> ReportInfo::selectedStudents() {
    QString error;
    QList<std::int32_t> ids;
    for (const QVariantList& row : report::DistinctSelected(SnapshotPath(), Tag, SelectionFormula, {"StudentID"}, &error))
        ids << row.value(0).toInt();
    // The IDs come from the report's own selection on the snapshot, one row per distinct
    // StudentID. A non-empty error stops here, even when some IDs came back.
    if (!error.isEmpty()) {
        m_ctx.ui.MsgBox(error);
        return std::nullopt;
    }
    QList<reports::Named> students;
    try {
        engine::Database db = engine::Workspace::Default().OpenDatabase(SnapshotPath(), engine::Workspace::Mode::ReadOnly);
        for (std::int32_t id : ids) {
            // An ID with no student row gives empty names and ID, because value(0) on an empty
            // list returns an empty list.
            const QVariantList who = db.Select("SELECT LastName, FirstName, ID FROM Students WHERE StudentID = ?", {id}).value(0);
            students << reports::Named{id, who.value(0).toString(), who.value(1).toString(), who.value(2).toString(),
                                       email::Of(db, id)};
        }
        db.Close();
    } catch (const engine::DbError& e) {
        m_ctx.ui.MsgBox(e.description());
        return std::nullopt;
    }
    return students;
}

reports::Saved ReportInfo::saveEach(const QString& folder, const QList<reports::Named>& students, const QString& title) {
    // Each student's report is the one shown, narrowed to the student.
    const QString field = QString("{%1.StudentID}").arg(Tag);
    QString error;
    // error is captured by reference and overwritten on each run. A run that returns nothing makes
    // SaveEach skip that student.
    const auto run = [&](std::int32_t id) {
        // With Tag "ScoreSummary", ID 42 and the formula "{X} > 1", the run gets "({X} > 1) and
        // {ScoreSummary.StudentID} = 42"; an empty formula gives the ID test alone.
        const QString one = QString("%1 = %2").arg(field).arg(id);
        return report::Run(ReportFileName, SnapshotPath(),
                           SelectionFormula.trimmed().isEmpty() ? one : QString("(%1) and %2").arg(SelectionFormula, one), &error);
    };
    const int count = int(students.size());
    const auto progress = m_ctx.ui.StartProgress(tr("Saving a report for each of %n students...", nullptr, count), count);
    // The answer of progress->Step decides whether the saving goes on; progress lives until this
    // method returns.
    return reports::SaveEach(folder, students, title, run, [&](int done) { return progress->Step(done); });
}

void ReportInfo::SavePerStudent(const QString& title) {
    auto& ui = m_ctx.ui;
    const auto folder = ui.ChooseFolder(QDir::homePath());
    if (!folder) return;
    const auto students = selectedStudents();
    if (!students) return;
    const reports::Saved saved = saveEach(*folder, *students, title);
    const int written = saved.written;
    // The four outcomes are tested in order: a failure with nothing written, a failure after some
    // files, a stop by the teacher, and all done. A failure is reported before a stop.
    if (!saved.failure.isEmpty() && written == 0)
        //: Follows the sentence that says why the saving stopped
        ui.MsgBox(saved.failure + " " + tr("No report was saved."));
    else if (!saved.failure.isEmpty())
        //: Follows the sentence that says why the saving stopped; each report saved before it is a whole file
        ui.MsgBox(saved.failure + " " + tr("%n reports were saved before it, each whole, in %1.", nullptr, written).arg(*folder));
    else if (saved.cancelled)
        ui.MsgBox(tr("Stopped: %n reports were saved in %1, each whole.", nullptr, written).arg(*folder));
    else
        ui.MsgBox(tr("%n reports were saved in %1, one for each student.", nullptr, written).arg(*folder));
}

void ReportInfo::EmailToStudents(const QString& title) {
    auto& ui = m_ctx.ui;
    const auto students = selectedStudents();
    if (!students) return;
    QList<reports::Named> addressed;
    QStringList without;
    for (const reports::Named& s : *students) {
        // Students without an address are listed by name and left out of both the saving and the
        // mailing.
        if (s.email.isEmpty()) without << s.last + ", " + s.first;
        else addressed << s;
    }
    if (addressed.isEmpty()) {
        //: Students > Student Information is the menu path, in the menus' words; Email is the column's heading
        ui.MsgBox(tr("No student of this report has an e-mail address. Give each one in the student window (Students > "
                     "Student Information), or import a class list with an Email column."));
        return;
    }
    // When some students lack an address, any answer other than OK stops before anything is saved.
    if (!without.isEmpty() &&
        //: Followed by the students' names, one a line
        ui.MsgBox(tr("%n students have no e-mail address and will be skipped:", nullptr, int(without.size())) + "\n\n" +
                      without.join("\n") + "\n\n" + tr("Open the mail program for the others?"),
                  Ui::Buttons::OkCancel) != Ui::Answer::Ok)
        return;
    // The reports wait for the mail program in a folder of the teacher's own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Mail/" +
                           QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
    // The folder name comes from the current time to the second, so runs in different seconds get
    // their own folder. setPermissions leaves read, write and execute to the owner only.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        ui.MsgBox(tr("The folder for the reports to mail, %1, could not be made.").arg(folder));
        return;
    }
    const reports::Saved saved = saveEach(folder, addressed, title);
    // Any stop during the saving ends here, so no mail program is opened for a set that was only
    // partly saved.
    if (!saved.failure.isEmpty() || saved.cancelled) {
        ui.MsgBox(saved.cancelled ? tr("Stopped before any mail was written.") : saved.failure);
        return;
    }
    // The subject names the class when the report is of one.
    QString error;
    const QList<QVariantList> classes = report::DistinctSelected(SnapshotPath(), Tag, SelectionFormula, {"Class", "Term"}, &error);
    // When the selection spans one class, say "Biology" in the term "Fall", the subject is
    // "Biology Fall - <title>"; with several classes or none, it is the title alone.
    const QString subject = classes.size() == 1
                                ? QString("%1 %2 - %3").arg(classes[0].value(0).toString(), classes[0].value(1).toString(), title)
                                : title;
    const QString mailer = QStandardPaths::findExecutable("xdg-email");
    if (mailer.isEmpty()) {
        //: xdg-email and xdg-utils are names of programs and stay as they are
        ui.MsgBox(tr("The mail program cannot be opened: xdg-email (from xdg-utils) is not installed. The reports are saved "
                     "in %1, one for each student: attach them to your mail from there.")
                      .arg(folder));
        return;
    }
    // FileNames gives the same names that SaveEach used for the same list and title, so files[i]
    // is the PDF of addressed[i].
    const QStringList files = reports::FileNames(addressed, title);
    QStringList failed;
    int opened = 0;
    for (int i = 0; i < addressed.size(); ++i) {
        const QString pdf = QDir(folder).filePath(files[i]);
        // A student whose report had no pages has no file and is skipped, without being counted as
        // failed.
        if (!QFileInfo::exists(pdf)) continue;
        QProcess mail;
        mail.start(mailer, {"--utf8", "--subject", subject, "--attach", pdf, addressed[i].email});
        // Each xdg-email run is waited for up to 60 seconds; a timeout, a crash or a non-zero exit
        // code counts as failed.
        if (mail.waitForFinished(60000) && mail.exitStatus() == QProcess::NormalExit && mail.exitCode() == 0) ++opened;
        else failed << addressed[i].last + ", " + addressed[i].first;
    }
    // Both messages can appear: the failures first, then the number of mails opened.
    if (!failed.isEmpty())
        //: %1 is the students' names, separated by semicolons; %2 the folder
        ui.MsgBox(tr("The mail program could not be opened for %1. Their reports are saved in %2: attach them to your "
                     "mail from there.")
                      .arg(failed.join("; "), folder));
    if (opened > 0)
        ui.MsgBox(tr("The mail program was opened for %n students, each with their report attached. Nothing is sent until "
                     "you send it there.",
                     nullptr, opened));
}

void ReportInfo::PrinterCommand_Click() { m_ctx.ui.PrinterSetup(); }

void ReportInfo::CancelCommand_Click() {
    auto& st = m_ctx.state;
    // The data file is reopened before the snapshot is removed; whether that worked is read from
    // isFileOpen below.
    datafile::OpenDB(st, m_ctx.ui);
    removeSnapshot();
    if (st.isFileOpen()) {
        // The grade sheet's record sets are new: it refills itself when it is active again.
        st.NeedRefresh = true;
    } else {
        // Typing into a grade sheet whose file is closed would lose every score: it goes.
        //: File > Open is the menu path, in the menus' words
        m_ctx.ui.MsgBox(tr("The data file could not be opened again, so the grade sheet has been closed. Nothing "
                           "typed before was lost; open the file again with File > Open."));
        // Every child window of the main window is unloaded, the grade sheet among them.
        m_ctx.forms.get<MDITallyroll>().UnloadChildren();
    }
    hide();
}
