// Class lists as spreadsheets write them, good and bad: each is read into students or refused with
// words that say what is wrong and where.

#include "data/ClassCsv.h"
#include "data/Csv.h"
#include "data/StudentEmail.h"
#include "platform/i18n/Languages.h"
#include "support/Fixtures.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// A plain copy of the four student fields these tests compare. The defaulted operator== compares
// last, first, id and notes in that order, so whole lists of students can be checked with
// EXPECT_EQ.
struct Listed {
    QString last, first, id, notes;
    bool operator==(const Listed&) const = default;
};

// Lets gtest print a Listed when a comparison fails: the four fields joined by '|', e.g.
// Lee|Ann|S1| when the notes are empty.
std::ostream& operator<<(std::ostream& os, const Listed& s) {
    return os << (s.last + "|" + s.first + "|" + s.id + "|" + s.notes).toStdString();
}

// Keeps only last, first, id and notes of each Incoming, in the list's order, so that addresses
// and other fields never take part in these comparisons.
QList<Listed> listed(const classcsv::ClassList& list) {
    QList<Listed> out;
    for (const classcsv::Incoming& s : list.students) out << Listed{s.last, s.first, s.id, s.notes};
    return out;
}

// Reads the bytes as the import does: the students, or the reason it refuses them.
std::variant<QList<Listed>, QString> readList(const QByteArray& bytes) {
    QString error;
    const auto list = classcsv::ReadList(bytes, &error);
    // An empty result means the list was refused. The message ReadList wrote into error becomes
    // the variant's QString, which the bad-list cases compare word for word.
    if (!list) return error;
    return listed(*list);
}

// Encodes text as UTF-16 little-endian behind the FF FE byte-order mark: each QChar gives its low
// byte, then its high byte. For example 'ë' (U+00EB) becomes EB 00.
QByteArray utf16(const QString& text) {
    QByteArray out("\xFF\xFE");
    for (QChar c : text) out += char(c.unicode() & 0xFF), out += char(c.unicode() >> 8);
    return out;
}

// Gives each row its own last name (Name0, Name1, …), so no two rows are the same student. For n =
// 2 the bytes are "First name,Last name\nAmy,Name0\nAmy,Name1\n".
QByteArray manyRows(int n) {
    QByteArray out = "First name,Last name\n";
    for (int i = 0; i < n; ++i) out += "Amy,Name" + QByteArray::number(i) + "\n";
    return out;
}

TEST(ClassListCsv, GoodListsAreReadAsASpreadsheetMeansThem) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QList<Listed> students;
    };
    // The last case leaves students empty. The loop takes that as "count only" and expects exactly
    // kMostStudents students rather than a listed set.
    const QList<Case> cases{
        {"plain", "First name,Last name,ID,Notes\nAnn,Lee,S1,\nBob,Ray,,Allergic\n",
         {{"Lee", "Ann", "S1", ""}, {"Ray", "Bob", "", "Allergic"}}},
        {"byte-order mark, CR LF, any case and order, other columns passed over",
         "\xEF\xBB\xBFSTUDENT ID,Email,LAST NAME,first name\r\n7,a@b.c,Lee,Ann\r\n",
         {{"Lee", "Ann", "7", ""}}},
        {"one name column, Last, First", "Name,ID\n\"Lee, Ann\",S1\n\"van Dyke, Dick\",S2\n",
         {{"Lee", "Ann", "S1", ""}, {"van Dyke", "Dick", "S2", ""}}},
        {"one name column, First Last", "Name\nAnn Marie Lee\n", {{"Lee", "Ann Marie", "", ""}}},
        {"quotes, commas and line breaks in quotes; accents; blank lines",
         "Last name,First name,Notes\n\n\"O'Hara\",Zoë,\"Reads \"\"well\"\",\nwrites well\"\n\nMüller,Jürgen,\n",
         {{"O'Hara", "Zoë", "", "Reads \"well\",\nwrites well"}, {"Müller", "Jürgen", "", ""}}},
        {"blanks around names are not kept", "First name,Last name\n  Ann ,  Lee\n", {{"Lee", "Ann", "", ""}}},
        {"Latin-1 and Windows-1252, as LibreOffice saves CSV under de_DE",
         "Vorname,Nachname,Notes\nJ\xFCrgen,M\xFCller,\x84gut\x93 \x80 5\n", {{"Müller", "Jürgen", "", "„gut“ € 5"}}},
        {"the most a list may bring", manyRows(classcsv::kMostStudents), {}},
    };
    for (const Case& c : cases) {
        const auto result = readList(c.bytes);
        // The streamed message is built only on failure, when result holds the QString, so
        // std::get cannot throw there. ASSERT ends the whole test at the first list that is
        // refused.
        ASSERT_TRUE(std::holds_alternative<QList<Listed>>(result)) << c.what << ": " << std::get<QString>(result).toStdString();
        const auto& students = std::get<QList<Listed>>(result);
        if (c.students.isEmpty()) {
            EXPECT_EQ(students.size(), classcsv::kMostStudents) << c.what;
        } else {
            EXPECT_EQ(students, c.students) << c.what;
        }
    }
}

