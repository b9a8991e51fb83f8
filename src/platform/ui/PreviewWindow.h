#pragma once

#include "Printable.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class Ui;

// The preview of a report: page through it, zoom, print it or keep it as a PDF file.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    // The pages must outlive the window.
    PreviewWindow(const Printable& pages, Ui& ui, QWidget* parent = nullptr);

    void showPage(int index);
    int currentPage() const { return m_page; }
    void printReport();
    void exportPdf();

    QPushButton* PreviousCommand;
    QPushButton* NextCommand;
    QLabel* PageLabel;
    QLabel* PrinterNote;  // shown when no printer is set up
    QComboBox* ZoomBox;
    QPushButton* PrintCommand;
    QPushButton* ExportCommand;
    QPushButton* CloseCommand;

private:
    const Printable& m_pages;
    Ui& m_ui;
    int m_page = 0;
    QScrollArea* m_scroll;
    QLabel* m_image;
};
