// The grade sheet and spreadsheets, through the menus: a class exported to CSV, a class list
// imported from one after its preview, and the round trip between two data files.

#include "ExchangeFixture.h"
#include "platform/ui/GridControl.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>

using namespace fixtures;

namespace {

// The grade sheet as a spreadsheet in the teacher's locale opens it and a school office's import
// takes it: one heading row, a row per student with the class and term, numbers in the locale's
// writing, the locale's list separator, and a byte-order mark for the accents. The dates and
// maximum points come in two rows of their own only when the teacher asks for them in the menu.
TEST_F(ExchangeTest, TheGradeSheetIsExportedAsItShowsInTheGridsOrder) {
    struct Case {
        QLocale locale;
        bool noteRows;
        QString text;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), false,
         "Last name,First name,ID,Class,Term,Average (%),Grade,Q1,\"Q2, part 1\",Late\r\n"
         "Lee,Ann,S1,Biology,Fall,81.67,B,9,15.5,\r\n"
         "\"O'Hara, Jr.\",Zoë,,Biology,Fall,,,,,\r\n"
         "Ray,Bob,S2,Biology,Fall,70.00,C,7,,\r\n"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), false,
         "Last name,First name,ID,Class,Term,Average (%),Grade,Q1,\"Q2, part 1\",Late\r\n"
         "Lee,Ann,S1,Biology,Fall,81.67,B,9,15.5,\r\n"
         "\"O'Hara, Jr.\",Zoë,,Biology,Fall,,,,,\r\n"
         "Ray,Bob,S2,Biology,Fall,70.00,C,7,,\r\n"},
        {QLocale(QLocale::German, QLocale::Germany), false,
         "Last name;First name;ID;Class;Term;Average (%);Grade;Q1;\"Q2, part 1\";Late\r\n"
         "Lee;Ann;S1;Biology;Fall;\"81,67\";B;9;\"15,5\";\r\n"
         "\"O'Hara, Jr.\";Zoë;;Biology;Fall;;;;;\r\n"
         "Ray;Bob;S2;Biology;Fall;\"70,00\";C;7;;\r\n"},
        {QLocale(QLocale::English, QLocale::UnitedStates), true,
         "Last name,First name,ID,Class,Term,Average (%),Grade,Q1,\"Q2, part 1\",Late\r\n"
         "Date,,,,,,,2026-09-01,2026-09-05,\r\n"
         "Points,,,,,,,10,20,\r\n"
         "Lee,Ann,S1,Biology,Fall,81.67,B,9,15.5,\r\n"
         "\"O'Hara, Jr.\",Zoë,,Biology,Fall,,,,,\r\n"
         "Ray,Bob,S2,Biology,Fall,70.00,C,7,,\r\n"},
        {QLocale(QLocale::German, QLocale::Germany), true,
         "Last name;First name;ID;Class;Term;Average (%);Grade;Q1;\"Q2, part 1\";Late\r\n"
         "Date;;;;;;;2026-09-01;2026-09-05;\r\n"
         "Points;;;;;;;10;20;\r\n"
         "Lee;Ann;S1;Biology;Fall;\"81,67\";B;9;\"15,5\";\r\n"
         "\"O'Hara, Jr.\";Zoë;;Biology;Fall;;;;;\r\n"
         "Ray;Bob;S2;Biology;Fall;\"70,00\";C;7;;\r\n"},
    };
    const QLocale before;
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    openClass("school.TLR", bio);
    bool noteRows = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + (c.noteRows ? " with the note rows" : ""));
        QLocale::setDefault(c.locale);
        if (noteRows != c.noteRows) {
            ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Dates and Points Rows in CSV"}));
            noteRows = c.noteRows;
        }
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File"}));
        EXPECT_EQ(ctx->forms.find<GradeForm>()->CsvNotesMenu->isChecked(), c.noteRows);
        user::keys("Escape");
        exportTo("biology.csv");
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_EQ(fileBytes("biology.csv"), "\xEF\xBB\xBF" + c.text.toUtf8());
        EXPECT_EQ(ui.saveSuggestions.value(ui.saveSuggestions.size() - 1), "Biology Fall grades.csv");
    }
    // The choice is the teacher's from then on: kept with the settings.
    EXPECT_TRUE(ctx->state.CsvNoteRows);
    // Its own class-list import passes over the note rows.
    QString error;
    const auto list = classcsv::ReadList(fileBytes("biology.csv"), &error);
    ASSERT_TRUE(list) << error.toStdString();
    EXPECT_EQ(list->students.size(), 3);
    EXPECT_EQ(list->passedOver, (QStringList{"row 2 (Date)", "row 3 (Points)"}));
}

