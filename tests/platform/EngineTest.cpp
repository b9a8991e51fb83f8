/*
 * Exercises the database engine layer the program runs on. It covers field rules refused with
 * numbered DbError codes, cascading deletes, table recordsets with indexes, seeks, bookmarks and
 * moves, and single-precision storage. It also covers read-only dynasets with '&' translated and
 * filters added, stored queries, nested transactions, a before-commit hook, lock files, and
 * refusals to create or open. EngineTest makes a fresh e.TLR in a temporary folder for each test
 * and closes it afterwards. errorOf runs an action and returns the number of a thrown DbError,
 * keeping its description for failure messages.
 */
#include "platform/engine/Dialect.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Runtime.h"
#include "support/Fixtures.h"

#include <QFile>
#include <functional>

using engine::DbError;
using namespace fixtures;

namespace {

class EngineTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        createDataFile(path("e.TLR"));
        db = engine::Workspace::Default().OpenDatabase(path("e.TLR"));
    }
    void TearDown() override { db.Close(); }

    int errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const DbError& e) {
            lastMessage = e.description();
            return e.number();
        }
        // Only DbError is caught; 0 stands for an action that must succeed.
        return 0;
    }

    engine::Database db;
    QString lastMessage;
};

TEST_F(EngineTest, RefusesWhatTheFieldRulesForbid) {
    const int cls = addClass(db, "Biology");
    const int student = addStudent(db, "Ann", "Lee");
    const int asn = addAssignment(db, cls, "Quiz", 10, QDate(2026, 9, 1));
    enrol(db, cls, student);
    addScore(db, student, asn, 8);

    struct Case {
        const char* what;
        std::function<void()> action;
        int expected;
    };
    // A term or first name of 20 characters is accepted and one of 21 is refused; a password of 11
    // is refused. Empty required texts are refused but an empty term is not. 1e39 is beyond the
    // largest float, about 3.4e38.
    const QList<Case> cases{
        {"empty class name", [&] { addClass(db, ""); }, engine::ErrZeroLengthString},
        {"empty first name", [&] { addStudent(db, "", "Lee"); }, engine::ErrZeroLengthString},
        {"empty assignment description", [&] { addAssignment(db, cls, "", 10, QDate(2026, 1, 1)); },
         engine::ErrZeroLengthString},
        {"empty term and notes are fine", [&] { addClass(db, "Chem", ""); }, 0},
        {"term of 21 characters", [&] { addClass(db, "Chem", QString(21, 'x')); }, engine::ErrFieldTooSmall},
        {"term of 20 characters", [&] { addClass(db, "Chem", QString(20, 'x')); }, 0},
        {"first name of 21 characters", [&] { addStudent(db, QString(21, 'a'), "Lee"); }, engine::ErrFieldTooSmall},
        {"second roster row", [&] { enrol(db, cls, student); }, engine::ErrDuplicateKey},
        {"second score", [&] { addScore(db, student, asn, 9); }, engine::ErrDuplicateKey},
        {"score of a missing assignment", [&] { addScore(db, student, asn + 100, 9); }, engine::ErrRelatedRecordRequired},
        {"roster row of a missing class", [&] { enrol(db, cls + 100, student); }, engine::ErrRelatedRecordRequired},
        {"score beyond single precision", [&] { addScore(db, student, addAssignment(db, cls, "B", 1, QDate(2026, 1, 2)), 1e39); },
         engine::ErrNumericOverflow},
        {"score that is no number",
         [&] {
             engine::Recordset rs = db.OpenTable("Scores");
             rs.AddNew();
             rs.setField("StudentID", student);
             rs.setField("AssignmentID", asn);
             rs.setField("Score", "abc");
             rs.Update();
         },
         engine::ErrConversion},
        {"password of 11 characters",
         [&] {
             engine::Recordset rs = db.OpenTable("Security");
             rs.AddNew();
             rs.setField("Password", QString(11, 'p'));
             rs.Update();
         },
         engine::ErrFieldTooSmall},
        {"raw SQL obeys the same rules", [&] { db.Execute("INSERT INTO Classes (ClassName) VALUES ('')"); },
         engine::ErrZeroLengthString},
        {"raw SQL cannot store text as a score",
         [&] { db.Execute(QString("UPDATE Scores SET Score = 'high' WHERE StudentID = %1").arg(student)); },
         engine::ErrConversion},
    };
    // lastMessage is only replaced when something throws, so a case that wrongly returns 0 prints
    // an earlier case's message.
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.action), c.expected) << c.what << ": " << lastMessage.toStdString();
}

