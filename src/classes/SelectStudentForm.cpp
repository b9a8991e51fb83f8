/*
 * Edits the current class's roster. The list holds every student in the file, those already on the
 * roster selected, and OK adds each newly selected student to StudentClass and, after a Yes,
 * removes each deselected one. The Show box hides all but the students of another class, to pick
 * from; Select All and Deselect All act only on the rows shown and are enabled by setSelectButtons
 * from them. The lower frames add a student by name or copy students from another grade book file;
 * both write to Students at once and refill the list, which rebuilds the selection from the stored
 * roster.
 */
#include "SelectStudentForm.h"

#include "data/DataFile.h"
#include "data/ListNames.h"
#include "data/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"
#include "platform/ui/Labels.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSet>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using engine::DbError;

SelectStudentForm::SelectStudentForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Select Students"));
    Instructions = new QLabel(
        tr("Select the students for the class from the list. If a name is not listed, add it using the box at the bottom "
           "of this form."));
    Instructions->setWordWrap(true);
    //: Which students the list shows: all of them, or those of one class
    ShowLabel = new QLabel(tr("&Show:"));
    ShowList = new QComboBox;
    ShowList->setObjectName("ShowList");
    NameByLabel(ShowLabel, ShowList);
    StudentList = new ListBox;
    StudentList->setObjectName("StudentList");
    StudentList->setSelectionMode(QAbstractItemView::MultiSelection);
    StudentList->setAccessibleName(tr("Students"));
    SelectAllCommand = new QPushButton(tr("Select All"));
    // Both start disabled; setSelectButtons enables them once the list is filled and shown.
    SelectAllCommand->setEnabled(false);
    DeselectAllCommand = new QPushButton(tr("Deselect All"));
    DeselectAllCommand->setEnabled(false);
    OKCommand = new QPushButton(tr("OK"));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    HelpCommand = new QPushButton(tr("Help"));

    AddFrame = new QGroupBox(tr("Add a name to the list"));
    FirstNameLabel = new QLabel(tr("First Name"));
    FirstNameBox = new QLineEdit;
    FirstNameBox->setObjectName("FirstNameBox");
    FirstNameBox->setMaxLength(schema::TextSize("Students", "FirstName"));
    LastNameLabel = new QLabel(tr("Last Name"));
    LastNameBox = new QLineEdit;
    LastNameBox->setObjectName("LastNameBox");
    LastNameBox->setMaxLength(schema::TextSize("Students", "LastName"));
    //: The school's number for the student
    IDLabel = new QLabel(tr("Student ID (optional)"));
    IDText = new QLineEdit;
    IDText->setObjectName("IDText");
    IDText->setMaxLength(schema::TextSize("Students", "ID"));
    AddCommand = new QPushButton(tr("Add"));
    NameByLabel(FirstNameLabel, FirstNameBox);
    NameByLabel(LastNameLabel, LastNameBox);
    NameByLabel(IDLabel, IDText);
    auto* add = new QGridLayout(AddFrame);
    add->addWidget(FirstNameLabel, 0, 0);
    add->addWidget(LastNameLabel, 0, 1);
    add->addWidget(IDLabel, 0, 2);
    add->addWidget(FirstNameBox, 1, 0);
    add->addWidget(LastNameBox, 1, 1);
    add->addWidget(IDText, 1, 2);
    add->addWidget(AddCommand, 1, 3);

    //: tallyroll file = a grade book file of this program
    TransferFrame = new QGroupBox(tr("Transfer students from another tallyroll file "));
    Label1 = new QLabel(tr("File Name:"));
    FileText = new QLineEdit;
    FileText->setObjectName("FileText");
    BrowseCommand = new QPushButton(tr("Browse"));
    //: Copy the other file's students into this one
    TransferCommand = new QPushButton(tr("Transfer"));
    // Enabled only while the file box holds text, kept so by FileText_Change and Form_Activate.
    TransferCommand->setEnabled(false);
    NameByLabel(Label1, FileText);
    auto* transfer = new QGridLayout(TransferFrame);
    transfer->addWidget(Label1, 0, 0);
    transfer->addWidget(FileText, 0, 1);
    transfer->addWidget(BrowseCommand, 0, 2);
    transfer->addWidget(TransferCommand, 0, 3);

    auto* layout = new QGridLayout(this);
    auto* show = new QHBoxLayout;
    show->addWidget(ShowLabel);
    show->addWidget(ShowList, 1);
    layout->addWidget(Instructions, 0, 0, 1, 2);
    layout->addLayout(show, 1, 0);
    layout->addWidget(StudentList, 2, 0, 5, 1);
    layout->addWidget(OKCommand, 1, 1);
    layout->addWidget(CancelCommand, 2, 1);
    layout->addWidget(HelpCommand, 3, 1);
    layout->addWidget(SelectAllCommand, 4, 1);
    layout->addWidget(DeselectAllCommand, 5, 1);
    layout->addWidget(AddFrame, 7, 0, 1, 2);
    layout->addWidget(TransferFrame, 8, 0, 1, 2);
    resize(560, 520);

    connect(StudentList, &QListWidget::itemSelectionChanged, this, &SelectStudentForm::StudentList_Click);
    connect(ShowList, &QComboBox::currentIndexChanged, this, &SelectStudentForm::ShowList_Change);
    connect(SelectAllCommand, &QPushButton::clicked, this, &SelectStudentForm::SelectAllCommand_Click);
    connect(DeselectAllCommand, &QPushButton::clicked, this, &SelectStudentForm::DeselectAllCommand_Click);
    connect(OKCommand, &QPushButton::clicked, this, &SelectStudentForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &SelectStudentForm::CancelCommand_Click);
    connect(HelpCommand, &QPushButton::clicked, this, &SelectStudentForm::HelpCommand_Click);
    connect(AddCommand, &QPushButton::clicked, this, &SelectStudentForm::AddCommand_Click);
    connect(BrowseCommand, &QPushButton::clicked, this, &SelectStudentForm::BrowseCommand_Click);
    connect(FileText, &QLineEdit::textChanged, this, &SelectStudentForm::FileText_Change);
    connect(TransferCommand, &QPushButton::clicked, this, &SelectStudentForm::TransferCommand_Click);
}