TEST(ClassListCsv, BadListsAreRefusedWithWhatAndWhere) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    const QList<Case> cases{
        {"empty", "", "The file is empty."},
        {"only blank lines", "\n\r\n\n", "The file is empty."},
        {"headings only", "First name,Last name\n", "The file names its columns but holds no students."},
        {"no name columns", "Pupil,Class\nAnn,5b\n",
         "The first row must name the columns: \"First name\" and \"Last name\" (or one \"Name\" column written "
         "\"Last, First\"), and if wanted \"ID\" and \"Notes\"."},
        {"ragged row", "First name,Last name,ID\nAnn,Lee,1\nBob,Ray\n", "Row 3 has 2 fields, but the first row names 3 columns."},
        {"one column named, two given", "Name\nLee,Ann\n", "Row 2 has 2 fields, but the first row names 1 column."},
        {"a quote left open", "First name,Last name\nAnn,\"Lee\nBob,Ray\n", "Line 2 opens a quote that is never closed."},
        {"a quote left open after a quoted line break", "First name,Last name\n\"Ann\nMarie\",Lee\nBob,\"Ray\nCy,Z\n",
         "Line 4 opens a quote that is never closed."},
        {"text after a closing quote", "First name,Last name\n\"Ann\"x,Lee\n", "Line 2 has text right after a closing quote."},
        {"a name missing", "First name,Last name\nAnn,\n", "Row 2 has no last name."},
        {"a name too long for the file", "First name,Last name\nBartholomew-Maximilian,Lee\n",
         "Row 2: the first name \"Bartholomew-Maximilian\" is longer than the 20 characters the file holds."},
        {"10,000 rows", manyRows(10000), "The file holds more than 2000 students; a class list can bring at most 2000 at a time."},
        {"a binary file", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "Line 2 holds a character that is not text: the file is not a CSV file."},
        {"one ID for two students", "Name,ID\n\"Lee, Ann\",S1\n\"Ray, Bob\",S1\n",
         "Rows 2 and 3 give the ID S1 to two students: Ann Lee and Bob Ray."},
    };
    for (const Case& c : cases) {
        const auto result = readList(c.bytes);
        // A list that is read when it should be refused stops the test here, before its message is
        // compared.
        ASSERT_TRUE(std::holds_alternative<QString>(result)) << c.what;
        EXPECT_EQ(std::get<QString>(result), c.message) << c.what;
    }
}

TEST(ClassListCsv, WrittenFieldsAreQuotedOnlyWhenTheyMustBeAndReadBackTheSame) {
    const QList<QStringList> rows{{"Last name", "First name", "Notes"},
                                  {"O'Hara", "Zoë", "Says \"hi\", often"},
                                  {"Lee", " Ann", "two\nlines"},
                                  {"\uFEFFstarts with a byte-order mark", "x", "y"},
                                  {"", "", ""}};
    const QByteArray text = csv::Write(rows);
    // Only the start of the file is fixed. Rows end in CR LF, fields without quotes or commas stay
    // bare, and a field with either is quoted with its quotes doubled.
    EXPECT_TRUE(text.startsWith("Last name,First name,Notes\r\nO'Hara,Zoë,\"Says \"\"hi\"\", often\"\r\n"));
    QString error;
    const auto back = csv::Read(text, &error);
    ASSERT_TRUE(back) << error.toStdString();
    // Equality means the leading space is not trimmed, the line break survives, the leading U+FEFF
    // is kept, and the all-empty last row is not dropped.
    EXPECT_EQ(*back, rows);
    // A first field that begins with U+FEFF is not taken for the file's mark.
    const QList<QStringList> marked{{QString(QChar(0xFEFF)) + "x"}};
    // value_or makes a failed Read compare unequal instead of dereferencing an empty result.
    EXPECT_EQ(csv::Read(csv::Write(marked), &error).value_or(QList<QStringList>{}), marked);
}

