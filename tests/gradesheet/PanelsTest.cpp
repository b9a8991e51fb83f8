// The class and assignment panels, the averages they recompute, and the sheet's layout commands.

#include "GradeSheetFixture.h"
#include "data/Averages.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>

namespace {

// Compute returns a fraction, not a percent: plain sums points over summed maximums, weighted
// averages each score/maximum by its weight, e.g. (25/50·1 + 100/100·3)/4 = 3.5/4 = 0.875.
TEST(Averages, PlainAndWeighted) {
    using averages::Compute;
    using averages::Scored;
    struct Case {
        const char* what;
        QList<Scored> scored;
        bool weighted;
        double expected;
    };
    // Nothing scored and all-zero weights give 0.0 instead of a division by zero; a score above
    // its maximum is not capped (12/10 = 1.2); a null weight counts as 1, so (0.5 + 1)/2 = 0.75; a
    // maximum of 0 or null, or a null score, drops that entry, leaving 8/10 = 0.8.
    const QList<Case> cases{
        {"plain totals", {{45, 50, 1}, {90, 100, 1}}, false, 0.9},
        {"weighted 1 and 3", {{25, 50, 1}, {100, 100, 3}}, true, 0.875},
        {"nothing scored", {}, false, 0.0},
        {"every weight 0", {{5, 10, 0}, {6, 10, 0}}, true, 0.0},
        {"above the maximum", {{12, 10, 1}}, false, 1.2},
        {"plain differs from weighted: plain", {{9, 10, 1}, {50, 100, 1}}, false, 59.0 / 110.0},
        {"plain differs from weighted: weighted", {{9, 10, 1}, {50, 100, 1}}, true, 0.7},
        {"missing weight counts as 1", {{5, 10, QVariant()}, {10, 10, 1}}, true, 0.75},
        {"maximum 0 is left out when weighted", {{5, 0, 1}, {8, 10, 1}}, true, 0.8},
        {"empty maximum is left out", {{5, QVariant(), 1}, {8, 10, 1}}, true, 0.8},
        {"empty maximum is left out when plain", {{5, QVariant(), 1}, {8, 10, 1}}, false, 0.8},
        {"score without a value is left out", {{QVariant(), 10, 1}, {8, 10, 1}}, true, 0.8},
        {"only a maximum of 0", {{5, 0, 1}}, true, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Compute(c.scored, c.weighted), c.expected, 1e-6) << c.what;
}

TEST_F(GradeSheetTest, UseWeightsRecomputesEveryRowAndRepairsMissingWeights) {
    // Every weight starts NULL, so turning weights on must write 1 into each; the count below
    // expects three such assignments.
    ctx->state.CurrentDB.Execute("UPDATE Assignments SET Weight = NULL");
    // 9 of 10 and 50 of 100 differ between plain totals and equal weights.
    ctx->state.CurrentDB.Execute(QString("UPDATE Assignments SET MaximumPoints = 10 WHERE AssignmentID = %1").arg(q1));
    // Zed in row 1 now has 9 of 10 and 50 of 100: plain 59/110 = 53.64%, equal weights (0.9 +
    // 0.5)/2 = 70.00%.
    ctx->state.CurrentDB.Execute(QString("UPDATE Scores SET Score = 9 WHERE AssignmentID = %1 AND StudentID = %2").arg(q1).arg(zed));
    ctx->state.CurrentDB.Execute(QString("UPDATE Scores SET Score = 50 WHERE AssignmentID = %1 AND StudentID = %2").arg(q2).arg(zed));
    GradeForm& f = open();
    // Cleared so only the busy on/off from the checkbox click is checked.
    ui.busyChanges.clear();
    QTest::mouseClick(f.UseWeightsBox, Qt::LeftButton);
    ASSERT_TRUE(f.UseWeightsBox->isChecked());
    // The click writes through at once to the class's UseWeight column.
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT UseWeight FROM Classes WHERE ClassID = %1").arg(bio)).toInt(), 1);
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), "70.00%");
    EXPECT_EQ(f.GradeGrid->TextMatrix(3, 1), "0.00%") << "no scores: 0, not empty";
    EXPECT_NEAR(average(zed).toDouble(), 0.7, 1e-6);
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Assignments WHERE Weight = 1").toInt(), 3);
    // Busy is set once and cleared once around the recomputation of the whole grid.
    EXPECT_EQ(ui.busyChanges, (QList<bool>{true, false}));

