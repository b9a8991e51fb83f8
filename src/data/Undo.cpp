#include "Undo.h"

#include "StoredAverages.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace history {
namespace {

using engine::DbError;

QStringList keyColumns(const Change& c) { return KeyColumns(c.table); }

QVariantList keyValues(const Change& c) {
    QVariantList values;
    for (const QString& k : keyColumns(c))
        values << (k == "StudentID"      ? c.student
                   : k == "AssignmentID" ? c.assignment
                   : k == "CategoryID"   ? c.category
                                         : c.classId);
    return values;
}

// The fields of the table the file keeps in single precision (none in a table of this program's
// own beside the grade book).
QStringList singleFields(const QString& table) {
    QStringList single;
    for (const schema::Table& t : schema::Tables())
        if (t.name == table)
            for (const schema::Field& f : t.fields)
                if (f.type == schema::FieldType::Single) single << f.name;
    return single;
}


QString keyMatch(const Change& c) {
    QStringList match;
    for (const QString& k : keyColumns(c)) match << engine::quoteName(k) + " = ?";
    return match.join(" AND ");
}

// What the row holds now, as the history writes it.
QString currentRow(const engine::Database& db, const Change& c) {
    QStringList fields;
    for (const QString& f : KeptFields(c.table)) fields << engine::quoteName(f);
    const QList<QVariantList> rows = db.Select(
        QString("SELECT json_array(%1) FROM %2 WHERE %3").arg(fields.join(", "), engine::quoteName(c.table), keyMatch(c)), keyValues(c));
    return rows.isEmpty() ? QString() : rows[0].value(0).toString();
}

// Gives the row what it held (none: the row goes).
void setRow(engine::Database& db, const Change& c, const QString& row) {
    if (row.isNull()) {
        db.Run(QString("DELETE FROM %1 WHERE %2").arg(engine::quoteName(c.table), keyMatch(c)), keyValues(c));
        return;
    }
    // The row's JSON is read by SQLite, which keeps integers and real numbers apart; a
    // single-precision number comes back exactly as it was stored.
    const QStringList fields = KeptFields(c.table);
    const QStringList single = singleFields(c.table);
    QStringList columns, values, updates, keys;
    const QVariantList params = keyValues(c) << row;
    const QString json = QString("?%1").arg(params.size());
    for (int i = 0; i < keyColumns(c).size(); ++i) {
        keys << engine::quoteName(keyColumns(c)[i]);
        values << QString("?%1").arg(i + 1);
    }
    columns = keys;
    for (int i = 0; i < fields.size(); ++i) {
        const QString value = QString("json_extract(%1, '$[%2]')").arg(json).arg(i);
        columns << engine::quoteName(fields[i]);
        values << (single.contains(fields[i]) ? "history_single(" + value + ")" : value);
        updates << QString("%1 = excluded.%1").arg(engine::quoteName(fields[i]));
    }
    // "WHERE true" tells the upsert from the join a SELECT could go on with.
    db.Run(QString("INSERT INTO %1 (%2) SELECT %3 WHERE true ON CONFLICT (%4) DO UPDATE SET %5")
               .arg(engine::quoteName(c.table), columns.join(", "), values.join(", "), keys.join(", "), updates.join(", ")),
           params);
}

// Why a step cannot be undone: the row changed since in another way.
QString changedSince(const Change& c) {
    static const QHash<QString, const char*> refusals{
        {"Scores", QT_TRANSLATE_NOOP("Undo", "A score was changed since in another way (in another window on the file?), so "
                                             "undoing this step would overwrite that change.")},
        {"StudentClass", QT_TRANSLATE_NOOP("Undo", "A roster entry was changed since in another way (in another window on the "
                                                   "file?), so undoing this step would overwrite that change.")},
        {"Students", QT_TRANSLATE_NOOP("Undo", "A student was changed since in another way (in another window on the file?), "
                                               "so undoing this step would overwrite that change.")},
        {"Assignments", QT_TRANSLATE_NOOP("Undo", "An assignment was changed since in another way (in another window on the "
                                                  "file?), so undoing this step would overwrite that change.")},
        {"Categories", QT_TRANSLATE_NOOP("Undo", "A category was changed since in another way (in another window on the "
                                                 "file?), so undoing this step would overwrite that change.")},
        {"AssignmentCategories", QT_TRANSLATE_NOOP("Undo", "An assignment's category was changed since in another way (in "
                                                           "another window on the file?), so undoing this step would "
                                                           "overwrite that change.")},
        //: "Other" is the category of a class's uncategorised assignments
        {"CategoryOther", QT_TRANSLATE_NOOP("Undo", "The weight of Other was changed since in another way (in another window "
                                                    "on the file?), so undoing this step would overwrite that change.")},
        {"GradingScales", QT_TRANSLATE_NOOP("Undo", "A grading scale was changed since in another way (in another window on "
                                                    "the file?), so undoing this step would overwrite that change.")},
        {"DefaultGradingScale", QT_TRANSLATE_NOOP("Undo", "The grading scale of new classes was changed since in another way "
                                                          "(in another window on the file?), so undoing this step would "
                                                          "overwrite that change.")},
        {"ScoreComments", QT_TRANSLATE_NOOP("Undo", "A comment was changed since in another way (in another window on the "
                                                    "file?), so undoing this step would overwrite that change.")},
        {"StudentEmails", QT_TRANSLATE_NOOP("Undo", "An e-mail address was changed since in another way (in another window on "
                                                    "the file?), so undoing this step would overwrite that change.")},
    };
    return QCoreApplication::translate(
        "Undo", refusals.value(c.table, QT_TRANSLATE_NOOP("Undo", "A class was changed since in another way (in another "
                                                                  "window on the file?), so undoing this step would "
                                                                  "overwrite that change.")));
}

// The classes whose averages the rows touch (read before and after the change: either may lack
// the row), added to `classes`.
void addClassesOf(const engine::Database& db, const QList<Change>& changes, QList<std::int32_t>& classes) {
    auto add = [&](std::int32_t id) {
        if (id > 0 && !classes.contains(id)) classes << id;
    };
    QSet<std::int32_t> assignments;  // each read once: a step may hold a whole column of scores
    for (const Change& c : changes) {
        if (c.table == "Classes" || c.table == "StudentClass" || c.table == "CategoryOther") add(c.classId);
        if (c.table == "Categories")  // its class is its first field
            for (const QString& row : {c.before, c.after})
                if (const auto values = Values(row)) add(values->value(0).toInt());
        if ((c.table == "Scores" || c.table == "Assignments" || c.table == "AssignmentCategories") &&
            !assignments.contains(c.assignment)) {
            assignments.insert(c.assignment);
            for (const QVariantList& r : db.Select("SELECT ClassID FROM Assignments WHERE AssignmentID = ?", {c.assignment}))
                add(r.value(0).toInt());
        }
    }
}

// Gives every row of `changes` back what it held before them, newest first, as a step of its own,
// and computes the averages of the classes again. `check`: refuse when a row no longer holds what
// the changes left in it.
Outcome apply(ProgramState& st, const QList<Change>& changes, bool check, std::int64_t& recorded) {
    Outcome out;
    recorded = 0;
    auto& db = st.CurrentDB;
    try {
        if (check) {
            QSet<QString> seen;
            for (auto c = changes.crbegin(); c != changes.crend(); ++c) {
                const QString key = c->table + keyMatch(*c) + QString::number(c->student) + "/" +
                                    QString::number(c->assignment) + "/" + QString::number(c->classId) + "/" +
                                    QString::number(c->category);
                if (seen.contains(key)) continue;
                seen.insert(key);
                if (currentRow(db, *c) != c->after) {
                    out.problem = changedSince(*c);
                    return out;
                }
            }
        }
        engine::Transaction step(db);
        // Rows come back before the rows that need them only at the end of the step.
        db.Execute("PRAGMA defer_foreign_keys = ON");
        recorded = st.History.RecordApart([&] {
            addClassesOf(db, changes, out.classes);
            for (auto c = changes.crbegin(); c != changes.crend(); ++c) setRow(db, *c, c->before);
            addClassesOf(db, changes, out.classes);
            // Rows may come back in any order (a score before its assignment): each class is
            // computed whole as the step commits.
            averages::ClassesDue(db, out.classes);
        });
        step.Commit();
    } catch (const DbError& e) {
        out.problem = schema::RefusalMessage(e);
        recorded = 0;
        return out;
    }
    for (const Change& c : changes)
        if (c.table == "Classes" && c.after.isNull() && !c.before.isNull()) out.restoredClass = c.classId;
    out.done = true;
    return out;
}

}  // namespace