TEST_F(EngineTest, RelatedRecordMessageNamesTheTable) {
    const int student = addStudent(db, "Ann", "Lee");
    EXPECT_EQ(errorOf([&] { addScore(db, student, 999, 1); }), engine::ErrRelatedRecordRequired);
    // The related table is named in single quotes.
    EXPECT_TRUE(lastMessage.contains("'Assignments'")) << lastMessage.toStdString();
}

TEST_F(EngineTest, DeletingCascadesThroughTheRelations) {
    const int bio = addClass(db, "Biology");
    const int chem = addClass(db, "Chemistry");
    const int ann = addStudent(db, "Ann", "Lee");
    const int bob = addStudent(db, "Bob", "Ray");
    const int q1 = addAssignment(db, bio, "Q1", 10, QDate(2026, 9, 1));
    const int c1 = addAssignment(db, chem, "C1", 10, QDate(2026, 9, 1));
    for (int s : {ann, bob}) {
        enrol(db, bio, s);
        enrol(db, chem, s);
        addScore(db, s, q1, 5);
        addScore(db, s, c1, 6);
    }
    auto count = [&](const QString& sql) { return scalar(db, sql).toInt(); };

    // Deleting through a recordset: choose the ClassID index, Seek, check NoMatch, then Delete the
    // current row.
    engine::Recordset classes = db.OpenTable("Classes");
    classes.setIndex("ClassID");
    classes.Seek("=", bio);
    ASSERT_FALSE(classes.NoMatch());
    classes.Delete();
    // Biology's Q1, its two roster rows and its two scores go; Chemistry's C1, roster rows and
    // scores stay, and no student is removed with a class.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Assignments"), 1);
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1").arg(bio)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StudentClass"), 2);
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM Scores WHERE AssignmentID = %1").arg(q1)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Scores"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 2);

    engine::Recordset students = db.OpenTable("Students");
    students.setIndex("StudentID");
    students.Seek("=", ann);
    // Ann's Chemistry score and roster row follow her, leaving Bob's one of each.
    students.Delete();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Scores"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StudentClass"), 1);
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM Scores WHERE StudentID = %1").arg(bob)), 1);
}

TEST_F(EngineTest, SeeksOnOneAndTwoKeysAndWalksInIndexOrder) {
    const int cls = addClass(db, "Biology");
    const int a = addStudent(db, "Ann", "Lee");
    const int b = addStudent(db, "Bob", "Ray");
    const int q1 = addAssignment(db, cls, "Q1", 10, QDate(2026, 9, 1));
    const int q2 = addAssignment(db, cls, "Q2", 10, QDate(2026, 9, 2));
    addScore(db, b, q1, 7);
    addScore(db, a, q2, 8);
    addScore(db, a, q1, 9);

    engine::Recordset scores = db.OpenTable("Scores");
    // ScoreIndex is on student and assignment, so Seek takes both keys.
    scores.setIndex("ScoreIndex");
    scores.Seek("=", a, q2);
    ASSERT_FALSE(scores.NoMatch());
    EXPECT_DOUBLE_EQ(scores.field("Score").toDouble(), 8);
    // A missed Seek leaves no current record: NoMatch is true and reading a field throws.
    scores.Seek("=", b, q2);
    EXPECT_TRUE(scores.NoMatch());
    EXPECT_EQ(errorOf([&] { scores.field("Score"); }), engine::ErrNoCurrentRecord);

    // Index order: (a,q1), (a,q2), (b,q1)
    scores.MoveFirst();
    QList<double> seen;
    while (!scores.AtEOF()) {
        seen << scores.field("Score").toDouble();
        scores.MoveNext();
    }
    EXPECT_EQ(seen, (QList<double>{9, 8, 7}));
    // MoveNext at EOF throws rather than staying put.
    EXPECT_EQ(errorOf([&] { scores.MoveNext(); }), engine::ErrNoCurrentRecord);
    EXPECT_EQ(scores.RecordCount(), 3);

    engine::Recordset asn = db.OpenTable("Assignments");
    asn.setIndex("AssignmentID");
    asn.Seek("=", q2);
    EXPECT_EQ(asn.field("Description").toString(), "Q2");
    EXPECT_EQ(asn.field("Date").toDate(), QDate(2026, 9, 2));
    // Unknown index and field names both give ErrItemNotFound.
    EXPECT_EQ(errorOf([&] { asn.setIndex("NoSuchIndex"); }), engine::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { asn.field("NoSuchField"); }), engine::ErrItemNotFound);
}

