#include "MDITallyroll.h"

#include "ChangePassword.h"
#include "Context.h"
#include "EnterPassword.h"
#include "HelpItems.h"
#include "StartPanel.h"
#include "data/DataFile.h"
#include "data/DemoFile.h"
#include "data/RecentFiles.h"
#include "platform/files/Files.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

MDITallyroll::MDITallyroll(Context& ctx) : Form(ctx, nullptr, Qt::Window) {
    setWindowTitle("Tallyroll");
    setWindowIcon(QIcon(":/tallyroll/icon.png"));
    // What keeps the automatic copies from being made is said once, and the work goes on.
    m_ctx.state.Backups.onProblem = [this](const QString& problem) { m_ctx.ui.MsgBox(problem); };
    // As large as designed, but never larger than the screen's room for windows, with room left
    // for the title bar and borders the window system adds.
    const QRect room = screen()->availableGeometry();
    resize(std::min(1100, room.width() - 16), std::min(720, room.height() - 48));
    move(room.center() - rect().center());

    m_menuBar = new QMenuBar(this);
    FileMenu = new QMenu(tr("&File"), this);
    NewMenu = FileMenu->addAction(tr("&New"));
    OpenMenu = FileMenu->addAction(tr("&Open"));
    FileMenu->addSeparator();
    BackupsMenu = FileMenu->addAction(tr("Bac&kups..."));
    RestoreBackupMenu = FileMenu->addAction(tr("Restore from &Backup..."));
    ClearHistoryMenu = FileMenu->addAction(tr("Clear &History..."));
    FileMenu->addSeparator();
    for (int i = 0; i < int(m_ctx.state.RecentFiles.size()); ++i) {
        QAction* recent = FileMenu->addAction(QString());
        connect(recent, &QAction::triggered, this, [this, i] { RecentMenu_Click(i); });
        RecentMenus << recent;
    }
    m_recentEnd = FileMenu->addSeparator();
    ExitMenu = FileMenu->addAction(tr("E&xit"));
    // The desktop's key for quitting, and Ctrl+Q where the desktop names none.
    QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quit.contains(QKeySequence(Qt::CTRL | Qt::Key_Q))) quit << QKeySequence(Qt::CTRL | Qt::Key_Q);
    ExitMenu->setShortcuts(quit);
    // Ctrl+Q ends the program from the grade sheet too, whose menus replace these.
    addAction(ExitMenu);
    Help = new HelpItems(ctx, this);
    HelpMenu = Help->menu;
    NewMenu->setShortcut(QKeySequence::New);
    OpenMenu->setShortcut(QKeySequence::Open);

    m_mdi = new QMdiArea;
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    Start = new StartPanel;
    m_stack = new QStackedWidget;
    m_stack->addWidget(Start);
    m_stack->addWidget(m_mdi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_stack);
    connect(Start, &StartPanel::newRequested, this, &MDITallyroll::NewMenu_Click);
    connect(Start, &StartPanel::openRequested, this, &MDITallyroll::OpenMenu_Click);
    connect(Start, &StartPanel::recentRequested, this, &MDITallyroll::openRecent);
    connect(Start, &StartPanel::sampleRequested, this, &MDITallyroll::OpenSample);
    connect(Start, &StartPanel::restoreRequested, this, [this] { RestoreBackupMenu_Click(); });
    connect(Start, &StartPanel::helpRequested, Help->GettingStartedMenu, &QAction::trigger);
    showMenusOf(nullptr);
    showRecentFiles();

    connect(NewMenu, &QAction::triggered, this, &MDITallyroll::NewMenu_Click);
    connect(OpenMenu, &QAction::triggered, this, &MDITallyroll::OpenMenu_Click);
    connect(ExitMenu, &QAction::triggered, this, &MDITallyroll::ExitMenu_Click);
    connect(BackupsMenu, &QAction::triggered, this, &MDITallyroll::BackupsMenu_Click);
    connect(RestoreBackupMenu, &QAction::triggered, this, [this] { RestoreBackupMenu_Click(); });
    connect(ClearHistoryMenu, &QAction::triggered, this, &MDITallyroll::ClearHistoryMenu_Click);
    // Only a file that is open has a history to clear.
    connect(FileMenu, &QMenu::aboutToShow, this, [this] { ClearHistoryMenu->setEnabled(m_ctx.state.isFileOpen()); });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MDITallyroll::subWindowActivated);
}