// The round trip in each locale: the grade sheet exported as the teacher's spreadsheet reads it,
// then read back as a class list into another file.
TEST_F(ExchangeTest, AClassListGoesFromOneFileToAnotherWithTheSameNamesAndIds) {
    const QLocale before;
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        openClass("school.TLR", bio);
        exportTo("biology.csv");
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        user::waitUntilIdle();

        const QString nextFile = "next-" + locale.name() + ".TLR";
        createDataFile(path(nextFile));
        int next = 0;
        {
            engine::Database db = engine::Workspace::Default().OpenDatabase(path(nextFile));
            next = addClass(db, "Biology II", "Spring");
            db.Close();
        }
        openClass(nextFile, next);
        const QString separator = locale.language() == QLocale::German ? "semicolons" : "commas";
        importFrom("biology.csv", "Return", [&](ImportStudentsForm& preview) {
            EXPECT_EQ(preview.StudentTable->rowCount(), 3);
            EXPECT_EQ(preview.SummaryLabel->text(),
                      "3 students for Biology II: 3 new to this file, 0 already in it, 0 already in the class.\n"
                      "Read as a class list, separated by " + separator + ", in UTF-8.");
        });
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_TRUE(ui.allAnswersUsed());
        EXPECT_EQ(roster(next), "Lee/Ann/S1 O'Hara, Jr./Zoë/ Ray/Bob/S2");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Scores"), 0) << "a class list brings names, not scores";
        EXPECT_EQ(ctx->forms.get<GradeForm>().GradeGrid->Rows(), 4) << "the sheet shows them at once";
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Close "}));
        user::waitUntilIdle();
    }
}

TEST_F(ExchangeTest, StudentsTheFileKnowsAreAskedAboutAndCancelLeavesEverything) {
    writeFile("chem.csv", "Name,Student ID\n\"Lee, Ann\",S1\n\"Ray, Bob\",\n\"New, Nina\",S9\n");
    openClass("school.TLR", chem);

    // Cancel at the first question: nothing is written.
    ui.answerMsgBox(Ui::Answer::Cancel);
    importFrom("chem.csv", "Return", [](ImportStudentsForm& preview) {
        EXPECT_EQ(preview.SummaryLabel->text(),
                  "3 students for Chemistry: 1 new to this file, 2 already in it, 0 already in the class. You will be "
                  "asked about each student already in the file.\nRead as a class list, separated by commas, in UTF-8.");
    });
    EXPECT_EQ(ui.messages, QStringList{"Current tallyroll already has a student named Ann Lee. Do you want to add another?"});
    EXPECT_EQ(roster(chem), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);

    // Escape at the preview: nothing either.
    importFrom("chem.csv", "Escape");
    EXPECT_EQ(count("SELECT COUNT(*) FROM StudentClass WHERE ClassID = " + QString::number(chem)), 0);

    // Ann is the one the file has (found by her ID); Bob (found by name) is another Bob Ray.
    ui.messages.clear();
    ui.answerMsgBox(Ui::Answer::No);
    ui.answerMsgBox(Ui::Answer::Yes);
    importFrom("chem.csv", "Return");
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(roster(chem), "Lee/Ann/S1 New/Nina/S9 Ray/Bob/");
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1 AND StudentID = %2").arg(chem).arg(ann)), 1);
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1 AND StudentID = %2").arg(chem).arg(bob)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 5);

    // Again: everyone is in the class already, and nobody is asked about.
    ui.messages.clear();
    importFrom("chem.csv", "Return", [](ImportStudentsForm& preview) {
        EXPECT_EQ(preview.StudentTable->item(0, 5)->text(), "already in the class");
    });
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 5);
}

