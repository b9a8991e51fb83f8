/*
 * Tests for the help file the program installs and loads. They check that the English file has a
 * topic with a body and keywords for each context number the shell asks for, and that parsing
 * refuses text without topics and names the line at fault. The viewer must show a topic by number
 * and keep only keywords containing the typed text. A translation replaces just the topics the
 * English file has. Each test loads or parses a HelpFile before reading topics by context number.
 */
#include "platform/help/HelpFile.h"
#include "platform/help/HelpViewer.h"
#include "platform/i18n/Languages.h"
#include "shell/HelpTopics.h"

#include <QRegularExpression>

#include <QListWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>

// The installed help file has a real topic for every context number the program asks for.
TEST(HelpFile, InstalledFileHasEveryTopicTheProgramUses) {
    // An empty path means the file was not found beside the program, so the test stops before
    // loading.
    const QString path = HelpFile::locate("TLYROLL.HLP");
    ASSERT_FALSE(path.isEmpty()) << "help file not installed beside the program";
    HelpFile help;
    QString error;
    ASSERT_TRUE(help.load(path, &error)) << error.toStdString();
    using namespace help;
    for (int context : {NewAssignment, AddClass, Roster, Password, TechSupport, GettingStarted, CustomReportFormat,
                        CustomReport, Reports, StudentWindow, Deleting, ImportExport, Backups, PasswordProtection,
                        NotStored, Statistics}) {
        const HelpFile::Topic* t = help.topic(context);
        ASSERT_NE(t, nullptr) << context;
        // More than 200 characters, so a topic must hold more than a heading.
        EXPECT_GT(t->body.size(), 200) << context << " is too thin to help anyone";
        EXPECT_FALSE(t->keywords.isEmpty()) << context;
    }
    EXPECT_TRUE(help.index().contains("password"));
}

TEST(HelpFile, RejectsFilesWithoutTopics) {
    HelpFile help;
    QString error;
    // Text with no topic line at all is refused and the error is filled in.
    EXPECT_FALSE(help.parse("just text\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(help.parse("@topic x Title\n", &error));
    EXPECT_TRUE(error.contains("Line 1"));
}

TEST(HelpViewer, ShowsTopicsAndFiltersTheIndex) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.open(HelpFile::locate("Tlyroll.hlp")));
    ASSERT_TRUE(viewer.showTopic(26));
    EXPECT_TRUE(viewer.browser()->toPlainText().contains("Getting Started"));
    // A context number the file lacks makes showTopic return false rather than showing anything.
    EXPECT_FALSE(viewer.showTopic(9999));
    viewer.showIndex("passw");
    ASSERT_GT(viewer.keywordList()->count(), 0);
    for (int i = 0; i < viewer.keywordList()->count(); ++i)
        EXPECT_TRUE(viewer.keywordList()->item(i)->text().contains("passw"));
}

// A translation takes the place of the topics it has; the others stay in English, and a topic the
// English file lacks is not added.
TEST(HelpFile, ATranslationReplacesTheTopicsItHas) {
    HelpFile help, german;
    ASSERT_TRUE(help.parse("@topic 1 Getting Started\n<p>Start here.</p>\n@topic 2 Reports\n<p>Print them.</p>\n"));
    ASSERT_TRUE(german.parse("@topic 2 Berichte\n@keywords Bericht\n<p>Drucken.</p>\n@topic 3 Nur hier\n<p>x</p>\n"));
    // Topic 2 takes the German title and keywords; topic 3 exists only in German and is not added,
    // so the count stays at 2.
    help.translateWith(german);
    ASSERT_EQ(help.topics().size(), 2);
    EXPECT_EQ(help.topic(1)->title, "Getting Started");
    EXPECT_EQ(help.topic(2)->title, "Berichte");
    EXPECT_EQ(help.topic(2)->keywords, QStringList{"Bericht"});
    EXPECT_EQ(help.topic(3), nullptr);
}

// Each installed translation of the help: every topic it has is one of the English file's, every
// link leads to a topic of it, and the help window shows it for the program's topics.
TEST(HelpFile, EachTranslationHasTheEnglishTopicsAndLinksThatLead) {
    HelpFile english;
    ASSERT_TRUE(english.load(HelpFile::locate("Tlyroll.hlp")));
    // Captures the context number of each topic link in a body, for checking that it leads
    // somewhere.
    static const QRegularExpression link(R"(href="topic:(\d+)\")");
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        const QString path = HelpFile::locate(languages::HelpFileName("Tlyroll.hlp", code));
        ASSERT_FALSE(path.isEmpty()) << "no help in this language beside the program";
        HelpFile translation;
        QString error;
        ASSERT_TRUE(translation.load(path, &error)) << error.toStdString();
        int translated = 0;
        for (const HelpFile::Topic& t : translation.topics()) {
            const HelpFile::Topic* original = english.topic(t.context);
            EXPECT_NE(original, nullptr) << "topic " << t.context << " is not in the English help";
            EXPECT_FALSE(t.keywords.isEmpty()) << "topic " << t.context;
            for (const auto& m : link.globalMatch(t.body)) {
                EXPECT_NE(english.topic(m.captured(1).toInt()), nullptr) << "topic " << t.context << " links to " << m.captured(1).toStdString();
            }
            // Only a body that differs from the English one counts; a topic copied unchanged does
            // not.
            if (original && original->body != t.body) ++translated;
        }
        // Integer division rounds down: with 45 English topics, 45 * 9 / 10 = 40 must be
        // translated.
        EXPECT_GE(translated, english.topics().size() * 9 / 10) << "most topics are translated";
        HelpViewer viewer;
        // Opened with both files, the viewer must show the translated topic, so its text starts
        // with the translation's title.
        ASSERT_TRUE(viewer.open(HelpFile::locate("Tlyroll.hlp"), path));
        ASSERT_TRUE(viewer.showTopic(help::GettingStarted));
        EXPECT_TRUE(viewer.browser()->toPlainText().startsWith(translation.topic(help::GettingStarted)->title));
    }
}
