// Report definitions, data and selection formulas from someone else, made to break the report
// engine: every one is refused with the program's own words, or laid out in time that grows with
// what a page can show, never with what the file holds.

#include "reportengine/Painter.h"
#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

using namespace fixtures;

namespace {

// One class of three students, each with a score.
class HostileInputTest : public TempFolderTest {
protected:
    // Every student scores 5 on the 10-point quiz, so a formula selecting Score = 5 keeps all
    // three.
    void SetUp() override {
        TempFolderTest::SetUp();
        file = path("r.TLR");
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        const int bio = addClass(db, "Biology", "Fall");
        const int quiz = addAssignment(db, bio, "Quiz", 10, QDate(2026, 9, 1));
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            const int s = addStudent(db, name, "Smith");
            enrol(db, bio, s, 0.5, "C");
            addScore(db, s, quiz, 5);
        }
        db.Close();
    }

    // Each call overwrites custom.RPT with the given definition and runs it, with no report date
    // given.
    std::optional<report::Document> runXml(const QByteArray& xml, QString* error, const QString& formula = {}) {
        writeFile("custom.RPT", xml);
        return report::Run(path("custom.RPT"), file, formula, error);
    }

    // Only the formula varies: the definition is fixed, with one name per row, sorted by name.
    std::optional<report::Document> runFormula(const QString& formula, QString* error) {
        return runXml("<report source=\"ScoreSummary\"><sort field=\"Name\"/><detail height=\"14\"><text>{Name}</text></detail></report>",
                      error, formula);
    }

    QString file;
};

