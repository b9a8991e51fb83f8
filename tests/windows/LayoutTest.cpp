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
        EXPECT_EQ(CutTexts(window), QStringList());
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