MDITallyroll::~MDITallyroll() {
    // The child windows go with this one; none of them may report back to it on the way.
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        w->disconnect(this);
        if (QWidget* child = w->widget()) child->disconnect(this);
    }
    m_mdi->disconnect(this);
}

void MDITallyroll::showMenusOf(Form* child) {
    const QList<QAction*> entries = child ? child->ChildMenus() : QList<QAction*>{};
    // With no child window, the start panel fills the empty area.
    const bool starting = !child && !m_ctx.state.CurrentDB.isOpen();
    m_stack->setCurrentWidget(starting ? static_cast<QWidget*>(Start) : m_mdi);
    if (starting && isActiveWindow()) Start->takeFocus();
    m_menuBar->clear();
    for (QAction* a : entries.isEmpty() ? QList<QAction*>{FileMenu->menuAction(), HelpMenu->menuAction()} : entries)
        m_menuBar->addAction(a);
}

void MDITallyroll::subWindowActivated(QMdiSubWindow* window) {
    // The area reports no active child while another window (a dialog) is in front; the child is
    // still the one the teacher works in, so only a real change counts.
    Form* child = window ? qobject_cast<Form*>(window->widget()) : nullptr;
    if (!child) {
        bool anyVisible = false;
        for (QMdiSubWindow* w : m_mdi->subWindowList()) anyVisible = anyVisible || w->isVisible();
        if (anyVisible) return;
    }
    showMenusOf(child);
    m_ctx.forms.setActiveChild(child);
}

void MDITallyroll::activateRemainingChild() {
    for (QMdiSubWindow* w : m_mdi->subWindowList()) {
        auto* other = qobject_cast<Form*>(w->widget());
        if (other && w->isVisible() && other->isVisible()) {
            m_mdi->setActiveSubWindow(w);
            showMenusOf(other);
            m_ctx.forms.setActiveChild(other);
            return;
        }
    }
    showMenusOf(nullptr);
    m_ctx.forms.setActiveChild(nullptr);
}

void MDITallyroll::ShowTitle(const QString& className) {
    QStringList parts;
    if (!className.isEmpty()) parts << className;
    if (m_ctx.state.isFileOpen()) parts << QFileInfo(m_ctx.state.CurrentDB.Name()).fileName();
    parts << "Tallyroll";
    setWindowTitle(parts.join(u" \u2014 "));
}

void MDITallyroll::ShowChild(Form& child) {
    m_stack->setCurrentWidget(m_mdi);
    auto* sub = qobject_cast<QMdiSubWindow*>(child.parentWidget());
    if (!sub) {
        sub = m_mdi->addSubWindow(&child);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(&child, &Form::unloaded, this, &MDITallyroll::activateRemainingChild);
        connect(&child, &Form::hidden, this, &MDITallyroll::activateRemainingChild);
        if (child.minimumSize() == child.maximumSize()) {
            sub->adjustSize();
            sub->move(0, 0);
            sub->show();
        } else {
            sub->showMaximized();
        }
    }
    child.show();
    sub->show();
    m_mdi->setActiveSubWindow(sub);
    showMenusOf(&child);
    m_ctx.forms.setActiveChild(&child);
}

void MDITallyroll::UnloadChildren() {
    // Newest first: the student window before the grade sheet it was opened from.
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* child = qobject_cast<Form*>((*it)->widget())) m_ctx.forms.unload(*child);
    showMenusOf(nullptr);
}