// Text a spreadsheet would run as a formula is written with a leading apostrophe, in quotes, and
// read back by the import as it was typed; text that runs nothing is written as it is.
TEST(ClassListCsv, FormulaLikeNamesAreWrittenAsTextAndReadBackAsTyped) {
    struct Case {
        QString typed;
        bool marked;  // given a leading apostrophe
        QString written;
    };
    // written is the exact field as it must appear in the file. "-5" is marked, but "Lee-Ray" is
    // not, because its hyphen is not first. "'=already marked" gains a second apostrophe. "'Ofa"
    // is not marked but is still written in quotes, and it must read back with its apostrophe.
    const Case cases[] = {
        {"=1+1", true, "\"'=1+1\""},
        {"=HYPERLINK(\"http://x\",\"y\")", true, "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+1", true, "\"'+1\""},
        {"-5", true, "\"'-5\""},
        {"@SUM(A1)", true, "\"'@SUM(A1)\""},
        {"\tTab", true, "\"'\tTab\""},
        {"\rReturn", true, "\"'\rReturn\""},
        {"=cmd|' /C calc'!A0", true, "\"'=cmd|' /C calc'!A0\""},
        {"'=already marked", true, "\"''=already marked\""},
        {"O'Hara", false, "O'Hara"},
        {"'Ofa", false, "\"'Ofa\""},
        {"Lee-Ray", false, "Lee-Ray"},
    };
    // Both separators must give the same field text; only the character between fields changes.
    for (const char separator : {',', ';'}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString() + " with " + separator);
            EXPECT_EQ(csv::AsText(c.typed), c.marked ? "'" + c.typed : c.typed);
            const QByteArray file = csv::Write({{"Last name", "First name"}, {csv::AsText(c.typed), "Ann"}}, separator);
            // %1 is used twice, for the separator, and %2 is the written field. For "+1" with ';'
            // the file is "Last name;First name\r\n\"'+1\";Ann\r\n".
            EXPECT_EQ(file, QString("Last name%1First name\r\n%2%1Ann\r\n").arg(QChar(separator), c.written).toUtf8());
            QString error;
            // ReadRows is given no separator, so it must find ';' itself. value() returns an empty
            // string instead of failing if row 1 or its first column is missing.
            const auto rows = classcsv::ReadRows(file, &error);
            ASSERT_TRUE(rows) << error.toStdString();
            EXPECT_EQ(rows->rows.value(1).value(0), c.typed);
        }
    }
}

// A field a spreadsheet might divide (a comma, semicolon or tab in it) is quoted whatever the
// file's separator: a decimal comma in a file of semicolons, a heading with a comma.
TEST(ClassListCsv, FieldsASpreadsheetMightDivideAreQuotedWhateverTheSeparator) {
    // The first four fields must be quoted under every separator: a decimal comma, a heading with
    // a comma, a semicolon, a tab. The last two are never quoted.
    const QStringList fields{"76,5", "Essay 1 (2026-09-01, out of 40)", "a;b", "a\tb", "plain", "76.5"};
    for (const char separator : {',', ';', '\t'}) {
        SCOPED_TRACE(separator);
        // chopped(2) drops the CR LF that ends the single row.
        const QString line = QString::fromUtf8(csv::Write({fields}, separator)).chopped(2);
        EXPECT_EQ(line, QStringList({"\"76,5\"", "\"Essay 1 (2026-09-01, out of 40)\"", "\"a;b\"", "\"a\tb\"", "plain", "76.5"})
                            .join(QChar(separator)));
    }
}

