/*
 * Keeps a class's categories in tables of the data file, reached through the engine's Database.
 * AddTables creates the tables and notes the rules version once. The readers return nothing, 0 or
 * a blank result on a file without the tables. The writers expect the tables and leave the
 * transaction to their caller. Writes that name a category check first that it still exists, so
 * one deleted in another window gives a DbError in the teacher's words.
 */
#include "Categories.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <cmath>

namespace categories {

namespace {

// Rule stores the enum's order (0 none, 1 drop lowest, 2 keep highest) and SumBy 1 means each
// equal. Deleting a class removes its categories and its Other weight. Deleting a category sets
// its assignments' CategoryID to NULL, so their NeverDrop flag stays. The (ClassID, Position)
// index serves OfClass's order.
const QStringList kCreate{
    "CREATE TABLE Categories ("
    "CategoryID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "ClassID INTEGER NOT NULL REFERENCES Classes (ClassID) ON DELETE CASCADE, "
    "Name VARCHAR(30) NOT NULL CHECK (length(Name) BETWEEN 1 AND 30), "
    "Weight REAL NOT NULL DEFAULT 0 CHECK (Weight >= 0), "
    "Rule INTEGER NOT NULL DEFAULT 0 CHECK (Rule IN (0, 1, 2)), "
    "RuleCount INTEGER NOT NULL DEFAULT 0 CHECK (RuleCount >= 0), "
    "SumBy INTEGER NOT NULL DEFAULT 0 CHECK (SumBy IN (0, 1)), "
    "Position INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX CategoriesClass ON Categories (ClassID, Position)",
    "CREATE TABLE AssignmentCategories ("
    "AssignmentID INTEGER PRIMARY KEY REFERENCES Assignments (AssignmentID) ON DELETE CASCADE, "
    "CategoryID INTEGER REFERENCES Categories (CategoryID) ON DELETE SET NULL, "
    "NeverDrop INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX AssignmentCategoriesCategory ON AssignmentCategories (CategoryID)",
    "CREATE TABLE CategoryOther ("
    "ClassID INTEGER PRIMARY KEY REFERENCES Classes (ClassID) ON DELETE CASCADE, "
    "Weight REAL NOT NULL CHECK (Weight >= 0))",
    "CREATE TABLE AveragingRules (Version INTEGER NOT NULL)",
};

// A category another window deleted is not written to, nor named by an assignment.
void requireCategory(const engine::Database& db, std::int32_t categoryId) {
    // Without this check, an UPDATE of a missing row would change nothing and report no error.
    if (db.Select("SELECT 1 FROM Categories WHERE CategoryID = ?", {categoryId}).isEmpty())
        throw engine::DbError(engine::ErrGeneral, QCoreApplication::translate("Categories", "the category chosen is no longer in "
                                                                              "the file (another window may have deleted it)."));
}

}  // namespace

bool HasTables(const engine::Database& db) { return db.TableExists("Categories"); }

void AddTables(engine::Database& db) {
    // A file that already has the tables is left as it is, so calling this again is harmless.
    if (HasTables(db)) return;
    engine::Transaction step(db);
    for (const QString& sql : kCreate) db.Execute(sql);
    db.Run("INSERT INTO AveragingRules (Version) VALUES (?)", {kRulesVersion});
    step.Commit();
}

int RulesVersion(const engine::Database& db) {
    // A file from before the tables has no averaging rules recorded, so its version is 0.
    if (!db.TableExists("AveragingRules")) return 0;
    // max() gives one row even on an empty table; its NULL reads as 0.
    const QList<QVariantList> rows = db.Select("SELECT max(Version) FROM AveragingRules");
    return rows.isEmpty() ? 0 : rows[0].value(0).toInt();
}

QList<Stored> OfClass(const engine::Database& db, std::int32_t classId) {
    QList<Stored> out;
    if (!HasTables(db)) return out;
    // Categories of equal Position fall back to creation order by CategoryID.
    db.ForEach("SELECT CategoryID, Name, Weight, Rule, RuleCount, SumBy, Position FROM Categories WHERE ClassID = ? "
               "ORDER BY Position, CategoryID",
               {classId}, [&](const engine::Database::Row& r) {
                   Stored s;
                   s.rules.id = r.toInt(0);
                   s.name = r.toString(1);
                   s.rules.weight = r.toDouble(2);
                   // Clamped so any stored number still maps to one of the three rules.
                   s.rules.rule = Rule(std::clamp(r.toInt(3), 0, 2));
                   s.rules.count = r.toInt(4);
                   // Only 1 means each equal; every other value reads as by points.
                   s.rules.sum = r.toInt(5) == 1 ? Sum::EachEqual : Sum::ByPoints;
                   s.position = r.toInt(6);
                   out << s;
               });
    return out;
}

double OtherWeight(const engine::Database& db, std::int32_t classId) {
    if (!HasTables(db)) return 0;
    const QList<QVariantList> rows = db.Select("SELECT Weight FROM CategoryOther WHERE ClassID = ?", {classId});
    // No row means no Other weight was given, which reads as 0.
    return rows.isEmpty() ? 0 : rows[0].value(0).toDouble();
}

QString ShortName(const QString& name) {
    constexpr int kShort = 8;
    const QString trimmed = runtime::Trim(name);
    if (trimmed.size() <= kShort) return trimmed;
    // Example: "Labs and homework" is 17 characters, longer than 8, so its words are split and
    // "and" gives no letter: "LH".
    const QStringList words = trimmed.split(' ', Qt::SkipEmptyParts);
    // A single long word such as "Participation" becomes its first 7 letters and a dot:
    // "Partici.".
    if (words.size() == 1) return trimmed.left(kShort - 1) + ".";
    // Little joining words ("and", "of", "y") give no letter.
    QString initials;
    // A short word is skipped only when it is all lower case and starts with a letter, so "3D" or
    // "Art" still gives a letter.
    for (const QString& w : words)
        if (!(w.size() <= 3 && w == w.toLower() && w.at(0).isLetter())) initials += w.at(0).toUpper();
    // When every word is a little one ("of and"), each word's initial is used after all: "OA".
    if (initials.isEmpty())
        for (const QString& w : words) initials += w.at(0).toUpper();
    return initials.left(kShort);
}

QHash<std::int32_t, QString> NamesByAssignment(const engine::Database& db, std::int32_t classId) {
    QHash<std::int32_t, QString> names;
    if (!HasTables(db)) return names;
    // The inner join leaves out assignments whose category was deleted, since their CategoryID is
    // NULL.
    db.ForEach("SELECT AssignmentCategories.AssignmentID, Categories.Name FROM AssignmentCategories INNER JOIN Categories "
               "ON AssignmentCategories.CategoryID = Categories.CategoryID WHERE Categories.ClassID = ?",
               {classId}, [&](const engine::Database::Row& r) { names.insert(r.toInt(0), r.toString(1)); });
    return names;
}

QString Problem(const QString& name, double weight, Rule rule, int count) {
    const QString trimmed = runtime::Trim(name);
    if (trimmed.isEmpty()) return QCoreApplication::translate("Categories", "A category needs a name.");
    // Checks run in order and only the first problem is returned. The length check is on the
    // trimmed name, matching what Add and Change store.
    if (trimmed.size() > kNameSize)
        return QCoreApplication::translate("Categories", "A category name can have at most %1 characters.").arg(kNameSize);
    //: The weight of a category: how much its result counts in the class's average
    if (!std::isfinite(weight) || weight < 0)
        return QCoreApplication::translate("Categories", "A weight is a number of 0 or more.");
    //: A category's rule drops the lowest scores or keeps the highest ones
    if (rule != Rule::None && count < 1)
        return QCoreApplication::translate("Categories", "Say how many scores the rule drops or keeps (1 or more).");
    return {};
}

std::int32_t Add(engine::Database& db, std::int32_t classId, const Stored& c) {
    // The new category goes last: one more than the class's highest Position, or 1 for its first
    // category.
    db.Run("INSERT INTO Categories (ClassID, Name, Weight, Rule, RuleCount, SumBy, Position) VALUES (?, ?, ?, ?, ?, ?, "
           "(SELECT IFNULL(max(Position), 0) + 1 FROM Categories WHERE ClassID = ?))",
           {classId, runtime::Trim(c.name), c.rules.weight, int(c.rules.rule), c.rules.count,
            c.rules.sum == Sum::EachEqual ? 1 : 0, classId});
    // last_insert_rowid is per connection, so it is the row just inserted.
    return db.Select("SELECT last_insert_rowid()")[0][0].toInt();
}

void Change(engine::Database& db, const Stored& c) {
    requireCategory(db, c.rules.id);
    db.Run("UPDATE Categories SET Name = ?, Weight = ?, Rule = ?, RuleCount = ?, SumBy = ? WHERE CategoryID = ?",
           {runtime::Trim(c.name), c.rules.weight, int(c.rules.rule), c.rules.count, c.rules.sum == Sum::EachEqual ? 1 : 0,
            c.rules.id});
}

void Remove(engine::Database& db, std::int32_t categoryId) {
    db.Run("DELETE FROM Categories WHERE CategoryID = ?", {categoryId});
}

void Reorder(engine::Database& db, const QList<std::int32_t>& categoryIds) {
    // Positions become 1, 2, … in list order. Rows already at their place are not rewritten.
    // Categories missing from the list keep their old Position.
    for (int i = 0; i < categoryIds.size(); ++i)
        db.Run("UPDATE Categories SET Position = ? WHERE CategoryID = ? AND Position IS NOT ?", {i + 1, categoryIds[i], i + 1});
}

void SetOtherWeight(engine::Database& db, std::int32_t classId, double weight) {
    // Numbered parameters let ?2 be reused. The WHERE leaves an unchanged weight unwritten.
    db.Run("INSERT INTO CategoryOther (ClassID, Weight) VALUES (?1, ?2) ON CONFLICT (ClassID) DO UPDATE SET Weight = ?2 "
           "WHERE Weight IS NOT ?2",
           {classId, weight});
}

void Assign(engine::Database& db, std::int32_t assignmentId, std::int32_t categoryId, bool neverDrop) {
    // With no category and no never-drop flag there is nothing to keep, so the row goes. Category
    // 0 with the flag keeps a row whose CategoryID is NULL.
    if (categoryId == 0 && !neverDrop) {
        db.Run("DELETE FROM AssignmentCategories WHERE AssignmentID = ?", {assignmentId});
        return;
    }
    if (categoryId != 0) requireCategory(db, categoryId);
    db.Run("INSERT INTO AssignmentCategories (AssignmentID, CategoryID, NeverDrop) VALUES (?1, ?2, ?3) ON CONFLICT "
           "(AssignmentID) DO UPDATE SET CategoryID = ?2, NeverDrop = ?3 WHERE CategoryID IS NOT ?2 OR NeverDrop IS NOT ?3",
           {assignmentId, categoryId == 0 ? QVariant() : QVariant(categoryId), neverDrop ? 1 : 0});
}

Assigned AssignmentCategory(const engine::Database& db, std::int32_t assignmentId) {
    if (!HasTables(db)) return {};
    const QList<QVariantList> rows =
        db.Select("SELECT CategoryID, NeverDrop FROM AssignmentCategories WHERE AssignmentID = ?", {assignmentId});
    // No row reads as no category and droppable, the same as category 0.
    if (rows.isEmpty()) return {};
    return {rows[0].value(0).toInt(), rows[0].value(1).toInt() != 0};
}

}  // namespace categories