    QTest::mouseClick(f.UseWeightsBox, Qt::LeftButton);
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), "53.64%");
    EXPECT_FALSE(f.Calculating);
    EXPECT_FALSE(f.Filling);
}

TEST_F(GradeSheetTest, WeightedClassWithUnusableMaximumsNeverBreaks) {
    // A weighted class with Q1's maximum 0 and Q3's NULL: both must be dropped from the average
    // with no error, which the empty message list confirms.
    ctx->state.CurrentDB.Execute(QString("UPDATE Classes SET UseWeight = 1 WHERE ClassID = %1").arg(bio));
    ctx->state.CurrentDB.Execute(QString("UPDATE Assignments SET MaximumPoints = 0 WHERE AssignmentID = %1").arg(q1));
    ctx->state.CurrentDB.Execute(QString("UPDATE Assignments SET MaximumPoints = NULL WHERE AssignmentID = %1").arg(q3));
    GradeForm& f = open();
    f.RecalculateAll();
    // Only Q2 counts for row 1: 90 of 100.
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), "90.00%") << "Q1 (maximum 0) is left out";
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 1), "0.00%") << "nothing usable left";
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(GradeSheetTest, MaximumPointsEightyXAndRecalculation) {
    GradeForm& f = open();
    select(f, 1, 4);  // Q2, maximum 100
    const QString before = f.GradeGrid->TextMatrix(1, 1);
    f.MaxPointsBox->clear();
    // The file already holds 80 after the keys, before the x is refused on leaving the box.
    QTest::keyClicks(f.MaxPointsBox, "80x");
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT MaximumPoints FROM Assignments WHERE AssignmentID = %1").arg(q2)).toDouble(), 80);
    leave(f.MaxPointsBox);
    EXPECT_EQ(ui.messages, QStringList{"Please enter a valid number for the maximum number of points."});
    EXPECT_EQ(f.MaxPointsBox->text(), "80");
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), before) << "no recalculation after the rejected value";
    // The pending-change flag stays clear after the refusal.
    EXPECT_FALSE(f.MaxPointsChanged);

    f.MaxPointsBox->setText("50");
    leave(f.MaxPointsBox);
    // Abel, Zed: 45 of 50 and 90 of 50 -> 135 / 100
    EXPECT_EQ(f.GradeGrid->TextMatrix(1, 1), "135.00%");
    EXPECT_EQ(f.GradeGrid->TextMatrix(2, 1), "83.33%");
    EXPECT_EQ(f.GradeGrid->TextMatrix(3, 1), "0.00%");

    // An invalid weight is answered the same way, the box falling back to the weight 1 it held.
    f.WeightBox->setText("abc");
    leave(f.WeightBox);
    EXPECT_EQ(ui.messages.last(), "Please enter a valid number for the weight.");
    EXPECT_EQ(f.WeightBox->text(), "1");
}

TEST_F(GradeSheetTest, ChangingTheDateReordersTheColumns) {
    GradeForm& f = open();
    select(f, 1, 3);  // Q1, Sep 1
    // Columns follow the dates: Q1 moves from first to last, after Q2 (Sep 5) and Q3.
    f.DateBox->setText("9/20/2026");
    leave(f.DateBox);
    EXPECT_EQ(row(f, 0).mid(3), (QStringList{"Q2", "Q3", "Q1"}));
    EXPECT_EQ(row(f, 1).mid(3), (QStringList{"90", "", "45"}));

    select(f, 1, 3);  // Q2 now
    // An unreadable date gives one message and leaves Q2 at its stored date, yet the grid is
    // rebuilt all the same.
    f.DateBox->setText("not a date");
    leave(f.DateBox);
    EXPECT_EQ(ui.messages, QStringList{"Please enter a valid date."});
    EXPECT_EQ(row(f, 0).mid(3), (QStringList{"Q2", "Q3", "Q1"})) << "the grid is refilled all the same";
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT Date FROM Assignments WHERE AssignmentID = %1").arg(q2)).toDate(),
              QDate(2026, 9, 5));
}