// A list row whose ID belongs to another student of the file is a conflict: both are shown, the
// row is not ticked, and a ticked one is asked about by both names. No student is put in the class
// whose name the teacher was not shown.
TEST_F(ExchangeTest, AnIdOfAnotherStudentIsAConflictShownWithBothNames) {
    writeFile("chem.csv", "Name,ID\n\"Lee, Ann\",S1\n\"Young, Yolanda\",S2\n\"New, Nina\",S9\n");
    openClass("school.TLR", chem);

    // As it comes: Yolanda (whose S2 is Bob Ray's in this file) is shown beside Bob, unticked.
    ui.answerMsgBox(Ui::Answer::No);  // Ann: the one already in the file
    importFrom("chem.csv", "Return", [](ImportStudentsForm& preview) {
        EXPECT_EQ(preview.StudentTable->item(1, 5)->text(), "ID S2 is Ray, Bob in this file: not the same name");
        EXPECT_EQ(preview.StudentTable->item(1, 0)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(preview.SummaryLabel->text().contains(
            "1 row gives an ID that belongs to a student of another name in this file: shown unticked."))
            << preview.SummaryLabel->text().toStdString();
    });
    EXPECT_EQ(ui.messages, QStringList{"Current tallyroll already has a student named Ann Lee. Do you want to add another?"});
    EXPECT_EQ(roster(chem), "Lee/Ann/S1 New/Nina/S9");
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1 AND StudentID = %2").arg(chem).arg(bob)), 0);

    // Ticked with the keyboard: the question names both, and Yes adds Yolanda as the list has her.
    ui.messages.clear();
    ui.answerMsgBox(Ui::Answer::Yes);
    importFrom("chem.csv", "Down space Return", [](ImportStudentsForm& preview) { preview.StudentTable->setFocus(); });
    EXPECT_EQ(ui.messages,
              QStringList{"Row 3 of the list is Yolanda Young with the ID S2, but in this file the ID S2 belongs to Ray, Bob."
                          "\n\nYes adds Yolanda Young as a new student; No puts Ray, Bob in the class."});
    EXPECT_EQ(roster(chem), "Lee/Ann/S1 New/Nina/S9 Young/Yolanda/S2");
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM StudentClass WHERE ClassID = %1 AND StudentID = %2").arg(chem).arg(bob)), 0);
}

// Any row can be unticked, with the mouse or the keyboard: it is not imported.
TEST_F(ExchangeTest, AnUntickedRowIsNotImported) {
    writeFile("list.csv", "First name,Last name\nNina,New\nOtto,Other\nPia,Third\n");
    openClass("school.TLR", chem);
    importFrom("list.csv", "Return", [](ImportStudentsForm& preview) {
        QTableWidget* table = preview.StudentTable;
        EXPECT_EQ(preview.SummaryLabel->text().section('\n', 0, 0),
                  "3 students for Chemistry: 3 new to this file, 0 already in it, 0 already in the class.");
        const QRect box = table->visualItemRect(table->item(1, 0));
        // A click on the check box of Otto's row, by its place in the cell's style.
        QStyleOptionViewItem option;
        option.rect = box;
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect check = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
        user::click(table->viewport(), check.center());
        EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);
        preview.ImportCommand->setFocus();
    });
    EXPECT_EQ(roster(chem), "New/Nina/ Third/Pia/");
}

TEST_F(ExchangeTest, AListOfOneStudentSaysStudent) {
    writeFile("one.csv", "First name,Last name\nNina,New\n");
    openClass("school.TLR", chem);
    importFrom("one.csv", "Escape", [](ImportStudentsForm& preview) {
        EXPECT_TRUE(preview.SummaryLabel->text().startsWith("1 student for Chemistry:")) << preview.SummaryLabel->text().toStdString();
    });
}

