// What other programs make of the grade sheet's exports: LibreOffice Calc reading the CSV with the
// options its import dialog starts with (comma, semicolon and tab all dividing fields), openpyxl
// reading the workbook Calc makes of it and the program's own .xlsx, and the program's own class
// list import reading the CSV back. Names from school systems and families that look like formulas
// stay text, numbers stay numbers, and every row keeps its cells, in an American and a German
// desktop alike.

#include "ExchangeFixture.h"
#include "data/ClassCsv.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {

// Debian's own Python, which Debian's openpyxl is installed for.
QString python() { return QStandardPaths::findExecutable("python3", {"/usr/bin"}); }

// Every cell of a workbook's first sheet, a row a list: [type, value] with openpyxl's type
// ("s" text, "n" number, "f" formula), or null for an empty cell.
QJsonArray cellsOf(const QString& workbook) {
    QProcess read;
    read.start(python(), {"-c",
                          "import sys, json, openpyxl\n"
                          "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                          "print(json.dumps([[None if c.value is None else [c.data_type, c.value if isinstance(c.value, (int, float, str)) else str(c.value)]\n"
                          "                   for c in row] for row in ws.iter_rows()]))\n",
                          workbook});
    if (!read.waitForFinished(60000) || read.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl could not read " << workbook.toStdString() << ": " << read.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(read.readAllStandardOutput()).array();
}

struct Hostile {
    QString last, first, id, grade;
};

// Names, IDs and grades as school systems and families give them: each begins with a character a
// spreadsheet starts a formula with (or, a tab or a carriage return, moves it into one).
const QList<Hostile> kHostile{
    {"=HYPERLINK(\"http://x\",\"y\")", "=1+1", "=cmd|' /C calc'!A0", "=A1"},
    {"+Plus", "-Minus", "@SUM(A1)", "+A"},
    {"@At", "\tTab", "-12", "-"},
    {"\rReturn", "Ann", "+49 30 1234", "@"},
};

class SpreadsheetsTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("school.TLR"));
        for (const Hostile& h : kHostile) enrol(db, bio, addStudent(db, h.first, h.last, h.id), 0.5, h.grade);
        // A penalty: a negative score is a number, not text.
        const int q3 = addAssignment(db, bio, "=2*3", 10, QDate(2026, 9, 9));
        addScore(db, ann, q3, -5);
        db.Close();
    }

    // The CSV as LibreOffice Calc opens it on a desktop of the locale, converted to a workbook.
    QString throughCalc(const QString& csv, const QLocale& locale) {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty()) return {};
        const QString out = path("calc-" + locale.name());
        QDir().mkpath(out);
        // The text import dialog's first options: comma, semicolon and tab divide fields, double
        // quotes enclose them, UTF-8, from the first line, the locale's own numbers.
        const QString language = locale.language() == QLocale::German ? "1031" : "1033";
        QProcess calc;
        calc.start(soffice, {"-env:UserInstallation=file://" + path("calc-profile"), "--headless",
                             "--infilter=CSV:44/59/9,34,76,1,," + language, "--convert-to", "xlsx", "--outdir", out, path(csv)});
        if (!calc.waitForFinished(180000) || calc.exitCode() != 0) {
            ADD_FAILURE() << "Calc did not convert " << csv.toStdString() << ": " << calc.readAllStandardError().toStdString();
            return {};
        }
        return out + "/" + QFileInfo(csv).completeBaseName() + ".xlsx";
    }
};

// A text cell as Calc shows it: the typed text, after the apostrophe that kept it from being a formula.
QString shownText(const QJsonValue& cell) {
    const QString text = cell.toArray().at(1).toString();
    return text.startsWith('\'') ? text.mid(1) : text;
}

TEST_F(SpreadsheetsTest, CalcReadsTheCsvAsTextAndNumbersInEachLocale) {
    if (QStandardPaths::findExecutable("soffice").isEmpty()) GTEST_SKIP() << "LibreOffice Calc is not installed";
    ASSERT_FALSE(python().isEmpty()) << "python3 and python3-openpyxl are part of the set-up";
    const QLocale before;
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    openClass("school.TLR", bio);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const QString csv = "biology-" + locale.name() + ".csv";
        exportTo(csv);
        ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        const QString workbook = throughCalc(csv, locale);
        ASSERT_FALSE(workbook.isEmpty());
        const QJsonArray rows = cellsOf(workbook);
        ASSERT_EQ(rows.size(), 1 + 3 + kHostile.size()) << "a heading row and a row per student";

        // The headings: each its own cell, the one of an assignment named like a formula too.
        const QJsonArray heading = rows[0].toArray();
        const QStringList headings{"Last name", "First name", "ID",  "Class", "Term", "Average (%)",
                                   "Grade",     "Q1",         "Q2, part 1", "=2*3",  "Late"};
        QStringList read;
        for (const QJsonValue& c : heading) read << (c.isNull() ? QString() : shownText(c));
        EXPECT_EQ(read, headings);

        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows[r].toArray();
            EXPECT_LE(row.size(), headings.size()) << "row " << r + 1 << " has cells past the last column";
            for (int c = 0; c < row.size(); ++c)
                EXPECT_FALSE(!row[c].isNull() && row[c].toArray().at(0).toString() == "f")
                    << "row " << r + 1 << ", column " << c + 1 << " is a formula: " << row[c].toArray().at(1).toString().toStdString();
        }
        // Every name, ID and grade as typed; every average and score a number of its value.
        QHash<QString, QJsonArray> byLast;
        for (int r = 1; r < rows.size(); ++r) byLast.insert(shownText(rows[r].toArray().at(0)), rows[r].toArray());
        for (const Hostile& h : kHostile) {
            SCOPED_TRACE(h.id.toStdString());
            const QJsonArray row = byLast.value(QString(h.last).replace('\r', '\n'));
            ASSERT_FALSE(row.isEmpty()) << "no row for " << h.last.toStdString();
            EXPECT_EQ(shownText(row[1]), QString(h.first).replace('\r', '\n'));
            EXPECT_EQ(shownText(row[2]), h.id);
            EXPECT_EQ(shownText(row[3]), "Biology");
            EXPECT_EQ(row[5], QJsonArray({"n", 50}));
            EXPECT_EQ(shownText(row[6]), h.grade);
        }
        const QJsonArray lee = byLast.value("Lee");
        EXPECT_EQ(lee[5], QJsonArray({"n", 81.67}));
        EXPECT_EQ(lee[8], QJsonArray({"n", 15.5}));
        EXPECT_EQ(lee[9], QJsonArray({"n", -5}));
    }
}

