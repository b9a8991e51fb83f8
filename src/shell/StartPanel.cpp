/*
 * Builds the start panel as a centred column: the title, a greeting, the New, Open and Sample
 * buttons, the recent-file buttons, then Restore and Getting Started, with every click passed on
 * as a signal for the main window to handle. The constructor makes the fixed buttons and an empty
 * layout for the recent files, then calls setRecentFiles with no files, so the "Open again:" label
 * starts hidden and the tab order is already set. setRecentFiles can be called again at any time;
 * it replaces the old recent buttons and sets the tab order again.
 */
#include "StartPanel.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

StartPanel::StartPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("StartPanel");
    //: the start panel's name, for screen readers
    setAccessibleName(tr("Start"));
    auto* title = new QLabel(tr("Welcome to Tallyroll"));
    QFont big = title->font();
    // Titles are 1.6 times the default font size, so a 9-point default becomes 14.4 points.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    auto* line = new QLabel(tr("Keep a class's students, assignments and scores in a grade book file."));
    line->setWordWrap(true);
    NewCommand = new QPushButton(tr("&New Grade Book..."));
    OpenCommand = new QPushButton(tr("&Open..."));
    SampleCommand = new QPushButton(tr("Try a &Sample Grade Book"));
    HelpCommand = new QPushButton(tr("&Getting Started"));
    // A grade book that will not open, or a laptop lost: the backups are reached from here too.
    RestoreCommand = new QPushButton(tr("&Restore from Backup..."));
    SampleCommand->setToolTip(tr("A school year of four classes, to look around in before you make your own"));
    m_recentLabel = new QLabel(tr("Open again:"));
    m_recent = new QVBoxLayout;

    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(line);
    column->addSpacing(line->fontMetrics().height());
    for (QPushButton* b : {NewCommand, OpenCommand, SampleCommand}) column->addWidget(b);
    // Wide enough for the greeting's line on one line in the user's font.
    NewCommand->setMinimumWidth(line->fontMetrics().horizontalAdvance(line->text()) * 3 / 4);
    column->addSpacing(line->fontMetrics().height() / 2);
    column->addWidget(m_recentLabel);
    column->addLayout(m_recent);
    column->addSpacing(line->fontMetrics().height() / 2);
    column->addWidget(RestoreCommand);
    column->addWidget(HelpCommand);
    // The column stands in the middle of the window's empty area.
    auto* middle = new QHBoxLayout;
    middle->addStretch();
    middle->addLayout(column);
    middle->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    outer->addLayout(middle);
    // The stretch below weighs twice the one above, so the column sits a third of the way down the
    // spare height. With 300 spare pixels, 100 go above and 200 below.
    outer->addStretch(2);

    connect(NewCommand, &QPushButton::clicked, this, &StartPanel::newRequested);
    connect(OpenCommand, &QPushButton::clicked, this, &StartPanel::openRequested);
    connect(SampleCommand, &QPushButton::clicked, this, &StartPanel::sampleRequested);
    connect(HelpCommand, &QPushButton::clicked, this, &StartPanel::helpRequested);
    connect(RestoreCommand, &QPushButton::clicked, this, &StartPanel::restoreRequested);
    // An empty list hides the "Open again:" label and links Sample straight to Restore in the tab
    // order.
    setRecentFiles({});
}

void StartPanel::setRecentFiles(const QStringList& files) {
    // The old recent buttons are deleted before the new ones are made, so calling this again never
    // leaves duplicates behind.
    qDeleteAll(RecentCommands);
    RecentCommands.clear();
    for (const QString& file : files) {
        if (file.isEmpty()) continue;
        const QFileInfo info(file);
        // The label is the file's name, three spaces, then its folder in parentheses with the
        // platform's own separators.
        auto* b = new QPushButton(QString("%1   (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())));
        b->setAccessibleName(tr("Open %1").arg(info.fileName()));
        b->setToolTip(file);
        // The path is captured by value, so each button emits its own file.
        connect(b, &QPushButton::clicked, this, [this, file] { emit recentRequested(file); });
        m_recent->addWidget(b);
        RecentCommands << b;
    }
    m_recentLabel->setVisible(!RecentCommands.isEmpty());
    // The keyboard goes through the buttons top to bottom.
    QWidget* before = SampleCommand;
    for (QPushButton* b : RecentCommands) {
        setTabOrder(before, b);
        before = b;
    }
    // With no recent files, before is still SampleCommand, so the tab order runs Sample, Restore,
    // Help.
    setTabOrder(before, RestoreCommand);
    setTabOrder(RestoreCommand, HelpCommand);
}

void StartPanel::takeFocus() { NewCommand->setFocus(Qt::OtherFocusReason); }