TEST_F(EngineTest, EmptyTablesBookmarksAndDeletedRows) {
    // An empty table is at both BOF and EOF; every move and Edit throws, and setField without
    // AddNew or Edit is refused.
    engine::Recordset classes = db.OpenTable("Classes");
    EXPECT_TRUE(classes.AtEOF());
    EXPECT_TRUE(classes.AtBOF());
    EXPECT_EQ(errorOf([&] { classes.MoveFirst(); }), engine::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { classes.MoveLast(); }), engine::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { classes.Edit(); }), engine::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { classes.setField("ClassName", "x"); }), engine::ErrUpdateWithoutEdit);

    classes.AddNew();
    classes.setField("ClassName", "One");
    classes.Update();
    // LastModified gives the bookmark of the row just added, here One.
    const QString first = classes.LastModified();
    classes.AddNew();
    classes.setField("ClassName", "Two");
    classes.Update();
    classes.setBookmark(first);
    EXPECT_EQ(classes.field("ClassName").toString(), "One");
    const QString mark = classes.Bookmark();
    classes.MoveLast();
    EXPECT_EQ(classes.field("ClassName").toString(), "Two");
    classes.setBookmark(mark);
    classes.Edit();
    classes.setField("ClassName", "Uno");
    classes.Update();
    EXPECT_EQ(classes.field("ClassName").toString(), "Uno");
    // An edited row counts as last modified too, so LastModified equals One's bookmark.
    EXPECT_EQ(classes.LastModified(), mark);

    // After Delete the current row is the deleted one, whose fields throw, until a move: MoveNext
    // reaches Two, and a bookmark to the deleted row is refused.
    classes.Delete();
    EXPECT_EQ(errorOf([&] { classes.field("ClassName"); }), engine::ErrRecordDeleted);
    classes.MoveNext();
    EXPECT_EQ(classes.field("ClassName").toString(), "Two");
    EXPECT_EQ(errorOf([&] { classes.setBookmark(mark); }), engine::ErrRecordDeleted);
}

TEST_F(EngineTest, SinglesAreStoredAtSinglePrecision) {
    const int cls = addClass(db, "Biology");
    const int s = addStudent(db, "Ann", "Lee");
    const int q = addAssignment(db, cls, "Q", 100, QDate(2026, 9, 1));
    addScore(db, s, q, 85.3);
    const double stored = scalar(db, "SELECT Score FROM Scores").toDouble();
    // 85.3 has no exact float, so the stored value is 85.3f widened to double (85.30000305...),
    // which FormatSingle prints back as 85.3.
    EXPECT_EQ(stored, double(85.3f));
    EXPECT_EQ(runtime::FormatSingle(stored), "85.3");
}

TEST_F(EngineTest, DynasetsTranslateConcatenationAndTakeFilters) {
    const int cls = addClass(db, "Biology");
    const int other = addClass(db, "Chemistry");
    const int ann = addStudent(db, "Ann", "Lee");
    const int zed = addStudent(db, "Zed", "Abel");
    // Zed's FirstName is set to Null to see how '&' treats it.
    engine::Recordset students = db.OpenTable("Students");
    students.setIndex("StudentID");
    students.Seek("=", zed);
    students.Edit();
    students.setField("FirstName", QVariant());
    students.Update();
    enrol(db, cls, ann);
    enrol(db, cls, zed);
    enrol(db, other, ann);

    // The '&' joins are translated before the query runs, and the same expression orders the rows,
    // putting Abel before Lee.
    engine::Recordset names = db.OpenDynaset(
        "SELECT Students.LastName & ', ' & Students.FirstName AS Name, Students.StudentID FROM Students "
        "ORDER BY Students.LastName & ', ' & Students.FirstName");
    ASSERT_EQ(names.RecordCount(), 2);
    EXPECT_EQ(names.field("Name").toString(), "Abel, ");  // Null joins as empty text
    names.MoveNext();
    EXPECT_EQ(names.field("Name").toString(), "Lee, Ann");

    // The third argument is added to the query's WHERE, so Ann's Chemistry row drops out, leaving
    // Zed and Ann in Biology.
    engine::Recordset roster = db.OpenDynaset(
        "SELECT FirstName, LastName, Students.StudentID, StudentClass.ClassID FROM Students INNER JOIN StudentClass ON "
        "Students.StudentID = StudentClass.StudentID ORDER BY LastName, FirstName",
        QString("ClassID = %1").arg(cls));
    ASSERT_EQ(roster.RecordCount(), 2);
    EXPECT_EQ(roster.field("LastName").toString(), "Abel");
    roster.MoveLast();
    EXPECT_EQ(roster.field("StudentID").toInt(), ann);
    // A dynaset is read-only and, unlike a table recordset, has no Seek.
    EXPECT_EQ(errorOf([&] { roster.Edit(); }), engine::ErrReadOnly);
    EXPECT_EQ(errorOf([&] { roster.Seek("=", 1); }), engine::ErrNotSupported);
}