void MDITallyroll::showFileWindow() {
    if (Form* window = m_ctx.forms.fileWindow()) ShowChild(*window);
}

void MDITallyroll::keepOpenFileName(const QString& previous, const QString& previousLock) {
    auto& st = m_ctx.state;
    st.FileName = st.CurrentDB.isOpen() ? previous : QString();
    st.LockFileName = st.CurrentDB.isOpen() ? previousLock : QString();
}

void MDITallyroll::CreateTR() {
    auto& st = m_ctx.state;
    auto& ui = m_ctx.ui;
    const auto choice = ui.OpenFile(datafile::kFileFilter, datafile::kDefaultExt);
    if (!choice) return;  // the file that was open stays open
    const QString previous = st.FileName;
    const QString previousLock = st.LockFileName;
    auto keepPrevious = [&] { keepOpenFileName(previous, previousLock); };
    st.FileName = choice->path;
    if (!datafile::CheckName(st, ui, st.FileName)) {
        keepPrevious();
        return;
    }
    try {
        datafile::CreateDB(st);
    } catch (const engine::DbError& e) {
        if (e.number() != engine::ErrDatabaseExists) {
            ui.MsgBox("CreateTallyroll " + e.description());
            keepPrevious();
            return;
        }
        // A file another Tallyroll window is keeping is never replaced: its teacher would go on
        // typing into a file that no longer exists.
        if (const QString holder = engine::Workspace::OtherHolder(st.FileName); !holder.isEmpty()) {
            ui.MsgBox("CreateTallyroll " + tr("%1 is open in another Tallyroll window: %2. It cannot be replaced while "
                                              "it is in use: close it there first, or choose another name.")
                                               .arg(st.FileName, holder));
            keepPrevious();
            return;
        }
        const QString overwrite = tr("%1 already exists. Do you want to overwrite it?").arg(st.FileName);
        if (ui.MsgBox(overwrite, Ui::Buttons::YesNo) != Ui::Answer::Yes) {
            UnloadChildren();
            datafile::ForgetDataFile(st);
            return;
        }
        // The open file itself is being replaced: let go of it before it is deleted.
        const QString target = st.FileName;
        if (st.CurrentDB.isOpen() && datafile::SameFile(st.CurrentDB.Name(), target)) {
            UnloadChildren();
            datafile::CloseDataFile(st);
            datafile::ForgetDataFile(st);
            st.FileName = target;
            st.LockFileName = engine::Workspace::LockFilePath(target);
        }
        // The new file is as private as the one it replaces.
        const QFileDevice::Permissions mode = QFile::permissions(target);
        if (!QFile::remove(target)) {
            ui.MsgBox("CreateTallyroll " + tr("The file %1 could not be deleted, so it was not overwritten.").arg(target));
            keepPrevious();
            return;
        }
        try {
            datafile::CreateDB(st);
        } catch (const engine::DbError& again) {
            ui.MsgBox("CreateTallyroll " + again.description());
            keepPrevious();
            return;
        }
        QFile::setPermissions(target, mode);
    }
    auto& password = m_ctx.forms.get<ChangePassword>();
    password.setNewFileMode(true);
    password.setEncrypt(false);
    m_ctx.forms.showModal(password);
    const auto result = datafile::OpenDB(st, ui);
    if (result != datafile::OpenResult::Failed) UnloadChildren();
    if (result == datafile::OpenResult::Opened) rememberOpenFile();
    if (result == datafile::OpenResult::Opened && password.encryptChosen()) SetEncrypted(true);
}

void MDITallyroll::OpenTR() {
    const auto choice = m_ctx.ui.OpenFile(datafile::kFileFilter, datafile::kDefaultExt);
    if (!choice) return;  // cancelling keeps the open file and its name
    OpenTR(choice->path);
}

