/*
 * Builds the window every import preview shares: a wrapping summary label, a read-only table whose
 * rows are selected whole, and Import and Cancel buttons at the bottom right, with the caller's
 * own layout, if given, at the top. Both buttons only hide the window. Import first sets the
 * accepted flag, which the caller reads once the window is gone. The table is left empty here; the
 * subclasses fill it.
 */
#include "ImportPreview.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

ImportPreview::ImportPreview(Context& ctx, const QString& title, const QStringList& columns, const QString& tableName,
                             QLayout* above)
    : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    SummaryLabel = new QLabel;
    SummaryLabel->setWordWrap(true);
    m_table = new QTableWidget(0, int(columns.size()));
    m_table->setAccessibleName(tableName);
    m_table->setHorizontalHeaderLabels(columns);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Room for a class's worth of rows and the notes beside them, in the teacher's font.
    const int line = fontMetrics().height();
    // Rows are one and a half lines tall: with a 16-pixel line, each row is 24 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(line + line / 2);
    // The table is at least 90 average characters wide and 18 lines tall, so it follows the font
    // size rather than a fixed pixel count.
    m_table->setMinimumSize(fontMetrics().averageCharWidth() * 90, line * 18);
    ImportCommand = new QPushButton(tr("Import"));
    ImportCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ImportCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    if (above) layout->addLayout(above);
    layout->addWidget(SummaryLabel);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    // The flag is set before hiding, so it is already true when the caller checks accepted().
    connect(ImportCommand, &QPushButton::clicked, this, [this] {
        m_accepted = true;
        hide();
    });
    connect(CancelCommand, &QPushButton::clicked, this, &QWidget::hide);
}
