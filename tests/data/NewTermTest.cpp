// The next term of a class: its name, averaging and students, a new term, no assignments.

#include "data/Categories.h"
#include "data/GradingScale.h"
#include "data/NewTerm.h"
#include "support/Fixtures.h"

using namespace fixtures;

namespace {

// Each year found in the term is raised by one. "2099/00" becomes "2100/01": the two-digit second
// year follows the first across the century. The lone "2" in "Term 2 of 2026" is not taken for a
// year, and text with no year, empty text included, comes back unchanged.
TEST(NewTermSuggestion, EachYearOneOn) {
    const QList<std::pair<QString, QString>> cases{
        {"Fall 2026", "Fall 2027"}, {"2026-27", "2027-28"}, {"2099/00", "2100/01"},
        {"Spring", "Spring"},       {"", ""},               {"Term 2 of 2026", "Term 2 of 2027"},
    };
    // The streamed term names the failing case in the test output.
    for (const auto& [term, next] : cases) EXPECT_EQ(newterm::Suggested(term), next) << term.toStdString();
}

TEST_F(TempFolderTest, ANewTermKeepsTheClassesNameRulesAndStudentsButNotItsWork) {
    createDataFile(path("t.TLR"));
    engine::Database db = engine::Workspace::Default().OpenDatabase(path("t.TLR"));
    categories::AddTables(db);
    grading::AddTables(db);
    // Chemistry and its student Cy sit beside Biology, so the exact student list checked below
    // shows that Make copies only the given class's enrolments.
    const int bio = addClass(db, "Biology", "Fall 2026", 1);
    const int chem = addClass(db, "Chemistry", "Fall 2026");
    QList<int> students;
    for (const char* name : {"Ann", "Bob"}) {
        students << addStudent(db, name, "Smith");
        // Both students carry an average and a grade, so the copy must be seen to clear them while
        // the original keeps them.
        enrol(db, bio, students.last(), 0.8, "B");
    }
    enrol(db, chem, addStudent(db, "Cy", "Abel"));
    // A scored assignment in Biology that the new term must not bring along.
    addScore(db, students[0], addAssignment(db, bio, "Quiz", 10, QDate(2026, 9, 1), 2), 8);
    categories::Stored labs;
    labs.name = "Labs";
    labs.rules.weight = 60;
    categories::Add(db, bio, labs);
    // Labs at 60 and the rest at 40, so the copy's categories and other weight can each be told
    // apart.
    categories::SetOtherWeight(db, bio, 40);
    grading::SetForClass(db, bio, grading::UsScale());

    const int next = newterm::Make(db, bio, "Spring 2027");
    // The copy keeps the name and UseWeight, and takes the term it is given.
    EXPECT_EQ(scalar(db, QString("SELECT ClassName || '/' || Term || '/' || UseWeight FROM Classes WHERE ClassID = %1").arg(next)).toString(),
              "Biology/Spring 2027/1");
    // coalesce turns a NULL into '-', so "id:-:-" means no average and no grade. Ordering by
    // StudentID lines the concatenation up with the order the students were added.
    EXPECT_EQ(scalar(db, QString("SELECT group_concat(StudentID || ':' || coalesce(Average, '-') || ':' || coalesce(Grade, '-')) "
                                 "FROM (SELECT * FROM StudentClass WHERE ClassID = %1 ORDER BY StudentID)")
                             .arg(next))
                  .toString(),
              QString("%1:-:-,%2:-:-").arg(students[0]).arg(students[1]));
    EXPECT_EQ(scalar(db, QString("SELECT count(*) FROM Assignments WHERE ClassID = %1").arg(next)).toInt(), 0);
    ASSERT_EQ(categories::OfClass(db, next).size(), 1);
    EXPECT_EQ(categories::OfClass(db, next)[0].name, "Labs");
    EXPECT_EQ(categories::OtherWeight(db, next), 40);
    EXPECT_TRUE(grading::OfClass(db, next) == grading::UsScale());
    // The class it came from is as it was.
    EXPECT_EQ(scalar(db, QString("SELECT count(*) FROM StudentClass WHERE ClassID = %1 AND Grade = 'B'").arg(bio)).toInt(), 2);
    // A class gone in the meantime makes nothing.
    const int before = scalar(db, "SELECT count(*) FROM Classes").toInt();
    // No class has ID 9999. Make throws, and the unchanged class count shows it leaves no
    // half-made class behind.
    EXPECT_THROW(newterm::Make(db, 9999, "Spring"), engine::DbError);
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Classes").toInt(), before);
    db.Close();
}

}  // namespace
