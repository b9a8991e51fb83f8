// Class lists as spreadsheets write them, good and bad: each is read into students or refused with
// words that say what is wrong and where.

#include "data/ClassCsv.h"
#include "data/Csv.h"
#include "support/Fixtures.h"

namespace {

struct Listed {
    QString last, first, id, notes;
    bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Listed& s) {
    return os << (s.last + "|" + s.first + "|" + s.id + "|" + s.notes).toStdString();
}

// Reads the bytes as the import does: the students, or the reason it refuses them.
std::variant<QList<Listed>, QString> readList(const QByteArray& bytes) {
    QString error;
    const auto rows = csv::Read(bytes, &error);
    const auto students = rows ? classcsv::Students(*rows, &error) : std::nullopt;
    if (!students) return error;
    QList<Listed> out;
    for (const classcsv::Incoming& s : *students) out << Listed{s.last, s.first, s.id, s.notes};
    return out;
}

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
        {"the most a list may bring", manyRows(classcsv::kMostStudents), {}},
    };
    for (const Case& c : cases) {
        const auto result = readList(c.bytes);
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
        {"not UTF-8 (Latin-1)", "First name,Last name\nJ\xFCrgen,M\xFCller\n",
         "Line 2 is not UTF-8 text. Save the file from the spreadsheet as \"CSV (UTF-8)\"."},
        {"a quote left open", "First name,Last name\nAnn,\"Lee\nBob,Ray\n",
         "Line 4 has a quote that is not closed, or text right after a closing quote."},
        {"text after a closing quote", "First name,Last name\n\"Ann\"x,Lee\n",
         "Line 2 has a quote that is not closed, or text right after a closing quote."},
        {"a name missing", "First name,Last name\nAnn,\n", "Row 2 has no last name."},
        {"a name too long for the file", "First name,Last name\nBartholomew-Maximilian,Lee\n",
         "Row 2: the first name \"Bartholomew-Maximilian\" is longer than the 20 characters the file holds."},
        {"10,000 rows", manyRows(10000), "The file holds 10000 rows; a class list can bring at most 2000 students at a time."},
        {"a binary file", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Line 1 is not UTF-8 text. Save the file from the spreadsheet as \"CSV (UTF-8)\"."},
    };
    for (const Case& c : cases) {
        const auto result = readList(c.bytes);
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
    EXPECT_TRUE(text.startsWith("Last name,First name,Notes\r\nO'Hara,Zoë,\"Says \"\"hi\"\", often\"\r\n"));
    QString error;
    const auto back = csv::Read(text, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, rows);
    // Found by fuzzing: a first field that begins with U+FEFF is not taken for the file's mark.
    const QList<QStringList> marked{{QString(QChar(0xFEFF)) + "x"}};
    EXPECT_EQ(csv::Read(csv::Write(marked), &error).value_or(QList<QStringList>{}), marked);
}

}  // namespace
