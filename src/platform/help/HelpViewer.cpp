/*
 * Shows help in a window of its own: open loads the file and its translation, fillIndex rebuilds
 * the keyword list from the file's index as the search text changes, and a chosen keyword or a
 * topic: link calls showTopic.
 */
#include "HelpViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Tallyroll Help"));
    resize(820, 560);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* prompt = new QLabel(tr("Type a word to look for:"));
    leftLayout->addWidget(prompt);
    m_search = new QLineEdit;
    m_search->setObjectName("HelpSearch");
    prompt->setBuddy(m_search);
    m_search->setAccessibleName(prompt->text());
    leftLayout->addWidget(m_search);
    m_keywords = new QListWidget;
    m_keywords->setAccessibleName(tr("Keywords"));
    leftLayout->addWidget(m_keywords);
    m_browser = new QTextBrowser;
    // The browser follows no link itself; the handler below turns topic:26 into showTopic(26) and
    // ignores other schemes.
    m_browser->setOpenLinks(false);
    auto* split = new QSplitter;
    split->addWidget(left);
    split->addWidget(m_browser);
    split->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(split);

    connect(m_search, &QLineEdit::textChanged, this, &HelpViewer::fillIndex);
    // Activation and a single click both show the topic kept under Qt::UserRole.
    connect(m_keywords, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toInt()); });
    connect(m_keywords, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toInt()); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "topic") showTopic(url.path().toInt());
    });
}

bool HelpViewer::open(const QString& path, const QString& translationPath, QString* error) {
    // The same files asked for again while topics are loaded are not read again, and the list is
    // left as it is.
    if (path == m_path && translationPath == m_translationPath && !m_file.topics().isEmpty()) return true;
    if (!m_file.load(path, error)) return false;
    HelpFile translation;
    if (!translationPath.isEmpty() && translation.load(translationPath)) m_file.translateWith(translation);
    m_path = path;
    m_translationPath = translationPath;
    fillIndex(m_search->text());
    return true;
}

bool HelpViewer::showTopic(int context) {
    const HelpFile::Topic* t = m_file.topic(context);
    if (!t) return false;
    m_current = context;
    // The title is escaped; the body goes in as the HTML it holds.
    m_browser->setHtml("<h2>" + t->title.toHtmlEscaped() + "</h2>" + t->body);
    return true;
}

void HelpViewer::showIndex(const QString& key) {
    // A text that differs from the current one refills the list through textChanged and fillIndex.
    m_search->setText(key);
    m_search->setFocus();
    // When no topic has been shown yet, the first topic fills the right side.
    if (m_current < 0 && !m_file.topics().isEmpty()) showTopic(m_file.topics().first().context);
}

void HelpViewer::fillIndex(const QString& filter) {
    m_keywords->clear();
    const auto index = m_file.index();
    for (auto it = index.begin(); it != index.end(); ++it) {
        // The lowercased filter may match anywhere inside the lowercased keys.
        if (!filter.isEmpty() && !it.key().contains(filter.toLower())) continue;
        for (int context : it.value()) {
            const HelpFile::Topic* t = m_file.topic(context);
            // A word leading to several topics gets one line per topic with its title added, such
            // as password — Getting Started, to tell them apart.
            auto* item = new QListWidgetItem(it.value().size() > 1 ? it.key() + " — " + t->title : it.key());
            item->setData(Qt::UserRole, context);
            m_keywords->addItem(item);
        }
    }
}
