// The built-in reports print their titles, headings and captions in the language the program
// speaks; a copy keeps that for the texts left as they were, and a teacher's own report prints as
// written.

#include "platform/i18n/Languages.h"
#include "reportengine/ReportEngine.h"
#include "support/Fixtures.h"
#include "support/Pages.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

using namespace fixtures;

namespace {

class TranslatedReportTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file = path("t.TLR");
        createDataFile(file);
        engine::Database db = engine::Workspace::Default().OpenDatabase(file);
        const int bio = addClass(db, "Biology", "Fall");
        const int ann = addStudent(db, "Ann", "Smith", "S1");
        enrol(db, bio, ann, 0.9, "A-");
        db.Close();
    }
    // Runs a report with a fixed print date and joins the texts of all its pages in order. If the
    // run fails, the error is reported and an empty Document is read back, so later checks fail on
    // missing texts rather than on an empty optional.
    QStringList texts(const QString& report) {
        QString error;
        const auto doc = report::Run(report, file, {}, &error, QDate(2026, 12, 11));
        EXPECT_TRUE(doc.has_value()) << error.toStdString();
        QStringList all;
        for (const report::Page& p : ReadBack(doc.value_or(report::Document())).pages) all << p.texts();
        return all;
    }
    // Installed reports are found relative to the test executable's own folder, not to the working
    // directory.
    static QString builtIn(const QString& name) {
        return QCoreApplication::applicationDirPath() + "/../share/tallyroll/reports/" + name;
    }
    // This gives German only after Install("de"); before that it returns whatever the installed
    // language's "Report" context holds.
    static QString german(const char* text) { return QCoreApplication::translate("Report", text); }
    QString file;
};

TEST_F(TranslatedReportTest, BuiltInTextsFollowTheLanguageAndTheTeachersOwnStayAsWritten) {
    // English is restored when the test leaves, even through a failed ASSERT, so later tests do
    // not run in German.
    auto english = qScopeGuard([] { languages::Install("en"); });
    QFile original(builtIn("CLSSUM.RPT"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray definition = original.readAll();
    // A copy with one heading changed, and the teacher's own report (the same without the mark).
    QByteArray copy = definition;
    // Only the Student heading changes, and the translated mark stays, so the copy mixes one text
    // as written with the rest translated.
    copy.replace(">Student</text>", ">Pupil</text>");
    QByteArray own = definition;
    // Removing the attribute together with its trailing blank relies on that exact spelling in the
    // built-in file. Without the mark, every text prints as written.
    own.replace("translated=\"true\" ", "");
    for (const auto& [name, bytes] : {std::pair{"copy.RPT", copy}, std::pair{"own.RPT", own}}) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    const QStringList inEnglish = texts(builtIn("CLSSUM.RPT"));
    EXPECT_TRUE(inEnglish.contains("Grades and Averages"));
    EXPECT_TRUE(inEnglish.contains("Student"));

    ASSERT_TRUE(languages::Install("de"));
    // If the catalogue lacked this text, the German checks below would compare English with
    // English and prove nothing.
    ASSERT_NE(german("Grades and Averages"), "Grades and Averages") << "the German catalogue has the report's texts";
    const QStringList inGerman = texts(builtIn("CLSSUM.RPT"));
    EXPECT_TRUE(inGerman.contains(german("Grades and Averages")));
    EXPECT_TRUE(inGerman.contains(german("Student")));
    EXPECT_FALSE(inGerman.contains("Grades and Averages"));
    // The page footer's template is translated before the numbers are put in. The one-student file
    // fits on one page, so this is "1 of 1".
    EXPECT_TRUE(inGerman.contains(QCoreApplication::translate("Report", "Page {page} of {pages}")
                                      .replace("{page}", "1")
                                      .replace("{pages}", "1")));

    const QStringList copied = texts(path("copy.RPT"));
    EXPECT_TRUE(copied.contains("Pupil")) << "a changed text prints as written";
    EXPECT_TRUE(copied.contains(german("Grades and Averages")));

    const QStringList ownTexts = texts(path("own.RPT"));
    EXPECT_TRUE(ownTexts.contains("Grades and Averages"));
    EXPECT_TRUE(ownTexts.contains("Student"));
}

}  // namespace