// Files as teachers' own tools write them: each is recognised, its students read, the rows that are
// not students passed over, and the preview told how the file was read.
TEST(ClassListCsv, TeachersToolsExportsAreRecognised) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QList<Listed> students;
        QString layout, separator, encoding;
        QStringList passedOver;
        // layout names the recognised tool, or is empty when none is recognised. passedOver labels
        // each skipped row as "row N (its first cell, trimmed)". emptyRows counts rows with only
        // empty fields. merged counts repeated students folded into an earlier one.
        int emptyRows = 0, merged = 0;
    };
    // In the Canvas cases the school's ID comes from "SIS User ID", not from "ID". In the last
    // case, row 4 repeats Ann Lee with ID S1, and row 5 "bob,ray" with no ID matches Bob Ray by
    // name whatever the case. That gives merged 2 and three students left. The Excel case's two
    // ",," rows give emptyRows 2.
    const QList<Case> cases{
        {"Canvas: its internal ID passed over for the school's, its points and posting rows",
         "Student,ID,SIS User ID,SIS Login ID,Section,Quiz 1 (1234)\n"
         "    Points Possible,,,,,10.00\n"
         "\"Lee, Ann\",9876,S-101,alee,Biology 1,8.00\n"
         "\"Ray, Bob\",9877,S-102,bray,Biology 1,9.00\n",
         {{"Lee", "Ann", "S-101", ""}, {"Ray", "Bob", "S-102", ""}}, "Canvas", "commas", "UTF-8", {"row 2 (Points Possible)"}},
        {"Canvas with Manual Posting and Muted rows",
         "Student,ID,SIS User ID,Section,Quiz\n    Manual Posting,,,,Manual Posting\n    Muted,,,,\n"
         "    Points Possible,,,,10\n\"Lee, Ann\",1,S1,B,8\n",
         {{"Lee", "Ann", "S1", ""}}, "Canvas", "commas", "UTF-8",
         {"row 2 (Manual Posting)", "row 3 (Muted)", "row 4 (Points Possible)"}},
        {"Moodle: Surname and ID number",
         "First name,Surname,ID number,Institution,Department,Email address\nAnn,Lee,4711,,,ann@school.org\n",
         {{"Lee", "Ann", "4711", ""}}, "Moodle", "commas", "UTF-8", {}},
        {"Google Classroom: Date and Points rows above the students",
         "Last Name,First Name,Email Address,Essay\nDate,,,Sep 1\nPoints,,,100\nLee,Ann,ann@school.org,90\n",
         {{"Lee", "Ann", "", ""}}, "Google Classroom", "commas", "UTF-8", {"row 2 (Date)", "row 3 (Points)"}},
        {"Excel: the empty rows it leaves at the end, and a byte-order mark",
         "\xEF\xBB\xBF" "First name,Last name,ID\r\nAnn,Lee,S1\r\n,,\r\n,,\r\n", {{"Lee", "Ann", "S1", ""}}, "", "commas",
         "UTF-8", {}, 2},
        {"semicolons, as a German spreadsheet saves", "Vorname;Nachname;Notes\nJürgen;Müller;\"Note; with semicolon\"\n",
         {{"Müller", "Jürgen", "", "Note; with semicolon"}}, "", "semicolons", "UTF-8", {}},
        {"tabs, as Excel's Unicode Text saves, in UTF-16", utf16("First name\tLast name\r\nZoë\tO'Hara\r\n"),
         {{"O'Hara", "Zoë", "", ""}}, "", "tabs", "UTF-16", {}},
        {"the same student twice, by ID and by name",
         "First name,Last name,ID\nAnn,Lee,S1\nBob,Ray,\nAnn,Lee,S1\nbob,ray,\nCy,Abel,S3\n",
         {{"Lee", "Ann", "S1", ""}, {"Ray", "Bob", "", ""}, {"Abel", "Cy", "S3", ""}}, "", "commas", "UTF-8", {}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const auto list = classcsv::ReadList(c.bytes, &error);
        ASSERT_TRUE(list) << error.toStdString();
        // Each part of the summary the preview shows is compared, not just the students.
        EXPECT_EQ(listed(*list), c.students);
        EXPECT_EQ(list->layout, c.layout);
        EXPECT_EQ(list->separator, c.separator);
        EXPECT_EQ(list->encoding, c.encoding);
        EXPECT_EQ(list->passedOver, c.passedOver);
        EXPECT_EQ(list->emptyRows, c.emptyRows);
        EXPECT_EQ(list->merged, c.merged);
    }
}

}  // namespace