void MDITallyroll::OpenTR(const QString& file) {
    auto& st = m_ctx.state;
    auto& ui = m_ctx.ui;
    const QString previous = st.FileName;
    const QString previousLock = st.LockFileName;
    st.FileName = file;
    if (!datafile::CheckName(st, ui, st.FileName)) {
        keepOpenFileName(previous, previousLock);
        return;
    }
    // A file that cannot be opened at all is said so at once: no password is asked for it.
    if (const QString problem = datafile::WhyNotOpenable(st.FileName); !problem.isEmpty()) {
        ui.MsgBox("OpenTR " + problem);
        keepOpenFileName(previous, previousLock);
        offerBackups(file);
        return;
    }
    m_ctx.forms.showModal(m_ctx.forms.get<EnterPassword>());
    const auto result = datafile::OpenDB(st, ui);
    if (result != datafile::OpenResult::Failed) UnloadChildren();
    if (result == datafile::OpenResult::Opened) rememberOpenFile();
    if (result == datafile::OpenResult::Failed) offerBackups(file);
}

void MDITallyroll::SaveOpenFileAs() {
    auto& st = m_ctx.state;
    const auto target = saveCopy();
    if (!target) return;
    st.FileName = *target;
    if (datafile::OpenDB(st, m_ctx.ui) != datafile::OpenResult::Opened) return;
    UnloadChildren();
    rememberOpenFile();
    showOpenedFile();
}

void MDITallyroll::OfferToKeepMovedFile() {
    auto& st = m_ctx.state;
    bool moved = false;
    steps::Ignore([&] { moved = st.CurrentDB.isOpen() && st.CurrentDB.HasMoved(); });
    if (!moved) return;
    // Closing lets go of the last hold on a grade book that was deleted: the teacher may keep it.
    const QString question = tr("%1 was moved or deleted while it was open. Tallyroll still holds everything "
                                "stored in it.\n\nSave it to a new file before it is closed?")
                                 .arg(QFileInfo(st.FileName).fileName());
    if (m_ctx.ui.MsgBox(question, Ui::Buttons::YesNo) == Ui::Answer::Yes) saveCopy();
}

void MDITallyroll::NewMenu_Click() {
    m_ctx.ui.SetBusy(true);
    CreateTR();
    if (!m_ctx.state.FileName.isEmpty() && m_ctx.state.CurrentDB.isOpen()) {
        m_ctx.state.Loading = true;
        showFileWindow();
        m_ctx.state.Loading = false;
    }
    m_ctx.ui.SetBusy(false);
}

void MDITallyroll::OpenMenu_Click() {
    OpenTR();
    showOpenedFile();
}

void MDITallyroll::RecentMenu_Click(int index) { openRecent(m_ctx.state.RecentFiles[index]); }

void MDITallyroll::openRecent(const QString& file) {
    auto& files = m_ctx.state.RecentFiles;
    if (file.isEmpty()) return;
    if (!QFileInfo(file).isFile()) {
        m_ctx.ui.MsgBox(tr("The file %1 no longer exists. It is taken off the list of recent files.").arg(file));
        recent::Forget(files, file);
        showRecentFiles();
        return;
    }
    openAndShow(file);
}

void MDITallyroll::openAndShow(const QString& file) {
    OpenTR(file);
    showOpenedFile();
}

void MDITallyroll::rememberOpenFile() {
    recent::Remember(m_ctx.state.RecentFiles, m_ctx.state.FileName);
    showRecentFiles();
}

void MDITallyroll::showRecentFiles() {
    const auto& files = m_ctx.state.RecentFiles;
    bool any = false;
    for (int i = 0; i < RecentMenus.size(); ++i) {
        RecentMenus[i]->setVisible(!files[i].isEmpty());
        RecentMenus[i]->setText(files[i].isEmpty() ? QString() : recent::MenuText(i, files[i]));
        RecentMenus[i]->setStatusTip(files[i]);
        any = any || !files[i].isEmpty();
    }
    m_recentEnd->setVisible(any);
    Start->setRecentFiles(QStringList(files.begin(), files.end()));
}