TEST_F(GradeSheetTest, ShowingAnAssignmentNeverChangesItsDate) {
    ctx->state.CurrentDB.Execute(QString("UPDATE Assignments SET Date = '2031-01-05' WHERE AssignmentID = %1").arg(q1));
    ctx->state.CurrentDB.Execute(QString("UPDATE Assignments SET Date = '1925-03-04 10:30:00' WHERE AssignmentID = %1").arg(q2));
    GradeForm& f = open();
    // Visiting the three assignment columns loads each date into the panel; none may be written
    // back.
    for (int c = 3; c <= 5; ++c) select(f, 1, c);
    auto stored = [&](int id) {
        // Concatenating with '' reads the stored text as it is, so a reformatted date or a dropped
        // time of day would show.
        return scalar(ctx->state.CurrentDB, QString("SELECT Date || '' FROM Assignments WHERE AssignmentID = %1").arg(id)).toString();
    };
    EXPECT_EQ(stored(q1), "2031-01-05");
    EXPECT_EQ(stored(q2), "1925-03-04 10:30:00");
    select(f, 1, 3);
    // The box shows month/day/four-digit year and leaves out the time of day.
    EXPECT_EQ(f.DateBox->text(), "3/4/1925");
    // A date typed with a two-digit year is the one closest to today.
    f.DateBox->setText("3/4/25");
    // setText alone writes through, without leaving the box.
    EXPECT_EQ(stored(q2), "2025-03-04");
}

TEST_F(GradeSheetTest, PanelWithoutAnAssignmentChangesNone) {
    GradeForm& f = open();
    select(f, 1, 4);  // Q2
    // Column 2 has no assignment: the panel empties and its boxes must reach no assignment row.
    select(f, 1, 2);  // the grade column: no assignment
    EXPECT_TRUE(f.DescriptionBox->text().isEmpty());
    f.DescriptionBox->setText("Renamed");
    f.MaxPointsBox->setText("7");
    f.DateBox->setText("1/1/2020");
    leave(f.DescriptionBox);
    // A match on any one of the three values counts, so the total must be 0.
    EXPECT_EQ(scalar(ctx->state.CurrentDB, "SELECT COUNT(*) FROM Assignments WHERE Description = 'Renamed' OR "
                                            "MaximumPoints = 7 OR Date = '2020-01-01'").toInt(), 0);
}