// The grade sheet as a spreadsheet file, read back by another program (openpyxl, Debian's
// python3-openpyxl): the CSV's columns on the first sheet, the assignments' dates and maximum points
// on the second; every cell's value and type, the percent and date formats, the frozen headings.
TEST_F(ExchangeTest, TheGradeSheetIsExportedAsATypedSpreadsheet) {
    // Debian's own Python, which Debian's openpyxl is installed for.
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    ASSERT_FALSE(python.isEmpty()) << "python3 and python3-openpyxl are part of the set-up";
    openClass("school.TLR", bio);
    ui.answerSaveFile(path("biology.xlsx"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to Spreadsheet (.xlsx)..."}));
    user::waitUntilIdle();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();

    QProcess read;
    read.start(python, {"-c",
                        "import sys, openpyxl\n"
                        "for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:\n"
                        "    print(ws.title, ws.freeze_panes, sep='|')\n"
                        "    for row in ws.iter_rows():\n"
                        "        print('|'.join('' if c.value is None else '%s:%s:%s' % (type(c.value).__name__, c.value, c.number_format) for c in row))\n",
                        path("biology.xlsx")});
    ASSERT_TRUE(read.waitForFinished(30000));
    ASSERT_EQ(read.exitCode(), 0) << read.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(read.readAllStandardOutput()).trimmed().split('\n');
    const QStringList expected{
        "Biology|C2",
        "str:Last name:General|str:First name:General|str:ID:General|str:Class:General|str:Term:General|"
        "str:Average (%):General|str:Grade:General|str:Q1:General|str:Q2, part 1:General|str:Late:General",
        "str:Lee:General|str:Ann:General|str:S1:General|str:Biology:General|str:Fall:General|float:0.8167:0.00%|"
        "str:B:General|int:9:General|float:15.5:General|",
        "str:O'Hara, Jr.:General|str:Zoë:General||str:Biology:General|str:Fall:General|||||",
        "str:Ray:General|str:Bob:General|str:S2:General|str:Biology:General|str:Fall:General|float:0.7:0.00%|"
        "str:C:General|int:7:General||",
        "Assignments|A2",
        "str:Assignment:General|str:Date:General|str:Maximum points:General",
        "str:Q1:General|datetime:2026-09-01 00:00:00:yyyy-mm-dd|int:10:General",
        "str:Q2, part 1:General|datetime:2026-09-05 00:00:00:yyyy-mm-dd|int:20:General",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ui.saveSuggestions, QStringList{"Biology Fall grades.xlsx"});
}

// An excused score is written "EX" in both exports, whether it has points or not; the others stay numbers.
TEST_F(ExchangeTest, AnExcusedScoreIsExportedAsEX) {
    rawSql(path("school.TLR"), QString("UPDATE Scores SET \"Drop\" = 1 WHERE StudentID = %1 AND Score = 15.5; "
                                       "INSERT INTO Scores SELECT %2, AssignmentID, NULL, 1, 1 FROM Assignments WHERE "
                                       "Description = 'Q2, part 1'")
                                   .arg(ann)
                                   .arg(bob));
    openClass("school.TLR", bio);
    exportTo("biology.csv");
    const QStringList rows = QString::fromUtf8(fileBytes("biology.csv")).split("\r\n");
    ASSERT_GE(rows.size(), 4);
    EXPECT_TRUE(rows[1].endsWith(",B,9,EX,")) << rows[1].toStdString();
    // Bob's excused score was late, too: the Late column says so.
    EXPECT_TRUE(rows[3].endsWith(",C,7,EX,\"Q2, part 1\"")) << rows[3].toStdString();
    EXPECT_TRUE(rows[2].endsWith(",,,,,")) << "nothing marked, nothing written";

    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    ui.answerSaveFile(path("biology.xlsx"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to Spreadsheet (.xlsx)..."}));
    user::waitUntilIdle();
    QProcess read;
    read.start(python, {"-c",
                        "import sys, openpyxl\n"
                        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                        "print(repr(ws['H2'].value), repr(ws['I2'].value), repr(ws['I4'].value), repr(ws['J4'].value),\n"
                        "      ws['I4'].comment.text if ws['I4'].comment else None, ws['I2'].comment)\n",
                        path("biology.xlsx")});
    ASSERT_TRUE(read.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(read.readAllStandardOutput()).trimmed(), "9 'EX' 'EX' 'Q2, part 1' late None");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// What an office's import stumbles on: two columns of one name, a file name no disk takes, an
// average the two files would round apart. Assignments of one description are told apart by their
// dates (and a number where the dates agree too), the suggested name loses what a file name cannot
// hold, and an average of exactly 76.5 % is 76.50 in the CSV and 0.765 in the .xlsx.
TEST_F(ExchangeTest, BothExportsNameEachColumnOnceAndRoundAlike) {
    {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path("school.TLR"));
        db.Execute(QString("UPDATE Classes SET ClassName = 'Chem/Lab: A?', Term = '' WHERE ClassID = %1").arg(chem));
        const int lab = addAssignment(db, chem, "Lab", 200, QDate(2026, 9, 1));
        addAssignment(db, chem, "Lab", 10, QDate(2026, 9, 8));
        addAssignment(db, chem, "lab", 10, QDate(2026, 9, 8));
        enrol(db, chem, ann, 0.765, "C+");
        addScore(db, ann, lab, 153);
        db.Close();
    }
    openClass("school.TLR", chem);
    exportTo("chem.csv");
    const QStringList rows = QString::fromUtf8(fileBytes("chem.csv")).split("\r\n");
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], "Last name,First name,ID,Class,Term,Average (%),Grade,Lab (2026-09-01),Lab (2026-09-08),"
                       "lab (2026-09-08) (2),Late");
    EXPECT_EQ(rows[1], "Lee,Ann,S1,Chem/Lab: A?,,76.50,C+,153,,,");

    ui.answerSaveFile(path("chem.xlsx"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to Spreadsheet (.xlsx)..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.saveSuggestions, (QStringList{"Chem-Lab- A- grades.csv", "Chem-Lab- A- grades.xlsx"}));
    QProcess read;
    read.start(QStandardPaths::findExecutable("python3", {"/usr/bin"}),
               {"-c",
                "import sys, openpyxl\n"
                "book = openpyxl.load_workbook(sys.argv[1])\n"
                "ws = book.worksheets[0]\n"
                "print(ws.title, repr(ws['F2'].value), ws['H1'].value, ws['I1'].value, ws['J1'].value, sep='|')\n"
                "print('|'.join(c.value for c in book['Assignments']['A'][1:]))\n",
                path("chem.xlsx")});
    ASSERT_TRUE(read.waitForFinished(30000));
    ASSERT_EQ(read.exitCode(), 0) << read.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(read.readAllStandardOutput()).trimmed(),
              "Chem-Lab- A-|0.765|Lab (2026-09-01)|Lab (2026-09-08)|lab (2026-09-08) (2)\n"
              "Lab (2026-09-01)|Lab (2026-09-08)|lab (2026-09-08) (2)");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A spreadsheet that cannot be written leaves whatever was there as it was.
TEST_F(ExchangeTest, ASpreadsheetThatCannotBeWrittenIsSaidSo) {
    openClass("school.TLR", bio);
    ui.answerSaveFile(path("missing folder/biology.xlsx"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to Spreadsheet (.xlsx)..."}));
    user::waitUntilIdle();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("The grade sheet could not be saved to " + path("missing folder/biology.xlsx")))
        << ui.messages[0].toStdString();
}

TEST_F(ExchangeTest, WithoutAClassThereIsNothingToExportOrImportInto) {
    openClass("school.TLR", 0);
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"File", "Export Grade Sheet to CSV..."}));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList(2, "Choose a class first, with Classes > Select Class or Classes > Add Class."));
    EXPECT_TRUE(ui.allAnswersUsed()) << "no file was asked for";
}

