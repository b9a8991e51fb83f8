#include "ReportTypeForm.h"

#include "ReportInfo.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int kRows = 12;
constexpr int kRowHeight = 375, kRowSpacing = 165;  // twips
}

ReportTypeForm::ReportTypeForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Report Type"));
    // One row per report, the buttons on the right; the window is as large as its rows.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(twips::toPixels(kRowSpacing));
    m_group = new QButtonGroup(this);
    for (int i = 0; i < kRows; ++i) {
        auto* o = new QRadioButton;
        o->setMinimumSize(twips::toPixels(6000), twips::toPixels(kRowHeight));
        o->hide();
        rows->addWidget(o);
        m_group->addButton(o, i);
        Opt << o;
    }
    rows->addStretch();
    // A row chosen by mouse, arrow keys or a screen reader's toggle is the report that runs.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int i, bool checked) {
        if (checked) Opt_Click(i);
    });
    OKCommand = new QPushButton(tr("OK"));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    connect(OKCommand, &QPushButton::clicked, this, &ReportTypeForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &ReportTypeForm::CancelCommand_Click);
}

void ReportTypeForm::Form_Activate() {
    auto& st = m_ctx.state;
    for (QRadioButton* o : Opt) o->hide();
    reports::Settings settings;
    QList<int> counts{0, 0, 0};
    st.ReportPath = reportFolder(settings);
    RepFile.clear();
    RepQuery.clear();
    auto add = [&](const reports::Entry& e, const QString& description) {
        const int k = int(RepFile.size());
        RepFile << e.file;
        RepQuery << e.query;
        if (k < kRows) {
            Opt[k]->setText(description);
            Opt[k]->show();
        }
    };
    if (reports::BuiltIn(Tag).size() > 0) {
        CustomCount = settings.count(Tag);
        // A custom report is described as the teacher registered it; a built-in one in the teacher's language.
        for (int n = 1; n <= CustomCount; ++n) {
            const reports::Entry custom = settings.custom(Tag, n);
            add(custom, custom.description);
        }
        for (const reports::Entry& e : reports::BuiltIn(Tag)) add(e, reports::BuiltInDescription(e));
    }
    EntryCount = int(RepFile.size());
    if (!Opt.isEmpty() && EntryCount > 0) {
        {
            const QSignalBlocker quiet(m_group);  // the first row is chosen below, once
            Opt[0]->setChecked(true);
        }
        Opt_Click(0);
        Opt[0]->setFocus();
    }
    // As tall as its rows were designed, or as its rows need in the user's font.
    layout()->activate();
    const QSize needed = layout()->sizeHint();
    setFixedSize(std::max(twips::toPixels(8220), needed.width()),
                 std::max(twips::toPixels(EntryCount * (kRowHeight + 200) + 1000), needed.height()));
}

QString ReportTypeForm::reportFolder(reports::Settings& settings) {
    const QString installed = reports::InstalledReportFolder();
    const QString stored = settings.exists() ? settings.reportPath() : QString();
    if (stored.isEmpty()) {
        // No report folder set up yet: the reports that come with the program.
        settings.setReportPath(installed);
        return installed;
    }
    if (stored == installed || reports::HoldsBuiltInReports(stored) || !reports::HoldsBuiltInReports(installed))
        return stored;
    // The folder moved away or was emptied (the program moved, or was upgraded). The teacher's
    // own reports still there keep being found, by their full path.
    for (const QString category : {"Student", "Assignment", "Class"}) {
        for (int n = 1; n <= settings.count(category); ++n) {
            const QString file = settings.custom(category, n).file;
            if (!QFileInfo(file).isAbsolute() && QFileInfo(stored + file).isFile())
                settings.setCustomFile(category, n, QFileInfo(stored + file).absoluteFilePath());
        }
    }
    settings.setReportPath(installed);
    m_ctx.ui.MsgBox(tr("The report folder %1 no longer holds Tallyroll's reports. The reports installed with "
                       "Tallyroll, in %2, are used from now on.")
                        .arg(stored, installed));
    return installed;
}

bool ReportTypeForm::CheckExist(const QString& FN, int Index) {
    auto& st = m_ctx.state;
    if (QFileInfo(FN).isFile()) return true;
    m_ctx.ui.MsgBox(tr("Can't find %1. Please locate the report file.").arg(FN));
    const auto choice = m_ctx.ui.OpenFile(tr("Report Files") + "|*.RPT", "RPT");
    reports::Settings settings;
    if (QFileInfo(RepFile[Index]).isAbsolute()) {
        // A report of the teacher's own, kept elsewhere: only its entry follows it.
        if (choice && Index < CustomCount) {
            RepFile[Index] = reports::EntryFile(st.ReportPath, choice->path);
            settings.setCustomFile(Tag, Index + 1, RepFile[Index]);
        }
        return false;
    }
    if (choice) {
        // Only the folder of the chosen file is used; the entry keeps its own file name.
        st.ReportPath = QFileInfo(choice->path).absolutePath() + "/";
    }
    settings.setReportPath(st.ReportPath);
    return false;
}

void ReportTypeForm::Opt_Click(int Index) {
    if (Index < 0 || Index >= RepFile.size()) return;
    auto& st = m_ctx.state;
    QString path = reports::ReportFile(st.ReportPath, RepFile[Index]);
    if (!CheckExist(path, Index)) path = reports::ReportFile(st.ReportPath, RepFile[Index]);
    auto& info = m_ctx.forms.get<ReportInfo>();
    info.ReportFileName = path;
    info.Tag = RepQuery[Index];
    info.StudentReport = Tag == "Student";
}

void ReportTypeForm::OKCommand_Click() {
    m_ctx.ui.ShowModal(m_ctx.forms.get<ReportInfo>());
    hide();
}

void ReportTypeForm::CancelCommand_Click() { hide(); }