void SelectStudentForm::Form_Activate() {
    auto& st = m_ctx.state;
    // Positions ClassesRS on the current class; a failed seek is ignored and the form still fills.
    steps::Ignore([&] {
        st.ClassesRS.setIndex("ClassID");
        st.ClassesRS.Seek("=", st.CurrentClassID);
    });
    // Refilled on each showing, so the list and its roster selection match what is stored now.
    FillAllStudentsList();
    {
        // Every class but this one, to pick students from; all of them to begin with.
        const QSignalBlocker filling(ShowList);
        ShowList->clear();
        // Item data 0 stands for all students; ShowList_Change treats any value above 0 as a
        // ClassID.
        ShowList->addItem(tr("All students"), 0);
        steps::Ignore([&] {
            for (const listnames::Listed& c : listnames::Classes(st.CurrentDB))
                if (c.id != st.CurrentClassID) ShowList->addItem(tr("Students of %1").arg(c.text), c.id);
        });
        ShowList->setCurrentIndex(0);
    }
    // Called directly because the box's signals were blocked while it was filled.
    ShowList_Change();
    TransferCommand->setEnabled(!FileText->text().isEmpty());
}

void SelectStudentForm::ShowList_Change() {
    const int classId = ShowList->currentData().toInt();
    QSet<int> members;
    // With "All students" (0), members stays empty and no row is hidden.
    if (classId > 0)
        steps::Ignore([&] {
            for (const listnames::Listed& s : listnames::Students(m_ctx.state.CurrentDB, classId)) members.insert(s.id);
        });
    for (int p = 0; p < StudentList->ListCount(); ++p)
        StudentList->item(p)->setHidden(classId > 0 && !members.contains(StudentList->ItemData(p)));
    setSelectButtons();
}

void SelectStudentForm::FillAllStudentsList() {
    auto& st = m_ctx.state;
    StudentList->Clear();
    try {
        engine::Recordset rs =
            st.CurrentDB.OpenDynaset("SELECT LastName, FirstName, StudentID, ID FROM Students ORDER BY LastName, FirstName");
        // MoveLast then MoveFirst, so RecordCount covers every row before the loop reads from the
        // first.
        rs.MoveLast();
        rs.MoveFirst();
        const int n = rs.RecordCount();
        QStringList names, ids;
        QList<int> keys;
        for (int i = 0; i < n; ++i) {
            // Names are built as "Last, First" from trimmed parts, the same form
            // TransferCommand_Click builds when it calls CheckList.
            names << runtime::Trim(rs.field("LastName").toString()) + ", " + runtime::Trim(rs.field("FirstName").toString());
            ids << rs.field("ID").toString();
            keys << rs.field("StudentID").toInt();
            rs.MoveNext();
        }
        names = listnames::TellApart(names, ids);
        for (int i = 0; i < n; ++i) StudentList->AddItem(names[i], keys[i]);
    } catch (const DbError&) {
        // No students (or no file): the list stays empty and the buttons as they were.
        return;
    }
    // Blocked so marking the roster rows does not call StudentList_Click once per row; the buttons
    // are set once, by ShowList_Change below.
    const QSignalBlocker quiet(StudentList);
    for (int p = 0; p < StudentList->ListCount(); ++p) {
        steps::Ignore([&] {
            st.StudentClassRS.setIndex("StudentClassIndex");
            // The index keys on student and class, so a match means this student is already on the
            // current class's roster.
            st.StudentClassRS.Seek("=", StudentList->ItemData(p), st.CurrentClassID);
            if (!st.StudentClassRS.NoMatch()) StudentList->setSelected(p, true);
        });
    }
    // A list filled anew shows every student, a name just added among them.
    const QSignalBlocker showing(ShowList);
    ShowList->setCurrentIndex(0);
    ShowList_Change();
}

