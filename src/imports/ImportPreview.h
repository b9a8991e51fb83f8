#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLayout;
class QPushButton;
class QTableWidget;

// What an import window shares: a summary of what the file brings, a table with a row for each of
// its rows, and Import (the default) and Cancel (or Escape). Nothing is written while it is shown;
// the caller looks at accepted() afterwards.
class ImportPreview : public Form {
    Q_OBJECT

public:
    bool accepted() const { return m_accepted; }

    QLabel* SummaryLabel;
    QPushButton* ImportCommand;
    QPushButton* CancelCommand;

protected:
    // A table of the given columns, named for a screen reader; `above` (may be null) goes above
    // the summary.
    ImportPreview(Context& ctx, const QString& title, const QStringList& columns, const QString& tableName, QLayout* above);
    void CloseBox() override { hide(); }
    // A new file is shown: not accepted until Import is chosen again.
    void showingAnew() { m_accepted = false; }

    QTableWidget* m_table;

private:
    bool m_accepted = false;
};
