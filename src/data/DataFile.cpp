#include "DataFile.h"

#include "Categories.h"
#include "Comments.h"
#include "GradingScale.h"
#include "StudentEmail.h"
#include "Crypt.h"
#include "History.h"
#include "Schema.h"
#include "StoredAverages.h"
#include "Settings.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace datafile {
namespace {

using engine::DbError;

// Brings an older file up to the current format, after `beforeChange` (a copy of it as it was).
// Runs in one transaction: a failure leaves the file exactly as it was.
void Upgrade(engine::Database& db, const std::function<void()>& beforeChange) {
    const bool hasVersion = db.TableExists("Version");
    float version = 1.0f;
    if (hasVersion) {
        engine::Recordset v = db.OpenTable("Version");
        try {
            v.MoveFirst();
            version = float(v.field("VersionNumber").toDouble());
        } catch (const DbError& e) {
            if (e.number() != engine::ErrNoCurrentRecord) throw;
        }
        v.Close();
        if (version >= schema::kCurrentVersion) return;
    }

    beforeChange();
    engine::Transaction step(db);
    if (!hasVersion) schema::CreateVersionTable(db);
    engine::Recordset v = db.OpenTable("Version");
    auto setVersion = [&](float number) {
        try {
            v.MoveFirst();
            v.Edit();
        } catch (const DbError& e) {
            if (e.number() != engine::ErrNoCurrentRecord) throw;
            v.AddNew();
        }
        v.setField("VersionNumber", double(number));
        v.Update();
    };
    if (!hasVersion) setVersion(1.0f);
    if (version < 2.0f) {
        setVersion(2.0f);
        if (!db.FieldNames("Classes").contains("UseWeight", Qt::CaseInsensitive))
            db.Execute("ALTER TABLE \"Classes\" ADD COLUMN \"UseWeight\" SMALLINT "
                       "CONSTRAINT \"UseWeight_type\" CHECK (typeof(\"UseWeight\") IN ('integer', 'null')) "
                       "CONSTRAINT \"UseWeight_range\" CHECK (\"UseWeight\" BETWEEN -32768 AND 32767)");
        for (const QString& name : {QString("ScoreSummary"), QString("ClassSummary")}) {
            if (db.QueryDefNames().contains(name, Qt::CaseInsensitive)) db.DeleteQueryDef(name);
            db.CreateQueryDef(name, schema::QueryText(name));
        }
    }
    if (version < schema::kCurrentVersion) {
        setVersion(schema::kCurrentVersion);
        if (db.QueryDefNames().contains("ScoreSummary", Qt::CaseInsensitive)) db.DeleteQueryDef("ScoreSummary");
        db.CreateQueryDef("ScoreSummary", schema::QueryText("ScoreSummary"));
    }
    v.Close();
    step.Commit();
}

void closeRecordsets(ProgramState& st) {
    for (engine::Recordset* rs : {&st.ClassesRS, &st.AssignmentsRS, &st.StudentsRS, &st.StudentClassRS, &st.ScoresRS,
                                  &st.SecurityRS, &st.RosterRS, &st.ClassAssignmentsRS})
        rs->Close();
}

}  // namespace

FileFilter::operator QString() const {
    //: The description of the data files in the dialogs that open and save them
    return QCoreApplication::translate("DataFile", "Tallyroll Files") + "|*.TLR";
}

bool CheckName(ProgramState& st, Ui& ui, const QString& name) {
    const int slash = int(name.lastIndexOf('/'));
    const int dot = int(name.lastIndexOf('.'));
    if (dot <= slash || name.mid(dot + 1).compare("TLR", Qt::CaseInsensitive) != 0) {
        ui.MsgBox(QCoreApplication::translate("DataFile", "File must have .TLR as extension"));
        return false;
    }
    st.LockFileName = engine::Workspace::LockFilePath(name);
    return true;
}

QString WhyNotOpenable(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) return QCoreApplication::translate("DataFile", "The file %1 does not exist.").arg(path);
    if (file.isDir()) return QCoreApplication::translate("DataFile", "%1 is a folder, not a file.").arg(path);
    if (!file.isReadable()) return QCoreApplication::translate("DataFile", "The file %1 cannot be read.").arg(path);
    return {};
}