// Example: 5 rows shown with 2 selected enables both buttons; 5 of 5 selected enables only
// Deselect All; with no row shown both are disabled.
void SelectStudentForm::setSelectButtons() {
    // Of the students shown.
    int n = 0, c = 0;
    for (int p = 0; p < StudentList->ListCount(); ++p) {
        if (StudentList->item(p)->isHidden()) continue;
        ++n;
        if (StudentList->Selected(p)) ++c;
    }
    SelectAllCommand->setEnabled(n > 0 && c < n);
    DeselectAllCommand->setEnabled(n > 0 && c > 0);
}

// Compares with each row's text exactly, hidden rows included.
bool SelectStudentForm::CheckList(const QString& Name) const {
    for (int p = 0; p < StudentList->ListCount(); ++p)
        if (StudentList->List(p) == Name) return true;
    return false;
}

void SelectStudentForm::AddCommand_Click() {
    auto& rs = m_ctx.state.StudentsRS;
    // Only emptiness is checked here; a name of blanks passes this check and is trimmed to nothing
    // when stored.
    if (FirstNameBox->text().isEmpty() || LastNameBox->text().isEmpty()) {
        //: 'Add' is the caption of the button beside the name boxes
        m_ctx.ui.MsgBox(tr("Enter a first and last name. Then select 'Add'"));
        return;
    }
    try {
        rs.AddNew();
        rs.setField("FirstName", runtime::Trim(FirstNameBox->text()));
        rs.setField("LastName", runtime::Trim(LastNameBox->text()));
        // The ID is optional and may be stored empty.
        rs.setField("ID", runtime::Trim(IDText->text()));
        rs.Update();
        rs.setBookmark(rs.LastModified());
    } catch (const DbError& e) {
        // Nothing was written; the names stay in the boxes to be corrected.
        m_ctx.ui.MsgBox(tr("The student was not added.") + ' ' + schema::RefusalMessage(e));
        return;
    }
    // The refill shows the new student in sorted order and resets Show to all students; any roster
    // choices not yet saved with OK are replaced by the roster as stored.
    FillAllStudentsList();
    // The boxes are cleared only after a write that succeeded.
    FirstNameBox->clear();
    LastNameBox->clear();
    IDText->clear();
}

void SelectStudentForm::BrowseCommand_Click() {
    // If the file dialog is cancelled, the box keeps its text.
    if (const auto choice = m_ctx.ui.OpenFile(datafile::kFileFilter, datafile::kDefaultExt)) FileText->setText(choice->path);
}

void SelectStudentForm::FileText_Change() { TransferCommand->setEnabled(!FileText->text().isEmpty()); }

