// Every window laid out in the user's font, a font two points larger, and (run again by CTest with
// QT_SCALE_FACTOR=2) at twice the scale: no label, button, frame title, grid heading or cell is
// given less room than its text needs.

#include "WindowsFixture.h"
#include "classes/NewAssignment.h"
#include "classes/NewClassForm.h"
#include "classes/SelClassForm.h"
#include "classes/SelectClassesForm.h"
#include "classes/SelectOneStudentForm.h"
#include "classes/SelectStudentForm.h"
#include "platform/ui/GridControl.h"
#include "platform/ui/PreviewWindow.h"
#include "reportengine/Painter.h"
#include "support/Pages.h"
#include "reports/CustomRepForm.h"
#include "reports/ReportInfo.h"
#include "reports/ReportTypeForm.h"
#include "shell/AboutForm.h"
#include "shell/ChangePassword.h"
#include "shell/EnterPassword.h"
#include "student/StudentInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <functional>

namespace {

// What of the window's texts does not fit the room it is given.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    auto visible = [&](QWidget* w) { return w->isVisibleTo(window) && w->width() > 0; };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!visible(l) || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
        const QRect room = l->contentsRect();
        // A label's mnemonic mark takes no room: "&Show" shows "Show".
        QString shown = l->text();
        shown.replace(QRegularExpression("&(.)"), "\\1");
        const bool fits = l->wordWrap() ? l->heightForWidth(room.width()) <= room.height() + 1
                                        : l->fontMetrics().horizontalAdvance(shown) <= room.width();
        if (!fits) cut << "label '" + l->text() + "'";
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!visible(b) || b->text().isEmpty()) continue;
        if (b->sizeHint().width() > b->width()) cut << "button '" + b->text() + "'";
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (!visible(g) || g->title().isEmpty()) continue;
        if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width()) cut << "frame '" + g->title() + "'";
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!visible(e) || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) continue;
        const int room = e->contentsRect().width() - 2 * e->textMargins().left() - 4;
        // Only short values must show whole; a long description scrolls in its box as typed.
        if (e->text().size() <= 12 && e->fontMetrics().horizontalAdvance(e->text()) > room) cut << "box '" + e->text() + "'";
    }
    for (GridControl* grid : window->findChildren<GridControl*>()) {
        if (!visible(grid)) continue;
        QTableView* t = grid->table();
        const QFontMetrics header = t->horizontalHeader()->fontMetrics();
        const int twoLines = 2 * header.lineSpacing();
        for (int c = 0; c < grid->Cols(); ++c) {
            const QString heading = grid->TextMatrix(0, c);
            const QRect need = header.boundingRect(QRect(0, 0, t->columnWidth(c) - 6, 1000), Qt::TextWordWrap, heading);
            if (need.height() > twoLines || need.width() > t->columnWidth(c) - 6) cut << "heading '" + heading + "'";
            if (t->horizontalHeader()->height() < twoLines) cut << "heading row lower than two lines";
            for (int r = 1; r < grid->Rows(); ++r) {
                const QString text = grid->TextMatrix(r, c);
                if (t->fontMetrics().horizontalAdvance(text) + 6 > t->columnWidth(c)) cut << "cell '" + text + "'";
            }
        }
    }
    return cut;
}

class LayoutTest : public WindowsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        m_font = QApplication::font();
        QFont bigger = m_font;
        bigger.setPointSizeF(m_font.pointSizeF() + GetParam());
        QApplication::setFont(bigger);
        WindowsTest::SetUp();
    }
    void TearDown() override {
        WindowsTest::TearDown();
        QApplication::setFont(m_font);
    }
    QFont m_font;
};

TEST_P(LayoutTest, NoTextIsCutOff) {
    // A perfect average, a long assignment name, and long names.
    auto& db = ctx->state.CurrentDB;
    db.Execute(QString("UPDATE StudentClass SET Average = 1 WHERE StudentID = %1").arg(ann));
    const int kim = addStudent(db, "Olivia-Charlotte", "Kowalski-Brzęczyszczykiewicz");
    enrol(db, bio, kim, 0.999, "A");
    addAssignment(db, bio, "Worksheet 10", 20, QDate(2026, 9, 20));
    ctx->state.NeedRefresh = true;
    ctx->forms.find<GradeForm>()->Activate();

    const report::PrintableReport pages(fixtures::BlankReport("Class summary"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ForEveryWindow(*this, pages, [&](const CatalogueWindow&, QWidget* window) {
        EXPECT_EQ(cutTexts(window), QStringList());
        if (window->isWindow()) {
            EXPECT_LE(window->height(), screen.height()) << "fits the screen";
        }
    });
    EXPECT_TRUE(screen.contains(mdi->geometry())) << "the main window fits the screen's room";
}

TEST_P(LayoutTest, ThePlotsLastDateLabelIsWhole) {
    ctx->state.SelectedStudentID = ann;
    auto& student = ctx->forms.get<StudentInfo>();
    mdi->ShowChild(student);
    user::waitUntilIdle();
    // Nothing is drawn in the window's last columns: a label that ran past its edge would be.
    const QImage surface = student.surface();
    const QColor background = student.palette().color(QPalette::Window);
    int drawn = 0;
    for (int x = surface.width() - 3; x < surface.width(); ++x)
        for (int y = 0; y < surface.height(); ++y)
            if (surface.pixelColor(x, y) != background) ++drawn;
    EXPECT_EQ(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LayoutTest, ::testing::Values(0, 2), [](const auto& info) {
    return info.param == 0 ? std::string("UsersFont") : "TwoPointsLarger";
});

}  // namespace
