#include "StoredAverages.h"

#include "Averages.h"
#include "Categories.h"
#include "platform/runtime/Runtime.h"

#include <QHash>
#include <QPair>
#include <QSet>

namespace averages {
namespace {

// The students whose averages the open transaction's changes touch, by class. A table of the
// connection's own, so that a change taken back takes its entries with it. A student may be
// noted twice: a key would refuse the second note, since the statement that fired the trigger
// decides what a refusal does (an upsert's insert would fail).
const char* const kDueTable = "CREATE TEMP TABLE IF NOT EXISTS AveragesDue (StudentID INTEGER, ClassID INTEGER)";

const char* const kDue = "INSERT INTO AveragesDue (StudentID, ClassID) ";

struct Trigger {
    const char* name;
    QString sql;  // after "CREATE TEMP TRIGGER IF NOT EXISTS <name> "
};

// The class's enrolled students, for a change of how the class adds up.
QString classOf(const QString& classId) {
    return QString(kDue) + QString("SELECT StudentID, ClassID FROM main.StudentClass WHERE ClassID = %1; ").arg(classId);
}

// Changes of a class's categories and of an assignment's category, in a file that has them.
QList<Trigger> categoryTriggers() {
    const QString due = kDue;
    auto scoredOn = [&](const QString& row) {
        return due + QString("SELECT Scores.StudentID, Assignments.ClassID FROM main.Scores JOIN main.Assignments ON "
                             "Assignments.AssignmentID = Scores.AssignmentID WHERE Scores.AssignmentID = %1.AssignmentID; ")
                         .arg(row);
    };
    return {
        {"averages_categories_insert", "AFTER INSERT ON main.Categories BEGIN " + classOf("NEW.ClassID") + "END"},
        {"averages_categories_update",
         "AFTER UPDATE OF Weight, Rule, RuleCount, SumBy, ClassID ON main.Categories BEGIN " + classOf("OLD.ClassID") +
             classOf("NEW.ClassID") + "END"},
        {"averages_categories_delete", "AFTER DELETE ON main.Categories BEGIN " + classOf("OLD.ClassID") + "END"},
        {"averages_categoryother_insert", "AFTER INSERT ON main.CategoryOther BEGIN " + classOf("NEW.ClassID") + "END"},
        {"averages_categoryother_update", "AFTER UPDATE ON main.CategoryOther BEGIN " + classOf("NEW.ClassID") + "END"},
        {"averages_assignmentcategories_insert", "AFTER INSERT ON main.AssignmentCategories BEGIN " + scoredOn("NEW") + "END"},
        {"averages_assignmentcategories_update",
         "AFTER UPDATE ON main.AssignmentCategories BEGIN " + scoredOn("OLD") + scoredOn("NEW") + "END"},
        {"averages_assignmentcategories_delete", "AFTER DELETE ON main.AssignmentCategories BEGIN " + scoredOn("OLD") + "END"},
    };
}

QList<Trigger> triggers() {
    const QString due = kDue;
    // A score's student in the class of its assignment.
    auto scoreOf = [&](const QString& row) {
        return due + QString("SELECT %1.StudentID, ClassID FROM main.Assignments WHERE AssignmentID = %1.AssignmentID; ").arg(row);
    };
    // Every student with a score on the assignment, in the class it is (or was) in.
    auto scoredOn = [&](const QString& row) {
        return due + QString("SELECT StudentID, %1.ClassID FROM main.Scores WHERE AssignmentID = %1.AssignmentID; ").arg(row);
    };
    return {
        {"averages_scores_insert", "AFTER INSERT ON main.Scores BEGIN " + scoreOf("NEW") + "END"},
        {"averages_scores_update",
         "AFTER UPDATE OF Score, \"Drop\", StudentID, AssignmentID ON main.Scores WHEN NEW.Score IS NOT OLD.Score OR "
         "NEW.\"Drop\" IS NOT OLD.\"Drop\" OR NEW.StudentID IS NOT OLD.StudentID OR NEW.AssignmentID IS NOT "
         "OLD.AssignmentID BEGIN " +
             scoreOf("OLD") + scoreOf("NEW") + "END"},
        {"averages_scores_delete", "AFTER DELETE ON main.Scores BEGIN " + scoreOf("OLD") + "END"},
        {"averages_assignments_update",
         "AFTER UPDATE OF MaximumPoints, Weight, ClassID ON main.Assignments WHEN NEW.MaximumPoints IS NOT "
         "OLD.MaximumPoints OR NEW.Weight IS NOT OLD.Weight OR NEW.ClassID IS NOT OLD.ClassID BEGIN " +
             scoredOn("OLD") + scoredOn("NEW") + "END"},
        // Before: the assignment's scores go with it.
        {"averages_assignments_delete", "BEFORE DELETE ON main.Assignments BEGIN " + scoredOn("OLD") + "END"},
        {"averages_classes_update",
         "AFTER UPDATE OF UseWeight ON main.Classes WHEN NEW.UseWeight IS NOT OLD.UseWeight BEGIN " + due +
             "SELECT StudentID, NEW.ClassID FROM main.StudentClass WHERE ClassID = NEW.ClassID; END"},
        // A student back on a roster whose scores are still in the file (an undone removal).
        {"averages_studentclass_insert",
         "AFTER INSERT ON main.StudentClass BEGIN " + due +
             "SELECT NEW.StudentID, NEW.ClassID WHERE EXISTS (SELECT 1 FROM main.Scores JOIN main.Assignments ON "
             "Assignments.AssignmentID = Scores.AssignmentID WHERE Scores.StudentID = NEW.StudentID AND "
             "Assignments.ClassID = NEW.ClassID); END"},
    };
}

struct Average {
    double value = 0;
    QList<std::int32_t> dropped;
};
using Computed = QHash<QPair<std::int32_t, std::int32_t>, Average>;

// Computes and stores the averages the transaction's changes touched, and notes them.
void storeDue(engine::Database& db, Computed& computed) {
    const QList<QVariantList> due = db.Select("SELECT DISTINCT StudentID, ClassID FROM temp.AveragesDue ORDER BY ClassID");
    if (due.isEmpty()) return;
    std::int32_t classId = 0;
    bool weighted = false;
    for (const QVariantList& row : due) {
        if (row.value(1).toInt() != classId || classId == 0) {
            classId = row.value(1).toInt();
            weighted = IsWeighted(db, classId);
        }
        const std::int32_t student = row.value(0).toInt();
        const Result result = RecomputeResult(db, student, classId, weighted);
        computed.insert({student, classId}, {runtime::ToSingle(result.average), result.dropped});
    }
    // Weights stored on the way (a weighted class's scored assignments get weight 1, which
    // changes no average) noted more students: they are done.
    db.Run("DELETE FROM temp.AveragesDue", {});
}

}  // namespace

struct Keeper::State {
    engine::Database db;
    Computed computing;  // by the transaction under way
    Computed computed;   // by the transactions that landed
};

Keeper::Keeper() : m(std::make_unique<State>()) {}
Keeper::~Keeper() { Detach(); }

void Keeper::Attach(engine::Database& db) {
    Detach();
    db.Execute(kDueTable);
    db.Execute("DELETE FROM temp.AveragesDue");
    QList<Trigger> all = triggers();
    if (categories::HasTables(db)) all += categoryTriggers();
    for (const Trigger& t : std::as_const(all)) db.Execute(QString("CREATE TEMP TRIGGER IF NOT EXISTS %1 %2").arg(t.name, t.sql));
    m->db = db;
    m->computed.clear();
    m->computing.clear();
    State* state = m.get();
    db.setBeforeCommit([state](engine::Database& connection) { storeDue(connection, state->computing); },
                       [state](bool landed) {
                           if (landed) state->computed.insert(state->computing);
                           state->computing.clear();
                       });
}

void Keeper::Detach() {
    if (!m->db.isOpen()) {
        m->db = engine::Database();
        return;
    }
    try {
        m->db.setBeforeCommit({});
        for (const Trigger& t : triggers() + categoryTriggers()) m->db.Execute(QString("DROP TRIGGER IF EXISTS temp.%1").arg(t.name));
        m->db.Execute("DROP TABLE IF EXISTS temp.AveragesDue");
    } catch (const engine::DbError&) {
        // A connection that is going away takes its triggers with it.
    }
    m->db = engine::Database();
}

bool Keeper::isAttached() const { return m->db.isOpen(); }

std::optional<double> Keeper::Stored(std::int32_t student, std::int32_t classId) const {
    const auto found = m->computed.constFind({student, classId});
    if (found == m->computed.constEnd()) return std::nullopt;
    return found->value;
}

std::optional<QList<std::int32_t>> Keeper::Dropped(std::int32_t student, std::int32_t classId) const {
    const auto found = m->computed.constFind({student, classId});
    if (found == m->computed.constEnd()) return std::nullopt;
    return found->dropped;
}

void ClassesDue(engine::Database& db, const QList<std::int32_t>& classes) {
    const bool kept = !db.Select("SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND name = 'AveragesDue'").isEmpty();
    for (std::int32_t classId : classes) {
        if (kept) {
            db.Run(QString(kDue) + "SELECT StudentID, ClassID FROM StudentClass WHERE ClassID = ?", {classId});
            continue;
        }
        const bool weighted = IsWeighted(db, classId);
        for (const QVariantList& r : db.Select("SELECT StudentID FROM StudentClass WHERE ClassID = ?", {classId}))
            Recompute(db, r.value(0).toInt(), classId, weighted);
    }
}

Mended Mend(engine::Database& db) {
    struct Wrong {
        std::int32_t student, classId;
        bool weighted;
    };
    QList<Wrong> wrong;
    Mended out;
    QSet<std::int32_t> classes;
    db.Select("SELECT StudentClass.StudentID, StudentClass.ClassID, StudentClass.Average, Classes.ClassName, "
              "Classes.Term, Classes.UseWeight FROM StudentClass JOIN Classes ON Classes.ClassID = StudentClass.ClassID "
              "ORDER BY Classes.ClassName, Classes.Term, Classes.ClassID",
              {}, [&](QVariantList&& r) {
                  const std::int32_t student = r[0].toInt(), classId = r[1].toInt();
                  const bool weighted = !r[5].isNull() && r[5].toInt() == 1;
                  const Result result = FromScores(db, student, classId, weighted);
                  const bool right = r[2].isNull() ? !result.counted : r[2].toDouble() == runtime::ToSingle(result.average);
                  if (right) return;
                  wrong << Wrong{student, classId, weighted};
                  if (!classes.contains(classId)) {
                      classes.insert(classId);
                      const QString term = r[4].toString();
                      out.classes << (term.isEmpty() ? r[3].toString() : QString("%1 (%2)").arg(r[3].toString(), term));
                  }
              });
    if (wrong.isEmpty()) return out;
    engine::InTransaction(db, [&] {
        for (const Wrong& w : wrong) Recompute(db, w.student, w.classId, w.weighted);
    });
    out.averages = int(wrong.size());
    return out;
}

}  // namespace averages