namespace {
// Undo and redo alike: the step's rows get back what they held before it, as a step of its own,
// which goes on the other list (its undo is the redo, and the other way round).
Outcome takeBack(ProgramState& st, const std::optional<Step>& step, void (Recorder::*onto)(const Step&)) {
    if (!step) return {};
    auto& history = st.History;
    std::int64_t recorded = 0;
    Outcome out;
    try {
        out = apply(st, history.StepChanges(step->id), true, recorded);
    } catch (const DbError& e) {
        out.problem = e.description();
    }
    if (!out.done) {
        // What comes before it in the list cannot be taken back past it either.
        history.Forget();
        return out;
    }
    if (recorded) (history.*onto)({recorded, step->what});
    return out;
}
}  // namespace

Outcome Undo(ProgramState& st) { return takeBack(st, st.History.TakeUndo(), &Recorder::PushRedo); }

Outcome Redo(ProgramState& st) { return takeBack(st, st.History.TakeRedo(), &Recorder::PushUndo); }

Outcome Restore(ProgramState& st, const Change& change, const QString& what) {
    QList<Change> changes{change};
    // A deleted class or assignment took its scores, assignments, roster and categories with it
    // (an assignment's category emptied when its class's categories went, then the row itself).
    if ((change.table == "Classes" || change.table == "Assignments") && change.after.isNull()) {
        changes.clear();
        for (const Change& c : st.History.StepChanges(change.step))
            if (c.id <= change.id && (c.after.isNull() || c.table == "AssignmentCategories")) changes << c;
    }
    std::int64_t recorded = 0;
    Outcome out = apply(st, changes, false, recorded);
    if (out.done && recorded) st.History.Recorded({recorded, what});
    return out;
}

}  // namespace history