void SelectStudentForm::TransferCommand_Click() {
    auto& st = m_ctx.state;
    const QString path = FileText->text();
    // The open file under any spelling of its path: copying it into itself would only duplicate.
    if (path == st.FileName || datafile::SameFile(path, st.FileName)) {
        m_ctx.ui.MsgBox(tr("File name is the same as currrent Tallyroll file. Transfer cancelled."));
        FillAllStudentsList();
        return;
    }
    engine::Database other;
    try {
        // The default workspace is used when none has been set yet.
        if (!st.MainWorkspace) st.MainWorkspace = &engine::Workspace::Default();
        // An encrypted file is read only with its password, asked for until it is right or cancelled.
        while (datafile::IsLocked(path)) {
            const auto typed = m_ctx.ui.PasswordBox(
                tr("%1 is encrypted. Enter its password to copy its students.").arg(QFileInfo(path).fileName()),
                tr("Transfer Students"));
            // Cancelling the password box ends the transfer before anything is copied.
            if (!typed) return;
            // A wrong password shows a message and the loop asks again.
            if (!datafile::Unlock(path, *typed)) m_ctx.ui.MsgBox(datafile::WrongPassword(*typed));
        }
        // Read only: the other file is never written and gets no lock file.
        other = st.MainWorkspace->OpenDatabase(path, engine::Workspace::Mode::ReadOnly);
        engine::Recordset source = other.OpenDynaset("SELECT * FROM Students");
        // MoveLast then MoveFirst, so RecordCount covers every row of the other file.
        source.MoveLast();
        source.MoveFirst();
        const int n = source.RecordCount();
        // Copies one row into this file's Students; only these four fields are taken from the
        // other file.
        auto copy = [&] {
            st.StudentsRS.AddNew();
            st.StudentsRS.setField("FirstName", source.field("FirstName"));
            st.StudentsRS.setField("LastName", source.field("LastName"));
            st.StudentsRS.setField("ID", source.field("ID"));
            st.StudentsRS.setField("Notes", source.field("Notes"));
            st.StudentsRS.Update();
        };
        for (int i = 0; i < n; ++i) {
            const QString first = source.field("FirstName").toString();
            const QString last = source.field("LastName").toString();
            // Matched against the list as "Last, First" of trimmed names. The list is refilled
            // only after the loop, so two rows with the same name in the other file are both
            // copied without asking.
            if (!CheckList(runtime::Trim(last) + ", " + runtime::Trim(first))) {
                copy();
            } else {
                //: %1 %2 are the student's first and last name; tallyroll = the grade book file open in this program
                const auto answer = m_ctx.ui.MsgBox(
                    tr("Current tallyroll already has a student named %1 %2. Do you want to add another?").arg(first, last),
                    Ui::Buttons::YesNoCancel);
                // Cancel stops at this row; the rows copied before it stay in this file.
                if (answer == Ui::Answer::Cancel) break;
                // No skips only this student and the loop goes on to the next row.
                if (answer == Ui::Answer::Yes) copy();
            }
            source.MoveNext();
        }
        other.Close();
    } catch (const DbError& e) {
        // Rows copied before the failure stay; the list is not refilled here, so they appear at
        // its next fill.
        other.Close();
        // A refusal tied to a field gets the schema's message; any other error shows its own
        // description.
        m_ctx.ui.MsgBox(e.field().isEmpty() ? e.description() : schema::RefusalMessage(e));
        return;
    }
    // Refilled so the copied students appear, with the selection rebuilt from the stored roster.
    FillAllStudentsList();
}

void SelectStudentForm::SelectAllCommand_Click() {
    {
        // Blocked so StudentList_Click does not run once per row; the buttons are set once, below.
        const QSignalBlocker quiet(StudentList);
        for (int p = 0; p < StudentList->ListCount(); ++p)
            if (!StudentList->item(p)->isHidden()) StudentList->setSelected(p, true);
    }
    // Repainted explicitly once the rows have been set while signals were blocked.
    StudentList->viewport()->update();
    setSelectButtons();
}

void SelectStudentForm::DeselectAllCommand_Click() {
    {
        const QSignalBlocker quiet(StudentList);
        for (int p = 0; p < StudentList->ListCount(); ++p)
            if (!StudentList->item(p)->isHidden()) StudentList->setSelected(p, false);
    }
    StudentList->viewport()->update();
    setSelectButtons();
}

void SelectStudentForm::StudentList_Click() { setSelectButtons(); }

void SelectStudentForm::OKCommand_Click() {
    auto& st = m_ctx.state;
    for (int p = 0; p < StudentList->ListCount(); ++p) {
        const int student = StudentList->ItemData(p);
        //: Followed by the reason
        steps::Report(m_ctx.ui, tr("The class roster could not be changed: "), [&] {
            st.StudentClassRS.setIndex("StudentClassIndex");
            st.StudentClassRS.Seek("=", student, st.CurrentClassID);
            const bool onRoster = !st.StudentClassRS.NoMatch();
            // Selected and not on the roster: a roster row is added. Not selected and on the
            // roster: removed only after a Yes, so answering No keeps the student.
            if (StudentList->Selected(p) && !onRoster) {
                st.StudentClassRS.AddNew();
                st.StudentClassRS.setField("StudentID", student);
                st.StudentClassRS.setField("ClassID", st.CurrentClassID);
                st.StudentClassRS.Update();
            } else if (!StudentList->Selected(p) && onRoster) {
                if (m_ctx.ui.MsgBox(tr("Are you sure you want to remove %1 from the class?").arg(StudentList->List(p)),
                                    Ui::Buttons::YesNo) == Ui::Answer::Yes)
                    st.StudentClassRS.Delete();
            }
        });
    }
    // Set after the loop whatever each step did, so the grade sheet reloads the roster.
    st.NeedRefresh = true;
    hide();
}

void SelectStudentForm::CancelCommand_Click() { hide(); }

void SelectStudentForm::HelpCommand_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::Roster); }
