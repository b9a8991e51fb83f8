/*
 * Round-trips ProgramState through WINKVT.INI in the test's temporary folder using
 * settings::LoadSettings and settings::SaveSettings. writeIni puts a chosen file in place before a
 * load. A save is then checked either by its exact bytes (fileBytes) or by loading it into a fresh
 * ProgramState. The cases cover an absent file, missing, misspelt-case or non-numeric keys,
 * over-long values, and recent-file paths of any depth.
 */
#include "data/Settings.h"
#include "support/Fixtures.h"

#include <QFile>

class SettingsTest : public TempFolderTest {
protected:
    // The ASSERT inside this void helper only leaves the helper on failure, so a caller keeps
    // going with whatever file was there. The QFile closes, and so flushes, when it goes out of
    // scope, before the caller's load.
    void writeIni(const QByteArray& text) {
        QFile f(path("WINKVT.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A default-constructed state, new for each test, so every test loads into the program's start
    // values.
    ProgramState st;
};

TEST_F(SettingsTest, WithoutAFileTheStartValuesStayAndExitCreatesIt) {
    settings::LoadSettings(st);
    EXPECT_EQ(st.ColumnWidth, 0);
    EXPECT_EQ(st.CurrentClassID, 0);
    settings::SaveSettings(st);
    // An absent file leaves both values at 0, while a [TR] section without CW gives 800 (see the
    // cases below). The save writes every key, including the empty recent-file slots, in this
    // fixed order.
    EXPECT_EQ(fileBytes("WINKVT.INI"), "[TR]\nFile1=\nFile2=\nFile3=\nFile4=\nCW=0\nCID=0\n");
}

// The CSV export's date and points rows: off until chosen, then kept either way.
TEST_F(SettingsTest, TheCsvNoteRowsAreKeptOnceChosen) {
    st.CsvNoteRows = true;
    settings::SaveSettings(st);
    ProgramState next;
    settings::LoadSettings(next);
    EXPECT_TRUE(next.CsvNoteRows);
    next.CsvNoteRows = false;
    settings::SaveSettings(next);
    // False is written out as CsvNotes=0, not left out, so the choice to turn the rows off
    // survives the next load.
    EXPECT_TRUE(fileBytes("WINKVT.INI").contains("CsvNotes=0\n"));
    ProgramState last;
    settings::LoadSettings(last);
    EXPECT_FALSE(last.CsvNoteRows);
}

TEST_F(SettingsTest, ValuesAreReadWithDefaultsAndLimits) {
    struct Case {
        QByteArray ini;
        int columnWidth;
        int classId;
    };
    // The first and last cases give 800 because a readable file lacks CW or its [TR] section, and
    // 800 is the default. The second keeps 0 because unreadable numbers leave the start value. In
    // the fourth, CID's thirteen digits are cut to their first nine, 123456789, and CW stays 0.
    const Case cases[] = {
        {"[TR]\nCID=12\n", 800, 12},                  // CW missing: its default
        {"[TR]\nCW=abc\nCID=\n", 0, 0},               // not numbers: unchanged
        {"[tr]\ncw=1200\ncid=7\n", 1200, 7},          // names in any case
        {"[TR]\nCW=99999\nCID=1234567890123\n", 0, 123456789},  // cut to 9 characters; too wide for CW
        {"[Other]\nCW=5\n", 800, 0},
    };
    for (const Case& c : cases) {
        writeIni(c.ini);
        // A fresh state for each case, so a value one case loads cannot stand in for another's
        // default.
        ProgramState fresh;
        settings::LoadSettings(fresh);
        EXPECT_EQ(fresh.ColumnWidth, c.columnWidth) << c.ini.toStdString();
        EXPECT_EQ(fresh.CurrentClassID, c.classId) << c.ini.toStdString();
    }
}

// A recent file is read whole, however deep its folder (a path has at most 4096 bytes here).
TEST_F(SettingsTest, RecentFilesRoundTripWhole) {
    // 14 + 30 + 1 + 200 + 4 = 249 characters, deep but within kMostPathLength, so it must come
    // back unchanged. File3 is 5001 characters and is cut.
    const QString longName = "/home/teacher/" + QString(30, 'd') + "/" + QString(200, 'f') + ".TLR";
    writeIni(("[TR]\nFile1=/home/t/marks.TLR\nFile2=" + longName + "\nFile3=/" + QString(5000, 'x') + "\n").toUtf8());
    settings::LoadSettings(st);
    EXPECT_EQ(st.RecentFiles[0], "/home/t/marks.TLR");
    EXPECT_EQ(st.RecentFiles[1], longName);
    EXPECT_EQ(st.RecentFiles[2].size(), settings::kMostPathLength);
    // A non-default class ID checks that saving long recent paths leaves the keys after them
    // intact.
    st.CurrentClassID = 44;
    settings::SaveSettings(st);
    ProgramState again;
    settings::LoadSettings(again);
    EXPECT_EQ(again.RecentFiles[0], "/home/t/marks.TLR");
    EXPECT_EQ(again.RecentFiles[1], longName);
    EXPECT_EQ(again.CurrentClassID, 44);
}
