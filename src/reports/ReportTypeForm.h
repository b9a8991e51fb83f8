#pragma once

#include "ReportCatalog.h"
#include "platform/ui/Form.h"
#include "shell/HelpTopics.h"

#include <QList>
#include <QStringList>

class QButtonGroup;
class QPushButton;
class QRadioButton;

// "Report Type": the reports of one category, custom ones first; picking one readies the
// criteria window for it.
class ReportTypeForm : public Form {
    Q_OBJECT

public:
    explicit ReportTypeForm(Context& ctx);
    int HelpTopic() const override { return help::Reports; }

    // Whether the report file of entry Index is there; if not, asks the teacher to locate it. A
    // report kept outside the report folder is then found at the located path; any other moves
    // the report folder.
    bool CheckExist(const QString& FN, int Index);
    void Opt_Click(int Index);
    void OKCommand_Click();
    void CancelCommand_Click();

    QString Tag;  // the category
    QList<QRadioButton*> Opt;
    QPushButton* OKCommand;
    QPushButton* CancelCommand;
    QStringList RepFile;
    QStringList RepQuery;
    int EntryCount = 0;
    int CustomCount = 0;  // the first entries, registered by the teacher

protected:
    void Form_Activate() override;
    void CloseBox() override { CancelCommand_Click(); }

private:
    // The folder the reports are read from; a folder that holds none of the built-in reports any
    // more gives way to the installed one, once, with a word to the teacher.
    QString reportFolder(reports::Settings& settings);

    QButtonGroup* m_group;
};