void CreateDB(ProgramState& st) {
    st.MainWorkspace = &engine::Workspace::Default();
    engine::Database db = st.MainWorkspace->CreateDatabase(st.FileName, schema::kLocale);
    try {
        schema::CreateSchema(db);
    } catch (const DbError&) {
        // A file that could not be given its shape is no data file: take it away again.
        db.Close();
        QFile::remove(st.FileName);
        throw;
    }
    db.Close();
}

namespace {
// A first look without writing anything, so that a file that is no data file stays untouched;
// DbError when it is not one.
void lookAt(const QString& path, const engine::cipher::Key& key = {}) {
    engine::Database probe = engine::Workspace::Default().OpenDatabase(path, engine::Workspace::Mode::ReadOnly, key);
    const QString problem = schema::ShapeProblem(probe);
    // Tallyroll makes no triggers. One in a file from elsewhere would run unseen at the teacher's
    // keystrokes and could change anything in the grade book.
    const QList<QVariantList> triggers =
        problem.isEmpty() ? probe.Select("SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger' ORDER BY name")
                          : QList<QVariantList>{};
    probe.Close();
    if (!problem.isEmpty())
        throw DbError(engine::ErrUnrecognizedFormat,
                      QCoreApplication::translate("DataFile", "'%1' is not a Tallyroll data file: %2.").arg(path, problem));
    if (!triggers.isEmpty())
        //: A trigger is a database rule that runs by itself when the file's tables are changed
        throw DbError(engine::ErrUnrecognizedFormat,
                      QCoreApplication::translate("DataFile", "'%1' carries a trigger that Tallyroll did not make ('%2' on "
                                                              "table '%3'), which could change the grade book unseen. The "
                                                              "file was not opened.")
                          .arg(path, triggers[0][0].toString(), triggers[0][1].toString()));
}
}  // namespace

QString WhyNotADataFile(const QString& path) {
    if (const QString problem = WhyNotOpenable(path); !problem.isEmpty()) return "OpenTR " + problem;
    if (IsLocked(path)) return {};
    try {
        lookAt(path);
    } catch (const DbError& e) {
        return "OpenDB " + e.description();
    }
    return {};
}

namespace {
// The key of an encrypted file is kept only while the file is open.
void forgetKey(const engine::Database& db) {
    if (db.isOpen()) engine::cipher::Forget(db.CipherKey().salt);
}

// After an open that did not happen: the file open before stays open, or none is.
void keepPreviousFile(ProgramState& st) {
    if (st.CurrentDB.isOpen()) {
        st.FileName = st.CurrentDB.Name();
        st.LockFileName = engine::Workspace::LockFilePath(st.FileName);
    } else {
        ForgetDataFile(st);
    }
}
}  // namespace

namespace {
// From now on every commit stores the averages it changes. A program that stopped without closing
// the file may have left averages behind their scores: they are put right, and the teacher told.
void attachAverages(ProgramState& st, Ui& ui, engine::Database& db, const QString& path, bool leftOpen) {
    try {
        st.Averages.Attach(db);
    } catch (const DbError& e) {
        ui.MsgBox(QCoreApplication::translate("DataFile", "The averages of %1 cannot be kept up to date as scores are typed (%2).")
                      .arg(QFileInfo(path).fileName(), e.description()));
        return;
    }
    if (!leftOpen) return;
    averages::Mended mended;
    try {
        mended = averages::Mend(db);
    } catch (const DbError& e) {
        //: "Use Weights" is the name of the class's setting that averages its assignments by their weights
        ui.MsgBox(QCoreApplication::translate("DataFile", "%1 was not closed properly the last time it was open, and its "
                                                          "averages could not be checked (%2). Recalculate them once the file "
                                                          "can be written: change a score, or switch \"Use Weights\" off and "
                                                          "on again.")
                      .arg(QFileInfo(path).fileName(), e.description()));
        return;
    }
    if (mended.averages == 0) return;
    QString classes = mended.classes.join(", ");
    if (mended.classes.size() > 1)
        //: A list of classes: %1 are all but the last, joined by commas; %2 is the last
        classes = QCoreApplication::translate("DataFile", "%1 and %2")
                      .arg(mended.classes.mid(0, mended.classes.size() - 1).join(", "), mended.classes.last());
    //: %1 is the data file's name, %2 the classes the averages are in
    ui.MsgBox(QCoreApplication::translate("DataFile", "%1 was not closed properly the last time it was open. %n students' "
                                                      "stored averages did not agree with the scores; they have been "
                                                      "corrected, in %2.", nullptr, mended.averages)
                  .arg(QFileInfo(path).fileName(), classes));
}
}  // namespace

