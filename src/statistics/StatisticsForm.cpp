/*
 * Shows one class's statistics in a dialog: a table of each assignment's figures, a histogram of
 * the stored averages, and a histogram of the chosen assignment's percentages. showClass reads the
 * class's name and its stats::ForClass data into m_class and m_className, fills the table, draws
 * the averages chart and selects a row. The table's currentCellChanged signal then calls
 * rowChosen, which draws that assignment's chart. Copy and Print work from the same m_class and
 * m_className. Each chart gets its bar series and axes the first time a histogram is drawn in it;
 * later calls only change the bars, the scale and the titles.
 */
#include "StatisticsForm.h"

#include "StatisticsReport.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Tables.h"
#include "platform/ui/Ui.h"
#include "reportengine/Painter.h"
#include "shell/Context.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// The legend is hidden because each chart has one bar set. Tab focus lets the keyboard reach the
// chart, so a screen reader can read its description.
QChartView* chartView(const char* name) {
    auto* view = new QChartView;
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 220);
    view->setFocusPolicy(Qt::TabFocus);
    view->chart()->legend()->hide();
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    return view;
}

}  // namespace

StatisticsForm::StatisticsForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog) {
    setWindowTitle(tr("Statistics"));
    Caption = new QLabel;
    Caption->setObjectName("Caption");
    Caption->setWordWrap(true);
    // Its accessible name says which class, once one is shown.
    const QStringList headings = stats::TableHeadings();
    Table = RowList(headings, tr("Assignments"));
    // Widths for what the columns hold (a date, "200 of 200", a figure; nothing where the heading is
    // wider), set once: measuring every cell of a large class would cost more than filling it.
    const QFontMetrics metrics(Table->font());
    // Each column gets two spaces' width plus 8 pixels beyond its widest text.
    const int pad = 2 * metrics.horizontalAdvance(' ') + 8;
    // The entries match the headings by index. An empty entry leaves the width to the heading
    // alone. Entry 0 is never used, because the first column stretches.
    const QString widest[] = {"", runtime::FormatShortDate(QDate(2026, 12, 31)), "1000",
                              QCoreApplication::translate("ClassStatistics", "%1 of %2").arg(200).arg(200), "",
                              "100.00", "", "100.00", ""};
    for (int c = 1; c < Table->columnCount(); ++c)
        Table->setColumnWidth(c, std::max(metrics.horizontalAdvance(widest[c]), metrics.horizontalAdvance(headings[c])) + pad);
    Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    AveragesChart = chartView("AveragesChart");
    AssignmentChart = chartView("AssignmentChart");
    CopyCommand = new QPushButton(tr("&Copy"));
    CopyCommand->setObjectName("CopyCommand");
    PrintCommand = new QPushButton(tr("&Print..."));
    PrintCommand->setObjectName("PrintCommand");
    CloseCommand = new QPushButton(tr("Close"));
    CloseCommand->setObjectName("CloseCommand");
    CloseCommand->setDefault(true);

    auto* charts = new QHBoxLayout;
    charts->addWidget(AveragesChart);
    charts->addWidget(AssignmentChart);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyCommand);
    buttons->addWidget(PrintCommand);
    buttons->addStretch();
    buttons->addWidget(CloseCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addWidget(Table, 3);
    layout->addLayout(charts, 2);
    layout->addLayout(buttons);
    setMinimumSize(860, 620);

    connect(CopyCommand, &QPushButton::clicked, this, &StatisticsForm::CopyCommand_Click);
    connect(PrintCommand, &QPushButton::clicked, this, &StatisticsForm::PrintCommand_Click);
    connect(CloseCommand, &QPushButton::clicked, this, &StatisticsForm::CloseBox);
    connect(Table, &QTableWidget::currentCellChanged, this, &StatisticsForm::rowChosen);
}

