#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What the main window shows while no grade book is open: the ways to begin, as buttons that the
// keyboard reaches in order. The main window acts on its signals.
class StartPanel : public QWidget {
    Q_OBJECT

public:
    explicit StartPanel(QWidget* parent = nullptr);

    // The files opened last, most recent first (empty entries are left out).
    void setRecentFiles(const QStringList& files);
    // Puts the keyboard on the first button.
    void takeFocus();

    QPushButton* NewCommand;
    QPushButton* OpenCommand;
    QPushButton* SampleCommand;
    QPushButton* RestoreCommand;
    QPushButton* HelpCommand;
    QList<QPushButton*> RecentCommands;

signals:
    void newRequested();
    void openRequested();
    void recentRequested(const QString& file);
    void sampleRequested();
    void restoreRequested();
    void helpRequested();

private:
    QLabel* m_recentLabel;
    QVBoxLayout* m_recent;
};