// The program's own readers: the class list import gives every name back as typed from the CSV in
// either locale (without the edge blanks it always trims), and the .xlsx holds every name as a text
// cell.
TEST_F(SpreadsheetsTest, TheProgramsOwnImportAndOpenpyxlReadTheNamesAsTyped) {
    ASSERT_FALSE(python().isEmpty()) << "python3 and python3-openpyxl are part of the set-up";
    const QLocale before;
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    openClass("school.TLR", bio);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        exportTo("biology.csv");
        QString error;
        const auto list = classcsv::ReadList(fileBytes("biology.csv"), &error);
        ASSERT_TRUE(list) << error.toStdString();
        for (const Hostile& h : kHostile) {
            const bool found = std::any_of(list->students.begin(), list->students.end(), [&](const classcsv::Incoming& s) {
                return s.last == h.last.trimmed() && s.first == h.first.trimmed() && s.id == h.id.trimmed();
            });
            EXPECT_TRUE(found) << h.last.toStdString() << " was not read back as typed";
        }
    }
    ui.answerSaveFile(path("biology.xlsx"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to Spreadsheet (.xlsx)..."}));
    user::waitUntilIdle();
    const QJsonArray rows = cellsOf(path("biology.xlsx"));
    QStringList names;
    for (int r = 1; r < rows.size(); ++r) {
        const QJsonArray row = rows[r].toArray();
        for (int c : {0, 1, 2, 6}) {
            if (row[c].isNull()) continue;
            EXPECT_EQ(row[c].toArray().at(0).toString(), "s") << "row " << r + 1 << ", column " << c + 1;
            // A carriage return is written as Office Open XML escapes it, which openpyxl leaves as it is.
            names << row[c].toArray().at(1).toString().replace("_x000D_", "\r");
        }
    }
    for (const Hostile& h : kHostile)
        for (const QString& typed : {h.last, h.first, h.id, h.grade})
            EXPECT_TRUE(names.contains(typed)) << typed.toStdString() << " among " << names.join("|").toStdString();
}

}  // namespace