TEST_F(GradeSheetTest, ClassAndDescriptionBoxesWriteThrough) {
    GradeForm& f = open();
    auto className = [&] {
        return scalar(ctx->state.CurrentDB, QString("SELECT ClassName FROM Classes WHERE ClassID = %1").arg(bio)).toString();
    };
    // Each change is trimmed and stored at once.
    f.ClassNameBox->setText("  Biology II ");
    EXPECT_EQ(className(), "Biology II");
    // Blanks trim to nothing, so the stored name stays as it was.
    f.ClassNameBox->setText("   ");
    EXPECT_EQ(className(), "Biology II");
    leave(f.ClassNameBox);
    EXPECT_TRUE(ui.messages.isEmpty()) << "blanks only: not stored, no message";
    // An empty box is refused on leaving, with a message, and the stored name is put back.
    f.ClassNameBox->clear();
    leave(f.ClassNameBox);
    EXPECT_EQ(ui.messages, QStringList{"Class name must be at least 1 character."});
    EXPECT_EQ(f.ClassNameBox->text(), "Biology II");
    f.TermBox->setText("");
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT Term FROM Classes WHERE ClassID = %1").arg(bio)).toString(), "");
    f.NotesBox->setText("Room 4");
    EXPECT_EQ(scalar(ctx->state.CurrentDB, QString("SELECT Notes FROM Classes WHERE ClassID = %1").arg(bio)).toString(), "Room 4");

    select(f, 1, 3);
    f.DescriptionBox->setText(" Quiz one ");
    leave(f.DescriptionBox);
    EXPECT_EQ(f.GradeGrid->TextMatrix(0, 3), "Quiz one");
    f.DescriptionBox->clear();
    leave(f.DescriptionBox);
    EXPECT_EQ(f.GradeGrid->TextMatrix(0, 3), "Quiz one");
    EXPECT_TRUE(f.DescriptionBox->text().isEmpty());
    // Still one message: clearing the description gives none and keeps the column heading.
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(GradeSheetTest, ColumnWidthTakesOnlyUsableWidths) {
    GradeForm& f = open();
    struct Case {
        std::optional<QString> answer;
        int expected;
    };
    // Only 900.4 is taken, as 900; text, a cancelled prompt, 0, a negative and 40000 each leave
    // 1200.
    const Case cases[] = {{"1200", 1200}, {"wide", 1200}, {std::nullopt, 1200}, {"0", 1200},
                          {"-5", 1200},   {"40000", 1200}, {"900.4", 900}};
    for (const Case& c : cases) {
        ui.answerInput(c.answer);
        f.ColWidthMenu->trigger();
        EXPECT_EQ(ctx->state.ColumnWidth, c.expected);
        // Widths are whole pixels of 15 twips: 900 gives 60 × 15 = 900, 1200 gives 80 × 15 = 1200.
        for (int col = 2; col < f.GradeGrid->Cols(); ++col) EXPECT_EQ(f.GradeGrid->ColWidth(col), c.expected / 15 * 15);
        EXPECT_EQ(f.GradeGrid->ColWidth(0), 1395);
        EXPECT_GE(f.GradeGrid->ColWidth(1), 795);  // at least 800 twips; wider for its heading
    }
    EXPECT_EQ(ui.inputPrompts.first(), "Enter new column width");
}

TEST_F(GradeSheetTest, HidingPanelsMovesTheGridUp) {
    GradeForm& f = open();
    const int stackedTop = f.GradeGrid->y();
    // The panels are at least their designed size, and stack with 100 twips between them.
    EXPECT_GE(f.ClassInfoFrame->height(), 1035 / 15);
    EXPECT_GE(f.AsnInfoFrame->height(), 675 / 15);
    const int classBottom = f.ClassInfoFrame->y() + f.ClassInfoFrame->height();
    EXPECT_NEAR(f.ClassInfoFrame->y(), 60 / 15, 1);
    EXPECT_NEAR(f.AsnInfoFrame->y(), classBottom + 100 / 15, 1);
    EXPECT_NEAR(stackedTop, f.AsnInfoFrame->y() + f.AsnInfoFrame->height() + 100 / 15, 1);
    f.HideClassInfoMenu->trigger();
    f.HideAsnInfoMenu->trigger();
    EXPECT_EQ(f.HideClassInfoMenu->text(), "Show Class Information");
    // With both panels hidden the grid sits one gap, 6 pixels, from the top.
    EXPECT_EQ(f.GradeGrid->y(), 100 / 15);
    EXPECT_FALSE(f.ClassInfoFrame->isVisible());
    EXPECT_FALSE(f.AsnInfoFrame->isVisible());
    f.HideClassInfoMenu->trigger();
    // With the class panel alone shown again, the grid sits one gap below it.
    EXPECT_NEAR(f.GradeGrid->y(), classBottom + 100 / 15, 1);
    f.HideAsnInfoMenu->trigger();
    EXPECT_EQ(f.GradeGrid->y(), stackedTop);
    f.resize(300, 400);
    EXPECT_EQ(f.ClassInfoFrame->x(), 0) << "a narrow window keeps the panels at its left edge";
}

}  // namespace