// Each case puts one element alone on the third line of a definition. The message must give that
// line and the offending attribute, and for some cases the allowed range as well.
TEST_F(HostileInputTest, NumbersNoPageCouldHaveAreRefusedWhereTheyStand) {
    struct Case {
        QByteArray element;
        QString words;
    };
    const QList<Case> cases{
        {"<crosstab rows=\"Name\" columns=\"Description\" value=\"Score\" columnwidth=\"0\"/>", "columnwidth=\"0\" must be a number from 1 to 5000"},
        {"<crosstab rows=\"Name\" columns=\"Description\" value=\"Score\" columnwidth=\"-40\"/>", "columnwidth=\"-40\""},
        {"<crosstab rows=\"Name\" columns=\"Description\" value=\"Score\" rowheight=\"0\"/>", "rowheight=\"0\""},
        {"<text width=\"3000000000\">{Name}</text>", "width=\"3000000000\" must be a number from 0 to 5000"},
        {"<text size=\"1e300\">{Name}</text>", "size=\"1e300\" must be a number from 1 to 200"},
        {"<text x=\"inf\">{Name}</text>", "x=\"inf\""},
        {"<text y=\"nan\">{Name}</text>", "y=\"nan\""},
        {"<line x2=\"-1e12\"/>", "x2=\"-1e12\" must be a number from -5000 to 5000"},
        {"<box height=\"-1\"/>", "height=\"-1\""},
        {"<line linewidth=\"1e9\"/>", "linewidth=\"1e9\" must be a number from 0 to 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element.toStdString());
        QString error;
        EXPECT_FALSE(runXml("<report source=\"ScoreSummary\">\n<detail height=\"14\">\n" + c.element + "\n</detail>\n</report>", &error));
        EXPECT_TRUE(error.contains("line 3")) << error.toStdString();
        EXPECT_TRUE(error.contains(c.words)) << error.toStdString();
    }
    QString error;
    // The detail band's own height is checked too. This definition is on one line, so only the
    // attribute is looked for.
    EXPECT_FALSE(runXml("<report source=\"ScoreSummary\"><detail height=\"1e9\"/></report>", &error));
    EXPECT_TRUE(error.contains("height=\"1e9\"")) << error.toStdString();
}

TEST_F(HostileInputTest, DefinitionsOfAbsurdSizeAreRefused) {
    QString error;
    // Ten thousand and one characters in a single text.
    const QByteArray longText(10001, 'x');
    EXPECT_FALSE(runXml("<report source=\"ScoreSummary\">\n<detail height=\"14\">\n<text>" + longText + "</text>\n</detail>\n</report>",
                        &error));
    EXPECT_TRUE(error.contains("a text of 10001 characters is longer than any page can show")) << error.toStdString();

    QByteArray huge = "<report source=\"ScoreSummary\"><detail height=\"14\">";
    while (huge.size() <= 1024 * 1024) huge += "<line x=\"1\" y=\"1\" x2=\"2\" y2=\"2\"/>";
    huge += "</detail></report>";
    EXPECT_FALSE(runXml(huge, &error));
    EXPECT_TRUE(error.contains("more than any report definition needs")) << error.toStdString();
}

// A box keeps only what it could ever show, however long the text given it: from the definition,
// or from a field another tool filled beyond its size.
TEST_F(HostileInputTest, ALongTextCostsNoMoreThanItsBoxCanShow) {
    // Turning off check constraints lets the update store one million 'n' characters in every
    // student's notes, as a tool that ignores the field's size could.
    rawSql(file, "PRAGMA ignore_check_constraints = ON; UPDATE Students SET Notes = printf('%.*c', 1000000, 'n')");
    const QByteArray definitionText(9000, 'd');
    QString error;
    // Each row has three boxes: the 9,000-character text from the definition, the notes on one
    // line, and the notes wrapped over a taller box.
    const auto doc = runXml("<report source=\"ScoreSummary\"><sort field=\"Name\"/><detail height=\"60\">"
                            "<text width=\"100\" height=\"12\">" + definitionText + "</text>"
                            "<text y=\"12\" width=\"100\" height=\"12\">{Notes}</text>"
                            "<text y=\"24\" width=\"200\" height=\"30\" wrap=\"true\">{Notes}</text>"
                            "</detail></report>",
                            &error);
    ASSERT_TRUE(doc) << error.toStdString();
    // Three short rows fit on one page, even though each notes field holds a million characters.
    ASSERT_EQ(doc->pageCount(), 1);
    const report::Page page = doc->page(0);
    int texts = 0;
    for (const report::Item& item : page.items) {
        if (item.kind != report::Item::Text) continue;
        ++texts;
        const bool wrapped = item.align & Qt::TextWordWrap;
        // An unwrapped box 100 wide keeps at most 100 characters, and the wrapped one at most
        // 2000.
        EXPECT_LE(item.text.size(), wrapped ? 2000 : 100) << "a box " << item.rect.width() << " wide";
        EXPECT_FALSE(item.text.isEmpty());
    }
    // Three boxes for each of the three students.
    EXPECT_EQ(texts, 9);
    // And the painter draws the page, the long texts cut short with an ellipsis.
    QImage image(int(doc->pageSize.width()), int(doc->pageSize.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report::PaintPage(painter, page);
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_GT(inked, 1000) << "the texts are drawn";
}

// Formulas as deep or as long as anyone could write: each one either selects its rows or is
// refused with the program's own message and where; SQLite's own complaints never reach the teacher.
TEST_F(HostileInputTest, EveryFormulaIsReadOrRefusedInTheProgramsWords) {
    // Joins n copies of a piece with the separator.
    auto repeat = [](const QString& piece, int n, const QString& separator) {
        QStringList parts;
        for (int i = 0; i < n; ++i) parts << piece;
        return parts.join(separator);
    };
    const QString match = "{ScoreSummary.Score} = 5";
    struct Case {
        const char* what;
        QString formula;
        bool read;  // rows selected; otherwise refused with the words below
        QString words;
    };
    // Thirty parentheses are read, and a hundred are refused at character 31, the first one past
    // that depth. A long flat chain of 'or' or 'and' is read however long, even inside 25
    // parentheses. 'Or' nested on the right is refused at 29 levels and read at 15.
    const QList<Case> cases{
        {"a thousand 'or' terms, every student of a school", repeat(match, 1000, " or "), true, {}},
        {"ten thousand 'and' terms", repeat(match, 10000, " and "), true, {}},
        {"thirty parentheses", QString(30, '(') + match + QString(30, ')'), true, {}},
        {"a hundred parentheses", QString(100, '(') + match + QString(100, ')'), false,
         "The formula nests parentheses and 'not' more than 30 deep (at character 31)"},
        {"ninety 'not's", repeat("not", 90, " ") + " " + match, false,
         "The formula nests parentheses and 'not' more than 30 deep"},
        {"'or' nested in parentheses on the right, thirty deep",
         repeat(match + " or (", 29, "") + match + QString(29, ')'), false,
         "The formula nests 'and', 'or', 'not' and parentheses too deeply to be read (at character "},
        {"'or' nested in parentheses on the right, fifteen deep", repeat(match + " or (", 15, "") + match + QString(15, ')'),
         true, {}},
        {"'and not' nested on the right, fourteen deep",
         repeat(match + " and not (", 14, "") + match + QString(14, ')'), true, {}},
        {"long chains inside deep parentheses",
         QString(25, '(') + repeat(match, 2000, " or ") + QString(25, ')'), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const auto doc = runFormula(c.formula, &error);
        EXPECT_EQ(doc.has_value(), c.read) << error.toStdString();
        if (c.read) {
            // All three students match. value(0) gives an empty page instead of failing if none
            // was laid out.
            EXPECT_EQ(ReadBack(*doc).pages.value(0).texts().filter("Smith").size(), 3);
        } else {
            EXPECT_TRUE(error.contains(c.words)) << error.toStdString();
            // These are pieces of SQLite's own messages, which must never show through.
            for (const char* raw : {"parser stack", "Expression tree", "too large"})
                EXPECT_FALSE(error.contains(raw)) << error.toStdString();
        }
    }
}

}  // namespace