TEST(Dialect, TranslatesChainsAndPlacesFilters) {
    using engine::dialect::addFilter;
    using engine::dialect::translate;
    // Each '&' chain becomes one parenthesised || chain with every operand in COALESCE, so a Null
    // counts as empty text; an '&' inside a quoted string is left alone.
    EXPECT_EQ(translate("SELECT a & ', ' & b AS N FROM t"), "SELECT (COALESCE(a,'') || COALESCE(', ','') || COALESCE(b,'')) AS N FROM t");
    EXPECT_EQ(translate("SELECT x FROM t WHERE a = 'R&D'"), "SELECT x FROM t WHERE a = 'R&D'");
    EXPECT_EQ(translate("SELECT (a & b) AS N FROM t"), "SELECT ((COALESCE(a,'') || COALESCE(b,''))) AS N FROM t");
    // addFilter puts the filter before the outer ORDER BY and brackets an existing WHERE, joining
    // the two with AND. With no ORDER BY it appends the filter with a trailing space, and it skips
    // WHERE and ORDER BY inside a subquery.
    EXPECT_EQ(addFilter("SELECT * FROM A ORDER BY Date", "ClassID = 3"), "SELECT * FROM A WHERE (ClassID = 3) ORDER BY Date");
    EXPECT_EQ(addFilter("SELECT * FROM A WHERE x = 1 OR y = 2 ORDER BY Date", "ClassID = 3"),
              "SELECT * FROM A WHERE (x = 1 OR y = 2) AND (ClassID = 3) ORDER BY Date");
    EXPECT_EQ(addFilter("SELECT * FROM A", "ClassID = 3"), "SELECT * FROM A WHERE (ClassID = 3) ");
    EXPECT_EQ(addFilter("SELECT * FROM (SELECT * FROM B WHERE q ORDER BY z) ORDER BY Date", "k = 1"),
              "SELECT * FROM (SELECT * FROM B WHERE q ORDER BY z) WHERE (k = 1) ORDER BY Date");
}

TEST_F(EngineTest, StoredQueriesKeepTheirTextAndRun) {
    // The stored text keeps '&' as written; it is translated only when it runs.
    const QString text = db.QueryDefSql("ClassSummary");
    EXPECT_TRUE(text.startsWith("SELECT Students.LastName & ', ' & Students.FirstName AS Name")) << text.toStdString();
    const int cls = addClass(db, "Biology", "Fall");
    const int s = addStudent(db, "Ann", "Lee");
    // The extra arguments give the roster row 0.5 and B; ClassSummary reports the 0.5 as Average.
    enrol(db, cls, s, 0.5, "B");
    engine::Recordset rs = db.OpenDynaset("SELECT Name, Class, Average, Grade FROM ClassSummary");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.field("Name").toString(), "Lee, Ann");
    EXPECT_EQ(rs.field("Class").toString(), "Biology");
    EXPECT_DOUBLE_EQ(rs.field("Average").toDouble(), 0.5);
}

TEST_F(EngineTest, RollbackLeavesTheFileAsItWas) {
    db.BeginTrans();
    addClass(db, "Temporary");
    db.Rollback();
    EXPECT_EQ(scalar(db, "SELECT COUNT(*) FROM Classes").toInt(), 0);
}