TEST_F(ExchangeTest, ABadListIsRefusedWithItsReasonAndChangesNothing) {
    QByteArray many = "First name,Last name\n";
    for (int i = 0; i < 10000; ++i) many += "Amy,Name" + QByteArray::number(i) + "\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"a short row", "First name,Last name\nAnn,Lee\nBob\n", "Row 3 has 1 field, but the first row names 2 columns."},
        {"a quote left open", "First name,Last name\nAnn,\"Lee\nBob,Ray\n",
         "Line 2 opens a quote that is never closed."},
        {"a binary file", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "Line 2 holds a character that is not text: the file is not a CSV file."},
        {"10,000 rows", many, "The file holds more than 2000 students; a class list can bring at most 2000 at a time."},
        {"a name too long for the file", "First name,Last name\nBartholomew-Maximilian,Lee\n",
         "Row 2: the first name \"Bartholomew-Maximilian\" is longer than the 20 characters the file holds."},
    };
    openClass("school.TLR", chem);
    const QByteArray before = QCryptographicHash::hash(fileBytes("school.TLR"), QCryptographicHash::Sha256);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        writeFile("bad.csv", c.bytes);
        ui.answerFile(path("bad.csv"));
        ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
        user::waitUntilIdle();
        EXPECT_EQ(ui.messages, QStringList{"The class list " + path("bad.csv") + " was not imported. " + c.reason});
        EXPECT_EQ(QCryptographicHash::hash(fileBytes("school.TLR"), QCryptographicHash::Sha256), before);
    }
}

// A file far larger than any class list (a database export picked by mistake) is refused by its
// size, before any of it is read.
TEST_F(ExchangeTest, AFileTooLargeToBeAClassListIsRefusedUnread) {
    QByteArray big = "First name,Last name\n";
    const QByteArray row = "Ann,Lee\n";
    while (big.size() <= 5 * 1024 * 1024) big += row;
    writeFile("big.csv", big);
    openClass("school.TLR", chem);
    ui.answerFile(path("big.csv"));
    ASSERT_TRUE(user::chooseMenu(mdi->menuBar(), {"Students", "Import Class List from CSV..."}));
    user::waitUntilIdle();
    EXPECT_EQ(ui.messages, QStringList{"The class list " + path("big.csv") +
                                       " was not imported. At 5.0 MB the file is too large to be a class list (at most 4 MB)."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Students"), 3);
    EXPECT_EQ(roster(chem), "");
}

}  // namespace
