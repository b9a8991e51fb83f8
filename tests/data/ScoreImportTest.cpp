// Scores for one assignment from another program's file: each row matched to a student of the
// class by ID, then by name, or said why it is not stored.

#include "data/ScoreImport.h"
#include "support/Fixtures.h"

#include <QLocale>
#include <QScopeGuard>

namespace {

using scoreimport::Line;

// Dee Moss appears twice with IDs S4 and S5, so only an ID can pick one of them. Cy has no ID, so
// only his name can match him.
const QList<scoreimport::Student> kClass{
    {11, "Ann", "Lee", "S1"}, {12, "Bob", "Ray", "S2"}, {13, "Cy", "Abel", ""}, {14, "Dee", "Moss", "S4"}, {15, "Dee", "Moss", "S5"}};

// A Line reduced to the fields these tests compare.
struct Expected {
    int row;
    Line::Status status;
    int studentId;
    double score;
    bool above;
};

QList<Expected> outcome(const QList<Line>& lines) {
    QList<Expected> out;
    // studentId is zeroed unless the line matched, so expectations never depend on what Match
    // leaves in it for an unmatched row.
    for (const Line& l : lines) out << Expected{l.row, l.status, l.status == Line::Matched ? l.studentId : 0, l.score, l.aboveMaximum};
    return out;
}

bool operator==(const Expected& a, const Expected& b) {
    // The score counts only for matched lines; aboveMaximum is compared for every line.
    return a.row == b.row && a.status == b.status && a.studentId == b.studentId && (a.status != Line::Matched || a.score == b.score) &&
           a.above == b.above;
}
// Lets gtest print both lists readably when they differ.
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    return os << "row " << e.row << ": status " << e.status << ", student " << e.studentId << ", " << e.score << (e.above ? " above" : "");
}

TEST(ScoreImport, RowsAreMatchedByIdThenByName) {
    // Rows are numbered from the heading as row 1. The Points Possible row is row 10; it gives no
    // Line and is counted in passedOver.
    const QByteArray file = "Name,Student ID,Quiz,Essay\n"
                            "\"Lee, Ann\",S1,8,x\n"          // by ID
                            "Bob Ray,,9.5,\n"                // by name, first name first
                            "\"Abel, Cy\",,12,\n"            // above the maximum of 10: stored, marked
                            "Zed Nobody,S99,7,\n"            // no student of the class
                            "\"Ray, Bob\",S1,6,\n"           // the ID is Ann's, the name Bob's
                            "\"Moss, Dee\",,5,\n"            // two students have this name
                            "\"Moss, Dee\",S5,eight,\n"      // by ID, but no number
                            "\"Moss, Dee\",S4,,\n"           // by ID, no score
                            "    Points Possible,,10,10\n";  // not a student
    QString error;
    const auto table = scoreimport::Read(file, &error);
    ASSERT_TRUE(table) << error.toStdString();
    // Columns count from 0, so 2 is Quiz. Essay's "x" in the first data row keeps it from being
    // chosen.
    EXPECT_EQ(table->suggested, 2) << "the first column of numbers";
    EXPECT_EQ(table->passedOver, 1);
    const QList<Expected> expected{
        {2, Line::Matched, 11, 8, false},     {3, Line::Matched, 12, 9.5, false},  {4, Line::Matched, 13, 12, true},
        {5, Line::NotInClass, 0, 0, false},   {6, Line::Conflict, 0, 0, false},    {7, Line::Conflict, 0, 0, false},
        {8, Line::NotANumber, 0, 0, false},   {9, Line::NoScore, 0, 0, false},
    };
    // The maximum is 10.0, so row 4's 12 is matched with above set. Row 6 conflicts because its ID
    // and name point to different students. Row 7 conflicts because its name fits two students and
    // it gives no ID.
    EXPECT_EQ(outcome(scoreimport::Match(*table, 2, kClass, 10.0)), expected);
}