void StatisticsForm::showClass(std::int32_t classId, std::int32_t assignmentId) {
    auto& st = m_ctx.state;
    // The old class is cleared first, so a failed read shows no rows rather than the previous
    // class's.
    m_class = {};
    try {
        st.ClassesRS.setIndex("ClassID");
        st.ClassesRS.Seek("=", classId);
        // A class ID that is not found gives an empty name.
        m_className = st.ClassesRS.NoMatch() ? QString() : st.ClassesRS.field("ClassName").toString();
        m_class = stats::ForClass(st.CurrentDB, classId);
    } catch (const engine::DbError& e) {
        // After the message the window is still filled, from whatever m_class holds.
        m_ctx.ui.MsgBox(tr("The statistics could not be read: %1").arg(e.description()));
    }
    //: %1 is the class's name
    setWindowTitle(tr("Statistics - %1").arg(m_className));
    //: %1 is the class's name, %n how many students are on its roster
    Caption->setText(tr("How %1 did on each assignment (%n students on the roster; excused scores are left out). "
                        "Choose an assignment to see its percentages.",
                        nullptr, m_class.roster)
                         .arg(m_className));
    // Named short, as a screen reader says the name at each visit; the caption is its description.
    Table->setAccessibleName(tr("Assignments of %1").arg(m_className));
    Table->setAccessibleDescription(Caption->text());
    fillTable();
    showHistogram(AveragesChart, stats::AveragesCaption(m_class), m_class.averages);
    // If no assignment has assignmentId, the first row is chosen.
    int row = 0;
    for (int i = 0; i < m_class.assignments.size(); ++i)
        if (m_class.assignments[i].id == assignmentId) row = i;
    // With no assignments, the chart is drawn with ten empty bars and the scale from 0 to 1.
    if (m_class.assignments.isEmpty()) showHistogram(AssignmentChart, tr("No assignments"), {});
    else if (Table->currentRow() == row) rowChosen();  // the row stays: its histogram is drawn again
    else Table->setCurrentCell(row, 0);
    Table->setFocus();
}

void StatisticsForm::fillTable() {
    // setRowCount drops rows beyond the new count, and setItem replaces the items of the rows that
    // stay.
    Table->setRowCount(int(m_class.assignments.size()));
    for (int r = 0; r < m_class.assignments.size(); ++r) {
        const QStringList cells = stats::TableRow(m_class.assignments[r]);
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The description and date columns are aligned left; the figure columns are aligned
            // right.
            item->setTextAlignment(c < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(r, c, item);
        }
    }
}

void StatisticsForm::showHistogram(QChartView* view, const QString& title, const QList<double>& percents) {
    const std::array<int, 10> bins = stats::Histogram(percents);
    QChart* chart = view->chart();
    // A chart that already has a series reuses its first one.
    auto* series = chart->series().isEmpty() ? nullptr : qobject_cast<QBarSeries*>(chart->series().first());
    if (!series) {
        // Made once per chart; later histograms change only the bars and the scale.
        //: The bars of a histogram: how many students are in each bin
        auto* set = new QBarSet(tr("Students"));
        QStringList categories;
        for (int b = 0; b < 10; ++b) {
            *set << 0;
            categories << QString::number(b * 10);
        }
        series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append(categories);
        x->setTitleText(tr("Percent, in bins of 10 from the number shown"));
        auto* y = new QValueAxis;
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        y->setLabelFormat("%d");
        y->setTitleText(tr("Students"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    QBarSet* set = series->barSets().first();
    QStringList spoken;
    // most starts at 1, so an empty histogram still gets a step of 1 and a range of 0 to 1.
    int most = 1;
    for (int b = 0; b < 10; ++b) {
        set->replace(b, bins[std::size_t(b)]);
        // Each bin is read out as, for example, "80–89 %: 4".
        spoken << QString("%1 %: %2").arg(stats::BinLabel(b)).arg(bins[std::size_t(b)]);
        most = std::max(most, bins[std::size_t(b)]);
    }
    // Whole students on the scale: a step of 1, 2, 3… so that at most five steps fill it.
    auto* y = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    // With a tallest bar of 1 to 5, the step is 1. With 12 the step is 3 and the range 0 to 12;
    // with 13 the step is 3 and the range 0 to 15, which is five steps.
    const int step = (most + 4) / 5;
    y->setTickInterval(step);
    y->setRange(0, step * ((most + step - 1) / step));
    chart->setTitle(title);
    // What the bars show, for a screen reader.
    view->setAccessibleName(title);
    view->setAccessibleDescription(spoken.join("; "));
}

void StatisticsForm::rowChosen() {
    const int row = Table->currentRow();
    // When the table is empty or being refilled, the current row can be -1 or past the end, and
    // nothing is drawn.
    if (row < 0 || row >= m_class.assignments.size()) return;
    const stats::Assignment& a = m_class.assignments[row];
    showHistogram(AssignmentChart, stats::PercentagesCaption(a), a.percents);
}

// The clipboard gets the tab-separated text, which pastes into a spreadsheet as columns.
void StatisticsForm::CopyCommand_Click() { QGuiApplication::clipboard()->setText(stats::AsText(m_class)); }

void StatisticsForm::PrintCommand_Click() {
    QString error;
    const auto doc = stats::Printout(m_class, m_className, Table->currentRow(), QDate::currentDate(), &error);
    // When no document comes back, the reason left in error is shown instead.
    if (!doc) {
        m_ctx.ui.MsgBox(tr("The statistics could not be printed: %1").arg(error));
        return;
    }
    m_ctx.ui.ShowReport(report::PrintableReport(*doc));
}