// An Email column fills the students' addresses; a cell that is no address is left out and said,
// and the student still comes.
TEST(ClassListCsv, AnEmailColumnGivesTheAddressesThatAreAddresses) {
    QString error;
    // The heading "E-mail" is recognised as the address column. "bob@" is not an address, so Bob
    // keeps an empty email and is listed in badAddresses. Kim's empty cell leaves an empty email
    // too, but it is not listed as bad.
    const auto list = classcsv::ReadList("Last name,First name,E-mail\nLee,Ann,ann@school.org\nRay,Bob,bob@\nKim,Cy,\n", &error);
    ASSERT_TRUE(list) << error.toStdString();
    ASSERT_EQ(list->students.size(), 3);
    EXPECT_EQ(list->students[0].email, "ann@school.org");
    EXPECT_EQ(list->students[1].email, "");
    EXPECT_EQ(list->students[2].email, "");
    EXPECT_EQ(list->badAddresses, QStringList{"row 3 (bob@)"});

    QTemporaryDir dir;
    const QString file = dir.filePath("l.TLR");
    fixtures::createDataFile(file);
    engine::Database db = engine::Workspace::Default().OpenDatabase(file);
    // The StudentEmails table is added before Import runs. group_concat skips NULLs but would show
    // empty strings, so the single result shows that Bob's and Cy's empty addresses gave no
    // non-NULL value there.
    email::AddTable(db);
    const int cls = fixtures::addClass(db, "Biology");
    classcsv::Import(db, cls, list->students);
    EXPECT_EQ(fixtures::scalar(db, "SELECT group_concat(Email) FROM StudentEmails").toString(), "ann@school.org");
    // Closed explicitly while the temporary folder still exists.
    db.Close();
}

// The grade sheet exported in German reads back as a class list: its "Nachname", "Vorname" and
// "ID" are the names, and its "Note" (the grade) is no student's notes, as an English list's
// "Note" is.
TEST(ClassListCsv, AGermanExportReadsBackWithoutTakingItsGradesForNotes) {
    // Reinstalls English when the test ends, even after a failed ASSERT returns early, so later
    // tests see English headings.
    auto english = qScopeGuard([] { languages::Install("en"); });
    // Under English, "Note" is a notes heading. Once German is installed, "Grade" translates to
    // "Note" and the same word becomes Other.
    EXPECT_EQ(classcsv::HeadingOf("Note"), classcsv::Heading::Notes);
    ASSERT_TRUE(languages::Install("de"));
    // Read after Install("de"), so these are the German headings of the exported sheet: [0] is the
    // last name and [1] is the first name.
    const QStringList headings = classcsv::Sheet().leadingHeadings();
    ASSERT_EQ(QCoreApplication::translate("ClassCsv", "Grade"), "Note") << "the German word for a grade";
    EXPECT_EQ(classcsv::HeadingOf("Note"), classcsv::Heading::Other);
    EXPECT_EQ(classcsv::HeadingOf(headings[0]), classcsv::Heading::Last);
    EXPECT_EQ(classcsv::HeadingOf(headings[1]), classcsv::Heading::First);
    QString error;
    // Students takes rows already split into fields. The data row carries a decimal comma "81,67"
    // and a grade "2+", and "9" sits under the appended "Q1"; none of these may reach the notes.
    const auto list = classcsv::Students({headings + QStringList{"Q1"}, {"Lee", "Ann", "S1", "Biologie", "1. Halbjahr", "81,67", "2+", "9"}},
                                         &error);
    ASSERT_TRUE(list) << error.toStdString();
    ASSERT_EQ(list->students.size(), 1);
    EXPECT_EQ(list->students[0].last, "Lee");
    EXPECT_EQ(list->students[0].id, "S1");
    EXPECT_EQ(list->students[0].notes, "") << "the grade is not taken for notes";
}
