#pragma once

#include "HelpFile.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// The help window: the keyword index on the left, the topic on the right. Links between topics are
// written as <a href="topic:26">.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the help file, and the translation of its topics when one is named and can be read
    // (topics it lacks stay in the file's language).
    bool open(const QString& path, const QString& translationPath, QString* error = nullptr);
    bool open(const QString& path, QString* error = nullptr) { return open(path, {}, error); }
    bool showTopic(int context);
    void showIndex(const QString& key = {});

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* keywordList() const { return m_keywords; }

private:
    void fillIndex(const QString& filter);

    HelpFile m_file;
    QString m_path, m_translationPath;
    int m_current = -1;
    QLineEdit* m_search;
    QListWidget* m_keywords;
    QTextBrowser* m_browser;
};