// A step's transaction lands whole or not at all; a step inside it is a part taken back alone.
TEST_F(EngineTest, TransactionsNestAndTakeBackOnlyTheirPart) {
    // Class names in insertion order, joined with commas.
    auto classes = [&] { return scalar(db, "SELECT group_concat(ClassName, ',') FROM (SELECT ClassName FROM Classes ORDER BY ClassID)").toString(); };
    {
        engine::Transaction step(db);
        addClass(db, "Kept");
        {
            // An inner Transaction ended without Commit takes back only its own insert; Kept
            // survives.
            engine::Transaction part(db);
            addClass(db, "Taken back");
        }
        {
            engine::Transaction part(db);
            addClass(db, "Also kept");
            part.Commit();
        }
        // A committed inner transaction leaves the outer one open.
        EXPECT_TRUE(db.InTransaction());
        step.Commit();
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(classes(), "Kept,Also kept");
    {
        // Never committed, the outer step takes back both rows, including the one InTransaction
        // completed inside it.
        engine::Transaction step(db);
        addClass(db, "Gone");
        engine::InTransaction(db, [&] { addClass(db, "Gone too"); });
    }
    EXPECT_EQ(classes(), "Kept,Also kept");
    // InTransaction rethrows the failure and takes back the whole block, including the first,
    // valid class.
    EXPECT_EQ(errorOf([&] { engine::InTransaction(db, [&] { addClass(db, "Refused with its step"); addClass(db, ""); }); }),
              engine::ErrZeroLengthString);
    EXPECT_EQ(classes(), "Kept,Also kept");
}

// Work to do before each commit lands in the commit of the change, also of a change made outside
// any transaction; when the work fails, the change is taken back with it.
TEST_F(EngineTest, WorkBeforeEachCommitLandsWithTheChange) {
    int calls = 0;
    bool fail = false;
    // The hook runs on the committing connection before each commit, so its update lands in that
    // commit.
    db.setBeforeCommit([&](engine::Database& connection) {
        ++calls;
        if (fail) throw DbError(engine::ErrGeneral, "refused");
        connection.Run("UPDATE Classes SET Notes = 'counted ' || (SELECT count(*) FROM Classes)", {});
    });
    // Outside any transaction the insert commits at once and calls the hook: one class, counted 1.
    addClass(db, "Biology");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scalar(db, "SELECT Notes FROM Classes").toString(), "counted 1");
    db.BeginTrans();
    addClass(db, "Chemistry");
    addClass(db, "Art");
    EXPECT_EQ(calls, 1) << "once, at the commit";
    db.CommitTrans();
    EXPECT_EQ(calls, 2);
    // All three rows, Biology's included, were updated by the single hook run at CommitTrans.
    EXPECT_EQ(scalar(db, "SELECT group_concat(DISTINCT Notes) FROM Classes").toString(), "counted 3");

    fail = true;
    // A failing hook takes back the insert and then the block, and no transaction is left open;
    // calls reaches 4.
    EXPECT_EQ(errorOf([&] { addClass(db, "Music"); }), engine::ErrGeneral);
    EXPECT_EQ(errorOf([&] { engine::InTransaction(db, [&] { db.Run("DELETE FROM Classes", {}); }); }), engine::ErrGeneral);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Classes").toInt(), 3);
    db.setBeforeCommit({});
    // With the hook cleared, adding Music calls nothing, so calls stays at 4.
    addClass(db, "Music");
    EXPECT_EQ(calls, 4);
}

TEST_F(EngineTest, ClosedDatabaseInvalidatesItsRecordsets) {
    engine::Recordset classes = db.OpenTable("Classes");
    db.Close();
    // Recordsets depend on their database: once it closes they report closed and throw
    // ErrObjectInvalid.
    EXPECT_FALSE(classes.isOpen());
    EXPECT_EQ(errorOf([&] { classes.MoveFirst(); }), engine::ErrObjectInvalid);
}