// "EX" (any case) is an excused score; Canvas's test student is no student of the class.
TEST(ScoreImport, ExcusedScoresAreReadAndTheTestStudentPassedOver) {
    // The score column is index 3, after Canvas's ID and the SIS User ID.
    const QByteArray file = "Student,ID,SIS User ID,Quiz\n"
                            "\"Lee, Ann\",101,S1,ex\n"
                            "\"Ray, Bob\",102,S2,EX\n"
                            "\"Student, Test\",103,,7\n"
                            "\"Abel, Cy\",104,,9\n";
    QString error;
    const auto table = scoreimport::Read(file, &error);
    ASSERT_TRUE(table) << error.toStdString();
    EXPECT_EQ(table->passedOver, 1) << "the test student";
    const QList<Line> lines = scoreimport::Match(*table, 3, kClass, 10.0);
    // Three lines from four data rows: the passed-over test student yields no line at all.
    ASSERT_EQ(lines.size(), 3);
    for (int i : {0, 1}) {
        EXPECT_EQ(lines[i].status, Line::Matched);
        EXPECT_TRUE(lines[i].excused);
    }
    EXPECT_EQ(lines[2].status, Line::Matched);
    EXPECT_FALSE(lines[2].excused);
    // A plain number is matched and not excused, with its value kept.
    EXPECT_EQ(lines[2].score, 9.0);
}

TEST(ScoreImport, TwoRowsForOneStudentAreBothLeftOut) {
    QString error;
    // "ann,lee" matches Ann despite its case, so rows 2 and 4 claim the same student.
    const auto table = scoreimport::Read("First name,Last name,Score\nAnn,Lee,7\nBob,Ray,8\nann,lee,9\n", &error);
    ASSERT_TRUE(table) << error.toStdString();
    const QList<Line> lines = scoreimport::Match(*table, 2, kClass, 10.0);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].status, Line::Conflict);
    // The reason gives both rows and the name last name first, and each of the two lines is a
    // conflict.
    EXPECT_EQ(lines[0].why, "rows 2 and 4 are both Lee, Ann");
    EXPECT_EQ(lines[1].status, Line::Matched);
    EXPECT_EQ(lines[2].status, Line::Conflict);
}

// A Canvas export: the school's ID before Canvas's own, and numbers as the teacher's locale
// writes them (Canvas writes a decimal point everywhere, a German spreadsheet a comma).
TEST(ScoreImport, NumbersAreReadInTheTeachersLocale) {
    const QLocale before;
    // The guard restores the default locale even when an ASSERT leaves the loop early.
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    struct Case {
        QLocale locale;
        QByteArray file;
        double score;
    };
    // Two of the files use a decimal point with a comma separator and one uses a decimal comma
    // with semicolons. The fourth reads a decimal-point file under a German locale, so the
    // separator in use, not the locale alone, decides how 8.50 reads. No student's ID is 4711 or
    // 1, so Ann (11) is found through S1 or her name.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         "Student,ID,SIS User ID,Section,Quiz (123)\n    Points Possible,,,,10.00\n\"Lee, Ann\",4711,S1,A,8.50\n", 8.5},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         "Student,ID,SIS User ID,Section,Quiz (123)\n\"Lee, Ann\",4711,S1,A,8.50\n", 8.5},
        {QLocale(QLocale::German, QLocale::Germany), "Name;Matrikelnummer;Student ID;Test\n\"Lee, Ann\";1;S1;8,5\n", 8.5},
        {QLocale(QLocale::German, QLocale::Germany),
         "Student,ID,SIS User ID,Section,Quiz (123)\n\"Lee, Ann\",4711,S1,A,8.50\n", 8.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + ": " + c.file.toStdString());
        QLocale::setDefault(c.locale);
        QString error;
        const auto table = scoreimport::Read(c.file, &error);
        ASSERT_TRUE(table) << error.toStdString();
        // The score column is last in every file, and the test relies on Read suggesting it.
        const QList<Line> lines = scoreimport::Match(*table, table->suggested, kClass, 10.0);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].status, Line::Matched) << lines[0].why.toStdString();
        EXPECT_EQ(lines[0].studentId, 11);
        EXPECT_DOUBLE_EQ(lines[0].score, c.score);
    }
}

TEST(ScoreImport, FilesThatAreNoScoresAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    const QList<Case> cases{
        {"empty", "", "The file is empty."},
        {"nothing says who", "Quiz,Essay\n8,9\n",
         "The first row must name the columns that say who each row is: \"First name\" and \"Last name\", a \"Name\", or an "
         "\"ID\"."},
        {"no column for scores", "First name,Last name\nAnn,Lee\n",
         "The file has no column besides the students' names and IDs to take scores from."},
        {"headings only", "Name,Score\n", "The file names its columns but holds no students."},
        {"a quote left open", "Name,Score\n\"Lee, Ann,8\n", "Line 2 opens a quote that is never closed."},
        {"binary", QByteArray("PK\x03\x04\0\0", 6), "Line 1 holds a character that is not text: the file is not a CSV file."},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(scoreimport::Read(c.bytes, &error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
}

}  // namespace