bool IsLocked(const QString& path) {
    using namespace engine::cipher;
    return LooksEncrypted(path) && Known(SaltOf(path)).isNull();
}

bool Unlock(const QString& path, const QString& password) {
    const engine::cipher::Key key = engine::cipher::Derive(password, engine::cipher::SaltOf(path));
    try {
        engine::Workspace::Default().OpenDatabase(path, engine::Workspace::Mode::ReadOnly, key).Close();
    } catch (const DbError& e) {
        if (e.number() == engine::ErrNotValidPassword) return false;
        throw;
    }
    engine::cipher::Remember(key);
    return true;
}

QString WrongPassword(const QString& typed) {
    const int limit = schema::TextSize("Security", "Password");
    if (typed.size() <= limit) return QCoreApplication::translate("DataFile", "Password is incorrect.");
    return QCoreApplication::translate("DataFile", "Password is incorrect. A password has at most %1 characters, and %2 were "
                                                   "typed.")
        .arg(limit)
        .arg(typed.size());
}

OpenResult OpenDB(ProgramState& st, Ui& ui) {
    st.MainWorkspace = &engine::Workspace::Default();
    const QString path = st.FileName;
    engine::Database db;
    // Asked before anything opens the file: a first look takes back an unfinished change.
    const bool leftOpen = engine::Workspace::WasLeftOpen(path);
    try {
        // An encrypted file is read with the key of the password typed, derived once in a run.
        engine::cipher::Key key;
        if (engine::cipher::LooksEncrypted(path)) key = engine::cipher::Derive(st.FilePassword, engine::cipher::SaltOf(path));
        try {
            lookAt(path, key);
        } catch (const DbError& e) {
            if (e.number() != engine::ErrNotValidPassword) throw;
            ui.MsgBox(WrongPassword(st.FilePassword));
            ForgetDataFile(st);
            return OpenResult::WrongPassword;
        }
        engine::cipher::Remember(key);
        // Two programs typing into one file would overwrite each other's scores unseen.
        const QString holder = engine::Workspace::OtherHolder(path);
        if (!holder.isEmpty() &&
            //: %2 names the program that has the file open ("tallyroll (process 4242 on school-pc)")
            ui.MsgBox(QCoreApplication::translate("DataFile", "%1 is already open in another Tallyroll window: %2.\n\nScores "
                                                              "typed in both windows overwrite each other. Open it anyway?")
                          .arg(QFileInfo(path).fileName(), holder),
                      Ui::Buttons::YesNo) != Ui::Answer::Yes) {
            keepPreviousFile(st);
            return OpenResult::Failed;
        }
        db = st.MainWorkspace->OpenDatabase(path, engine::Workspace::Mode::ReadWrite, key);
        Upgrade(db, [&] {
            //: Noted beside a backup: it was made "before bringing the file up to date"
            st.Backups.Copy(db, path, backups::Reason::BeforeChange,
                            QCoreApplication::translate("DataFile", "bringing the file up to date"));
        });

        engine::Recordset security = db.OpenTable("Security");
        try {
            security.MoveFirst();
        } catch (const DbError& e) {
            if (e.number() != engine::ErrNoCurrentRecord) throw;
            security.AddNew();
            security.setField("Password", secret::Crypt(st.FilePassword));
            security.Update();
            security.setBookmark(security.LastModified());
        }
        if (secret::Crypt(security.field("Password").toString()) != st.FilePassword) {
            ui.MsgBox(WrongPassword(st.FilePassword));
            db.Close();
            ForgetDataFile(st);
            return OpenResult::WrongPassword;
        }

        // Once the teacher is in: a file without a history gets one; one that cannot have it still opens.
        if (history::TableProblem(db).isEmpty()) {
            try {
                history::AddTable(db);
            } catch (const DbError&) {
            }
        }
        // And the tables of categories, grading scales and comments, without which classes are
        // averaged and shown as always.
        try {
            categories::AddTables(db);
            grading::AddTables(db);
            comments::AddTable(db);
            email::AddTable(db);
        } catch (const DbError&) {
        }
        // Averages a later version computed by rules this one does not know are not computed again.
        if (categories::RulesVersion(db) > categories::kRulesVersion) {
            ui.MsgBox(QCoreApplication::translate("DataFile", "%1 was last written by a newer version of Tallyroll, whose "
                                                              "averages follow rules this version does not know. It is not "
                                                              "opened, so that no average changes: open it with that version.")
                          .arg(QFileInfo(path).fileName()));
            db.Close();
            keepPreviousFile(st);
            return OpenResult::Failed;
        }

        engine::Recordset classes = db.OpenTable("Classes");
        engine::Recordset assignments = db.OpenTable("Assignments");
        engine::Recordset students = db.OpenTable("Students");
        engine::Recordset studentClass = db.OpenTable("StudentClass");
        engine::Recordset scores = db.OpenTable("Scores");

        // Only now does the new file take the place of the old one.
        st.Backups.Finish();
        closeRecordsets(st);
        if (st.CurrentDB.isOpen() && st.CurrentDB.CipherKey().salt != key.salt) forgetKey(st.CurrentDB);
        st.CurrentDB.Close();
        st.CurrentDB = db;
        st.SecurityRS = security;
        st.ClassesRS = classes;
        st.AssignmentsRS = assignments;
        st.StudentsRS = students;
        st.StudentClassRS = studentClass;
        st.ScoresRS = scores;
        st.LockFileName = engine::Workspace::LockFilePath(path);
        st.History.Attach(db);
        attachAverages(st, ui, db, path, leftOpen);
        st.Backups.Copy(db, path, backups::Reason::Opened);
        if (const QString problem = st.History.Problem(); !problem.isEmpty())
            //: "File > Clear History..." is the menu command, as the File menu names it
            ui.MsgBox(QCoreApplication::translate("DataFile", "The history of changes in %1 cannot be kept (%2). The grade book "
                                                              "works as before, and Undo works until the file is closed, but no "
                                                              "change is recorded in the file. File > Clear History... makes a "
                                                              "new, empty history.")
                          .arg(QFileInfo(path).fileName(), problem));
        return OpenResult::Opened;
    } catch (const DbError& e) {
        db.Close();
        ui.MsgBox("OpenDB " + e.description());
        keepPreviousFile(st);
        return OpenResult::Failed;
    }
}