void MDITallyroll::Form_Activate() {
    // The recent files were read after this window was made.
    showRecentFiles();
    if (m_stack->currentWidget() == Start) Start->takeFocus();
}

void MDITallyroll::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    showRecentFiles();
    // A file named at the start opens as soon as the window is there, whether or not the desktop
    // has given it the focus yet.
    if (m_openWhenShown.isEmpty()) return;
    const QString file = m_openWhenShown;
    m_openWhenShown.clear();
    QTimer::singleShot(0, this, [this, file] { openAndShow(file); });
}

void MDITallyroll::OpenSample() {
    auto& st = m_ctx.state;
    auto& ui = m_ctx.ui;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString file = folder + "/Sample Grade Book.TLR";
    if (!QFileInfo::exists(file)) {
        ui.SetBusy(true);
        // The user's own data folder, readable by the user alone.
        files::MakeOwnFolder(folder);
        try {
            demo::Generate(file, demo::SchoolYear());
        } catch (const engine::DbError& e) {
            ui.SetBusy(false);
            ui.MsgBox(tr("The sample grade book could not be made in %1: %2").arg(folder, e.description()));
            return;
        }
        ui.SetBusy(false);
    }
    // A sample without a password opens at once, on its first class. One the teacher gave a
    // password is asked for as any file is, and one spoilt since is said so as File > Open says it.
    bool asAnyFile = true;
    int firstClass = 0;
    steps::Ignore([&] {
        asAnyFile = !datafile::StoredPassword(file).value_or(QString()).isEmpty();
        engine::Database db = engine::Workspace::Default().OpenDatabase(file, engine::Workspace::Mode::ReadOnly);
        firstClass = db.Select("SELECT MIN(ClassID) FROM Classes").value(0).value(0).toInt();
        db.Close();
    });
    if (asAnyFile) {
        openAndShow(file);
        return;
    }
    const QString previous = st.FileName;
    const QString previousLock = st.LockFileName;
    st.FileName = file;
    if (!datafile::CheckName(st, ui, file)) {
        keepOpenFileName(previous, previousLock);
        return;
    }
    st.FilePassword.clear();
    if (firstClass > 0) st.CurrentClassID = firstClass;
    const auto result = datafile::OpenDB(st, ui);
    if (result != datafile::OpenResult::Failed) UnloadChildren();
    if (result == datafile::OpenResult::Opened) rememberOpenFile();
    showOpenedFile();
}

void MDITallyroll::showOpenedFile() {
    if (!m_ctx.state.FileName.isEmpty() && m_ctx.state.CurrentDB.isOpen()) {
        m_ctx.ui.SetBusy(true);
        m_ctx.state.Loading = true;
        showFileWindow();
        m_ctx.state.Loading = false;
        m_ctx.ui.SetBusy(false);
    }
}

void MDITallyroll::ExitMenu_Click() {
    OfferToKeepMovedFile();
    UnloadChildren();
    m_ctx.forms.unload<MDITallyroll>();
}

void MDITallyroll::ShowAsBefore() {
    const QRect& before = m_ctx.state.WindowRect;
    if (before.isValid()) {
        // Kept only if the title bar lies on some screen: a screen since taken away leaves the
        // window where it was designed to open.
        const QRect titleBar(before.topLeft(), QSize(before.width(), 24));
        for (const QScreen* s : QGuiApplication::screens()) {
            if (!s->availableGeometry().intersects(titleBar)) continue;
            const QRect room = s->availableGeometry();
            setGeometry(QRect(before.topLeft(), before.size().boundedTo(room.size())));
            break;
        }
    }
    if (m_ctx.state.WindowMaximized) showMaximized();
    else show();
}

void MDITallyroll::Form_Unload() {
    m_ctx.state.WindowRect = normalGeometry().isValid() ? normalGeometry() : geometry();
    m_ctx.state.WindowMaximized = isMaximized();
    datafile::ShutDown(m_ctx.state);
}
