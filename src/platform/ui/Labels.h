#pragma once

#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

class QLabel;

// Names a control by the label beside it: a screen reader says the label's text for the control,
// and the label's mnemonic, when it has one, moves the keyboard to it.
void NameByLabel(QLabel* label, QWidget* control);

// One line of text that changes often (as a teacher types) and costs little each time: each of its
// words is laid out once, it never asks its window to lay out again as a QLabel does, and it paints its own
// background (the colour its parent paints there) so that nothing behind it is painted again.
// Screen readers get the text as the line's description.
class TextLine final : public QWidget {
public:
    explicit TextLine(QWidget* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The line is drawn word by word, each word laid out once: a line of figures that change
    // with every keystroke lays out only the figures that are new.
    const QStaticText& word(const QString& text);
    QString m_text;
    QStringList m_words;
    QHash<QString, QStaticText> m_laidOut;
    QColor m_background;
};