std::optional<QString> StoredPassword(const QString& path) {
    engine::Database db = engine::Workspace::Default().OpenDatabase(path, engine::Workspace::Mode::ReadOnly);
    const QList<QVariantList> rows = db.Select("SELECT Password FROM Security LIMIT 1");
    db.Close();
    if (rows.isEmpty()) return std::nullopt;
    return secret::Crypt(rows[0].value(0).toString());
}

void ForgetDataFile(ProgramState& st) {
    st.Backups.Finish();
    st.History.Detach();
    st.Averages.Detach();
    closeRecordsets(st);
    forgetKey(st.CurrentDB);
    st.CurrentDB.Close();
    st.CurrentDB = engine::Database();
    st.FileName.clear();
    st.LockFileName.clear();
}

void CloseDataFile(ProgramState& st) {
    if (st.CurrentDB.isOpen()) st.Backups.Copy(st.CurrentDB, st.CurrentDB.Name(), backups::Reason::Closing);
    st.History.Detach();
    st.Averages.Detach();
    closeRecordsets(st);
    forgetKey(st.CurrentDB);
    st.CurrentDB.Close();  // and with it the lock file, if this program holds it
}

bool SameFile(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

void ShutDown(ProgramState& st) {
    CloseDataFile(st);
    settings::SaveSettings(st);
    QCoreApplication::quit();
}

}  // namespace datafile
