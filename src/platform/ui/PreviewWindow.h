#pragma once

#include "Printable.h"
#include "Ui.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The preview of a report: page through it, zoom, print it or keep it as a PDF file, and any
// command of the caller's (saving a file per student).
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    // The pages must outlive the window.
    PreviewWindow(const Printable& pages, Ui& ui, const QList<Ui::PreviewCommand>& commands = {}, QWidget* parent = nullptr);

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
    QList<QPushButton*> MoreCommands;  // the caller's, in its order
    QPushButton* CloseCommand;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    static constexpr int kFitWidth = 0;  // the zoom box's entry for a page as wide as the window
    // The zoom chosen, in screen dots per point of the page.
    double dotsPerPoint() const;

    const Printable& m_pages;
    Ui& m_ui;
    int m_page = 0;
    QScrollArea* m_scroll;
    QLabel* m_image;
};
