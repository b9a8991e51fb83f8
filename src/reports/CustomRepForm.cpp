#include "CustomRepForm.h"

#include "ReportCatalog.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

CustomRepForm::CustomRepForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Custom Report"));
    // The file and the description above, the report's type and style side by side below them,
    // the buttons on the right.
    ReportNameFrame = new QGroupBox(tr("Enter the name of the report file "));
    FileText = new QLineEdit;
    FileText->setObjectName("FileText");
    FileText->setAccessibleName(tr("Report file"));
    FileText->setMinimumWidth(twips::toPixels(3195));
    BrowseCommand = new QPushButton(tr("Browse"));
    auto* nameLayout = new QHBoxLayout(ReportNameFrame);
    nameLayout->addWidget(FileText, 1);
    nameLayout->addWidget(BrowseCommand);

    RepCapFrame = new QGroupBox(tr("Enter the report description "));
    DescriptionText = new QPlainTextEdit;
    DescriptionText->setObjectName("DescriptionText");
    DescriptionText->setAccessibleName(tr("Report description"));
    DescriptionText->setTabChangesFocus(true);
    DescriptionText->installEventFilter(this);
    DescriptionText->setFixedHeight(2 * DescriptionText->fontMetrics().lineSpacing() + 12);
    (new QVBoxLayout(RepCapFrame))->addWidget(DescriptionText);

    //: The report's type: whom or what it reports on (a student, an assignment or a class)
    RepTypeFrame = new QGroupBox(tr("Enter the report type "));
    //: The report's style: which data the report reads
    RepStyleFrame = new QGroupBox(tr("Enter the report style"));
    auto* typeLayout = new QVBoxLayout(RepTypeFrame);
    auto* styleLayout = new QVBoxLayout(RepStyleFrame);
    auto* types = new QButtonGroup(this);
    auto* styles = new QButtonGroup(this);
    const QString typeNames[] = {
        //: A report type: a report on each student
        tr("Student"),
        //: A report type: a report on assignments
        tr("Assignment"),
        //: A report type: a report on a class (a course the teacher teaches)
        tr("Class"),
    };
    for (int i = 0; i < 3; ++i) {
        TypeOpt << new QRadioButton(typeNames[i]);
        typeLayout->addWidget(TypeOpt.last());
        types->addButton(TypeOpt.last());
        //: A report style, by number: 1 reads the scores, 2 the class averages, 3 the assignment list
        StyleOpt << new QRadioButton(tr("Type %1").arg(i + 1));
        styleLayout->addWidget(StyleOpt.last());
        styles->addButton(StyleOpt.last());
    }
    OKCommand = new QPushButton(tr("OK"));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    HelpCommand = new QPushButton(tr("Help"));

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RepTypeFrame);
    kinds->addWidget(RepStyleFrame);
    auto* left = new QVBoxLayout;
    left->addWidget(ReportNameFrame);
    left->addWidget(RepCapFrame);
    left->addLayout(kinds);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {OKCommand, CancelCommand, HelpCommand}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(BrowseCommand, &QPushButton::clicked, this, &CustomRepForm::BrowseCommand_Click);
    connect(OKCommand, &QPushButton::clicked, this, &CustomRepForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &CustomRepForm::CancelCommand_Click);
    connect(HelpCommand, &QPushButton::clicked, this, &CustomRepForm::HelpCommand_Click);
    // The settings file holds a description on one line: line breaks are refused, also when pasted.
    connect(DescriptionText, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = DescriptionText->toPlainText();
        if (!text.contains('\n')) return;
        const QSignalBlocker quiet(DescriptionText);
        DescriptionText->setPlainText(QString(text).replace('\n', ' '));
        DescriptionText->moveCursor(QTextCursor::End);
    });
}

bool CustomRepForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DescriptionText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OKCommand_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void CustomRepForm::BrowseCommand_Click() {
    const auto choice = m_ctx.ui.OpenFile(tr("Report Templates") + "|*.RPT", "RPT");
    if (!choice) return;
    // A bare name is tested against the current folder: the folder of the chosen file.
    QDir::setCurrent(QFileInfo(choice->path).absolutePath());
    FileText->setText(choice->fileTitle);
}

void CustomRepForm::OKCommand_Click() {
    const QString category = TypeOpt[0]->isChecked() ? "Student" : TypeOpt[1]->isChecked() ? "Assignment" : "Class";
    const QString query = StyleOpt[0]->isChecked() ? "ScoreSummary" : StyleOpt[1]->isChecked() ? "ClassSummary" : "NoQuery";
    QFile file(FileText->text());
    const bool readable = !FileText->text().isEmpty() && QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
    if (!readable) {
        m_ctx.ui.MsgBox(tr("Can't find the file %1. Please enter the file name again.").arg(FileText->text()));
        return;
    }
    file.close();
    // A report outside the report folder is kept by its full path, so that it is found where it is.
    reports::Settings settings;
    const QString folder = settings.reportPath().isEmpty() ? reports::InstalledReportFolder() : settings.reportPath();
    settings.append(category, {reports::EntryFile(folder, FileText->text()), query, DescriptionText->toPlainText()});
    hide();
}

void CustomRepForm::CancelCommand_Click() { hide(); }

void CustomRepForm::HelpCommand_Click() { m_ctx.ui.ShowHelp(help::kFile, Ui::HelpCommand::Context, help::CustomReport); }
