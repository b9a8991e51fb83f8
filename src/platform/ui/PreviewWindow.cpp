#include "PreviewWindow.h"

#include "Printing.h"
#include "Ui.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

PreviewWindow::PreviewWindow(const Printable& pages, Ui& ui, const QList<Ui::PreviewCommand>& commands, QWidget* parent)
    : QDialog(parent), m_pages(pages), m_ui(ui) {
    setWindowTitle(pages.title().isEmpty() ? tr("Report") : pages.title());
    // As large as a page at the chosen zoom, but never larger than the screen.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    resize(std::min(760, screen.width() - 40), std::min(900, screen.height() - 60));
    PreviousCommand = new QPushButton(tr("< Previous"));
    NextCommand = new QPushButton(tr("Next >"));
    PageLabel = new QLabel;
    ZoomBox = new QComboBox;
    ZoomBox->setAccessibleName(tr("Zoom"));
    // It opens with the page as wide as the window, so that a line is read without scrolling.
    ZoomBox->addItem(tr("Fit width"), kFitWidth);
    for (int zoom : {50, 75, 100, 125, 150, 200}) ZoomBox->addItem(QString("%1%").arg(zoom), zoom);
    ZoomBox->setCurrentIndex(0);
    PrintCommand = new QPushButton(tr("Print..."));
    PrintCommand->setShortcut(QKeySequence::Print);
    ExportCommand = new QPushButton(tr("Export PDF..."));
    CloseCommand = new QPushButton(tr("Close"));
    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{PreviousCommand, NextCommand, PageLabel, ZoomBox})
        bar->addWidget(w);
    bar->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{PrintCommand, ExportCommand}) bar->addWidget(w);
    for (const Ui::PreviewCommand& command : commands) {
        auto* button = new QPushButton(command.caption);
        connect(button, &QPushButton::clicked, this, command.run);
        bar->addWidget(button);
        MoreCommands << button;
    }
    bar->addWidget(CloseCommand);
    // Without a printer the print window offers only a file: said once, here, before it is opened.
    // With a printer: which paper the report goes on.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    PrinterNote = new QLabel(QPrinterInfo::availablePrinterNames().isEmpty()
                                 ? tr("No printer is set up; the report can be saved as PDF.")
                                 : printing::PaperNote(m_pages.pageSize(), printer.defaultPageSize()));
    PrinterNote->setVisible(!PrinterNote->text().isEmpty());
    m_image = new QLabel;
    m_image->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_image);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(PrinterNote);
    layout->addWidget(m_scroll);
    connect(PreviousCommand, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(NextCommand, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    // Page Up and Page Down turn a page at each press, however fast they come or however long they
    // are held (a button's own shortcut animates a click and lets the presses during it go).
    connect(new QShortcut(QKeySequence::MoveToPreviousPage, this), &QShortcut::activated, this,
            [this] { showPage(m_page - 1); });
    connect(new QShortcut(QKeySequence::MoveToNextPage, this), &QShortcut::activated, this,
            [this] { showPage(m_page + 1); });
    connect(ZoomBox, &QComboBox::currentIndexChanged, this, [this] { showPage(m_page); });
    connect(PrintCommand, &QPushButton::clicked, this, &PreviewWindow::printReport);
    connect(ExportCommand, &QPushButton::clicked, this, &PreviewWindow::exportPdf);
    connect(CloseCommand, &QPushButton::clicked, this, &QDialog::accept);
    showPage(0);
}

void PreviewWindow::showPage(int index) {
    const int count = m_pages.pageCount();
    m_page = std::clamp(index, 0, std::max(0, count - 1));
    const double dotsPerPoint = this->dotsPerPoint();
    m_image->setPixmap(QPixmap::fromImage(printing::RenderPage(m_pages, m_page, dotsPerPoint)));
    PageLabel->setText(tr("Page %1 of %2").arg(count ? m_page + 1 : 0).arg(count));
    PreviousCommand->setEnabled(m_page > 0);
    NextCommand->setEnabled(m_page + 1 < count);
}

double PreviewWindow::dotsPerPoint() const {
    const int zoom = ZoomBox->currentData().toInt();
    if (zoom != kFitWidth) return zoom / 100.0 * logicalDpiX() / 72.0;
    // The room inside the scroll area, less the vertical scroll bar a tall page brings, whether or
    // not it is shown yet.
    const double room =
        m_scroll->width() - 2 * m_scroll->frameWidth() - m_scroll->verticalScrollBar()->sizeHint().width() - 8;
    const double pageWidth = std::max(1.0, m_pages.pageSize().width());
    return std::clamp(room / pageWidth, 0.1, 8.0);
}

void PreviewWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (ZoomBox->currentData().toInt() == kFitWidth) showPage(m_page);
}

void PreviewWindow::printReport() {
    QPrinter printer;
    // The job's name, and the file name the dialog offers for printing to a file.
    printer.setDocName(m_pages.title());
    const int count = m_pages.pageCount();
    printer.setFromTo(1, std::max(1, count));
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, count));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    if (!printing::Print(m_pages, printer, m_page, &error)) {
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : QString();
        m_ui.MsgBox(where.isEmpty() ? tr("The report could not be printed: %1.").arg(error)
                                    : tr("The report could not be printed on %1: %2.").arg(where, error));
    }
}

void PreviewWindow::exportPdf() {
    // The report's title as the file's name.
    const QString name = files::NamePart(m_pages.title()).left(200);
    const auto choice = m_ui.SaveFile(tr("PDF Files") + "|*.pdf", "pdf", name.isEmpty() ? QString() : name + ".pdf");
    if (!choice) return;
    const bool existed = QFileInfo::exists(choice->path);
    if (const auto failed = printing::WritePdf(m_pages, choice->path))
        m_ui.MsgBox(failed->message(tr("The report could not be saved to %1.").arg(choice->path), existed));
}