TEST_F(EngineTest, LockFileLivesWhileTheFileIsOpen) {
    // The lock sits beside the data file, with .LDB in place of .TLR.
    const QString lock = path("e.LDB");
    EXPECT_TRUE(QFile::exists(lock));
    // It names the teacher, the machine and the program: the teacher's alone, whatever the umask.
    EXPECT_EQ(fixtures::fileMode(lock), 0600);
    engine::Database second = engine::Workspace::Default().OpenDatabase(path("e.TLR"));
    second.Close();
    EXPECT_TRUE(QFile::exists(lock)) << "the other connection still holds the file";
    db.Close();
    // Closing the last writing connection removes it.
    EXPECT_FALSE(QFile::exists(lock));
    engine::Database reader = engine::Workspace::Default().OpenDatabase(path("e.TLR"), engine::Workspace::Mode::ReadOnly);
    EXPECT_FALSE(QFile::exists(lock)) << "reading leaves no lock file";
    EXPECT_EQ(errorOf([&] { addClass(reader, "X"); }), engine::ErrReadOnly);
    reader.Close();
}

TEST_F(EngineTest, CreateAndOpenRefusals) {
    // Creating over an existing file is refused, as is opening one that is not there.
    EXPECT_EQ(errorOf([&] { engine::Workspace::Default().CreateDatabase(path("e.TLR"), ""); }), engine::ErrDatabaseExists);
    EXPECT_EQ(errorOf([&] { engine::Workspace::Default().OpenDatabase(path("missing.TLR")); }), engine::ErrFileNotFound);
    QFile text(path("notes.TLR"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("these are my notes, not a database\n");
    text.close();
    // A file that is not a database is refused on open and leaves no lock file behind.
    EXPECT_EQ(errorOf([&] { engine::Workspace::Default().OpenDatabase(path("notes.TLR")); }), engine::ErrUnrecognizedFormat);
    EXPECT_FALSE(QFile::exists(path("notes.LDB")));
}

TEST(LockFilePath, ReplacesOnlyTheExtension) {
    // Only the last extension is replaced: a dot in a folder name is kept, and a name without an
    // extension gets one.
    EXPECT_EQ(engine::Workspace::LockFilePath("/w/Work.2024/marks.tlr"), "/w/Work.2024/marks.LDB");
    EXPECT_EQ(engine::Workspace::LockFilePath("/w/Work.2024/marks"), "/w/Work.2024/marks.LDB");
}

}  // namespace

// The start of a text, read without the rest of it, is the text's start whatever its length and
// its characters; a null or a row that is not there gives nothing; a file that keeps its texts in
// UTF-16 is read as well.
TEST_F(EngineTest, TheStartOfATextIsReadWholeCharacters) {
    const QString accents = QString(40, QChar(0xe9));                    // two bytes each
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40);  // four bytes, two halves
    // Two letters, one emoji and 5000 x's, so the first three characters end on the emoji's second
    // half.
    const QString mixed = "ab" + emoji.left(2) + QString(5000, 'x');
    struct Case {
        const char* what;
        QVariant notes;
        int characters;
    };
    // The expected text comes from runtime::LeftCharacters on the same value, so TextStart must
    // agree with it for short, exact, long (1,048,576 characters), multi-byte, two-half and Null
    // values.
    const QList<Case> cases{{"empty", "", 5},
                            {"short", "Ann", 5},
                            {"exactly as many", "Annie", 5},
                            {"long", QString(1 << 20, 'n'), 31},
                            {"accents", accents, 21},
                            {"emoji", emoji, 21},
                            {"mixed", mixed, 3},
                            {"null", QVariant(), 5}};
    // The same cases run against a file created in each encoding.
    for (const char* encoding : {"UTF-8", "UTF-16le"}) {
        SCOPED_TRACE(encoding);
        const QString file = path(QString("texts-%1.db").arg(encoding));
        engine::Database texts = engine::Workspace::Default().CreateDatabase(file, "");
        // Its key is no alias of SQLite's own row numbers, and runs the other way.
        texts.Execute(QString("PRAGMA encoding = '%1'; CREATE TABLE Notes (NoteID INTEGER, Text VARCHAR(100))").arg(encoding));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Keys run 1000, 999, 998 and so on, one lower for each row already inserted.
            const int key = 1000 - int(texts.Select("SELECT count(*) FROM Notes")[0][0].toInt());
            texts.Run("INSERT INTO Notes (NoteID, Text) VALUES (?, ?)", {key, c.notes});
            EXPECT_EQ(texts.TextStart("Notes", "Text", "NoteID", key, c.characters),
                      runtime::LeftCharacters(c.notes.toString(), c.characters));
        }
        // Key 5 is below every key used, so no row matches.
        EXPECT_EQ(texts.TextStart("Notes", "Text", "NoteID", 5, 5), "") << "no such row";
        texts.Close();
    }
}
