/*
 * Lets the teacher mark which classes in ClassNameList to plot, at most kMostClasses at once. Each
 * showing fills the list with item data set to the class's index and selects the classes marked in
 * ClassSelected. m_allowed holds the last selection within the limit, and any change that goes
 * over is rolled back to it. OK copies the selection back into ClassSelected; Cancel leaves it
 * untouched.
 */
#include "SelectClassesForm.h"

#include "Picker.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Ui.h"
#include "shell/Context.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kMostClasses = 6;
}

SelectClassesForm::SelectClassesForm(Context& ctx) : Form(ctx, nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Select Classes"));
    Label1 = new QLabel(tr("Select up to 6 classes to plot:"));
    const Picker picker = Picker::Build(this, "ClassList", QAbstractItemView::MultiSelection, Label1, {}, {380, 260});
    ClassList = picker.list;
    OKCommand = picker.ok;
    CancelCommand = picker.cancel;
    // Clicks, Space, Ctrl+A and a screen reader's selection all change the selection: the limit
    // holds for each.
    connect(ClassList, &QListWidget::itemSelectionChanged, this, &SelectClassesForm::ClassList_Click);
    connect(OKCommand, &QPushButton::clicked, this, &SelectClassesForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &SelectClassesForm::CancelCommand_Click);
}

void SelectClassesForm::FillClassList() {
    const auto& st = m_ctx.state;
    // Blocks ClassList_Click while filling, so the preset selection is taken as it stands and
    // becomes m_allowed.
    const QSignalBlocker filling(ClassList);
    ClassList->Clear();
    // Bounded by both NumClasses and the list's size, so a short name list yields fewer rows.
    for (int i = 0; i < st.NumClasses && i < st.ClassNameList.size(); ++i) ClassList->AddItem(st.ClassNameList[i], i);
    for (int p = 0; p < ClassList->ListCount(); ++p)
        ClassList->setSelected(p, st.ClassSelected.value(ClassList->ItemData(p), false));
    m_allowed = selection();
    NumSelected = CountNumSelected();
}

QList<bool> SelectClassesForm::selection() const {
    QList<bool> out;
    for (int p = 0; p < ClassList->ListCount(); ++p) out << ClassList->Selected(p);
    return out;
}

int SelectClassesForm::CountNumSelected() const { return ClassList->SelectedCount(); }

void SelectClassesForm::ClassList_Click() {
    NumSelected = CountNumSelected();
    // Example: with six selected, a seventh click gives 7 > 6, so every row is reset to m_allowed,
    // six again, and the message is shown.
    if (NumSelected > kMostClasses) {
        // The change that went past the limit is taken back whole.
        {
            const QSignalBlocker quiet(ClassList);
            for (int p = 0; p < ClassList->ListCount(); ++p) ClassList->setSelected(p, m_allowed.value(p));
        }
        NumSelected = CountNumSelected();
        m_ctx.ui.MsgBox(tr("Can't select more than 6 classes"));
        return;
    }
    // Reached only within the limit, so m_allowed never holds a selection the check refused.
    m_allowed = selection();
}

void SelectClassesForm::OKCommand_Click() {
    auto& st = m_ctx.state;
    for (int p = 0; p < ClassList->ListCount(); ++p) {
        const int i = ClassList->ItemData(p);
        // A row whose index falls outside ClassSelected is skipped, not written.
        if (i >= 0 && i < st.ClassSelected.size()) st.ClassSelected[i] = ClassList->Selected(p);
    }
    hide();
}

void SelectClassesForm::CancelCommand_Click() { hide(); }
