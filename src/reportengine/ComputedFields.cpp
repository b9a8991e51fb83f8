/*
 * Answers report fields that are worked out rather than stored: a score's category facts, a letter
 * from the class's grading scale, and the comment shown to the student. AddComputedFunctions
 * registers three SQL functions that share one Lookup, and ComputedFieldSql writes the call for a
 * field against a row of the report's query. The Lookup reads each class's categories, each
 * student's results in a class and each class's scale once, and keeps them for as long as the
 * functions live, so later changes to those data are not seen through it.
 */
#include "ComputedFields.h"

#include "data/Averages.h"
#include "data/Categories.h"
#include "data/GradingScale.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <memory>

namespace report {
namespace {

// What a class's categories are, read once.
struct ClassCategories {
    // False when the class has no categories; every field is then null, except Dropped, which is
    // 0.
    bool categorised = false;
    bool weighted = false;
    QList<categories::Stored> stored;
    double otherWeight = 0;
    double totalWeight = 0;
    QHash<std::int32_t, int> placeOf;  // by assignment: its category's index; Other is stored.size()
};

// A student's results in a class.
struct Results {
    QSet<std::int32_t> dropped;
    QList<std::optional<double>> byCategory;
};

class Lookup {
public:
    explicit Lookup(const engine::Database& db) : m_db(db) {}

    QVariant field(const QString& name, std::int32_t student, std::int32_t classId, std::int32_t assignment) {
        const ClassCategories& c = ofClass(classId);
        if (!c.categorised) return name == "Dropped" ? QVariant(0) : QVariant();
        // Three stored categories and an assignment in none: place is 3, so it is Other, weighs
        // otherWeight and is printed as place 4.
        const int place = c.placeOf.value(assignment, int(c.stored.size()));
        const bool other = place >= c.stored.size();
        const double weight = other ? c.otherWeight : c.stored[place].rules.weight;
        if (name == "Category") {
            //: Printed in a report as the category of assignments that belong to no category of their class
            return other ? QCoreApplication::translate("ReportEngine", "Other") : c.stored[place].name;
        }
        if (name == "CategoryPlace") return place + 1;
        if (name == "CategoryWeight") return weight;
        // Weights 2 and 3 with Other at 5 give a total of 10, so the first category's share is
        // 0.2; a total of 0 gives null.
        if (name == "CategoryShare") return c.totalWeight > 0 ? QVariant(weight / c.totalWeight) : QVariant();
        if (name == "CategoryRule") {
            if (other) return QString();
            const categories::Category& rules = c.stored[place].rules;
            if (rules.rule == categories::Rule::DropLowest)
                //: A category's rule printed in a report: its %n lowest scores are left out of its result
                return QCoreApplication::translate("ReportEngine", "Drop lowest %n", nullptr, rules.count);
            if (rules.rule == categories::Rule::KeepHighest)
                //: A category's rule printed in a report: only its %n highest scores count in its result
                return QCoreApplication::translate("ReportEngine", "Keep highest %n", nullptr, rules.count);
            return QString();
        }
        // Results are computed only for the fields below, so the fields above cost no averaging.
        const Results& r = of(student, classId, c);
        if (name == "Dropped") return r.dropped.contains(assignment) ? 1 : 0;
        // Any other name, CategoryResult among them, gives the place's result; QList::value gives
        // nullopt for a place past the list's end.
        const std::optional<double> result = r.byCategory.value(place);
        return result ? QVariant(*result) : QVariant();
    }

    QVariant letter(const QString& name, std::int32_t classId, const QVariant& average, const QVariant& grade) {
        auto found = m_scales.constFind(classId);
        // Each class's scale is read on first use and kept.
        if (found == m_scales.cend()) found = m_scales.insert(classId, grading::OfClass(m_db, classId));
        const std::optional<QString> computed =
            grading::Letter(*found, average.isNull() ? std::nullopt : std::optional(average.toDouble()));
        if (name == "Letter") return computed ? QVariant(*computed) : QVariant();
        // GradeAndLetter
        const QString typed = grade.isNull() ? QString() : grade.toString();
        // With no letter, the grade as typed, null staying null; typed "B+" with letter "B" gives
        // "B+ (B)", and an empty grade the letter alone.
        if (!computed) return grade;
        return typed.isEmpty() ? *computed : QString("%1 (%2)").arg(typed, *computed);
    }

    // The comment on the score shown to the student; a private note is never printed.
    QVariant comment(std::int32_t student, std::int32_t assignment) {
        // Unset until the first call, so the table's existence is checked once per Lookup.
        if (!m_hasComments) m_hasComments = m_db.TableExists("ScoreComments") ? 1 : 0;
        if (*m_hasComments == 0) return {};
        const QList<QVariantList> rows = m_db.Select(
            "SELECT Comment FROM ScoreComments WHERE StudentID = ? AND AssignmentID = ? AND Shown = 1", {student, assignment});
        // Only the first matching row is used.
        return rows.isEmpty() ? QVariant() : rows[0].value(0);
    }

private:
    const ClassCategories& ofClass(std::int32_t classId) {
        if (const auto found = m_classes.constFind(classId); found != m_classes.cend()) return *found;
        ClassCategories c;
        c.stored = categories::OfClass(m_db, classId);
        c.categorised = !c.stored.isEmpty();
        if (c.categorised) {
            c.weighted = averages::IsWeighted(m_db, classId);
            c.otherWeight = categories::OtherWeight(m_db, classId);
            // Other's weight starts the total, so shares are of all weights, Other's included.
            c.totalWeight = c.otherWeight;
            QHash<std::int32_t, int> indexOf;
            for (int i = 0; i < c.stored.size(); ++i) {
                // Category ids to their index in stored.
                indexOf.insert(c.stored[i].rules.id, i);
                c.totalWeight += c.stored[i].rules.weight;
            }
            m_db.ForEach("SELECT AssignmentCategories.AssignmentID, AssignmentCategories.CategoryID FROM AssignmentCategories "
                         "INNER JOIN Assignments ON Assignments.AssignmentID = AssignmentCategories.AssignmentID WHERE "
                         "Assignments.ClassID = ? AND AssignmentCategories.CategoryID IS NOT NULL",
                         {classId}, [&](const engine::Database::Row& r) {
                             // A category id not among the stored ones is skipped, leaving its
                             // assignment in Other.
                             if (const auto i = indexOf.constFind(r.toInt(1)); i != indexOf.cend()) c.placeOf.insert(r.toInt(0), *i);
                         });
        }
        return *m_classes.insert(classId, c);
    }

    const Results& of(std::int32_t student, std::int32_t classId, const ClassCategories& c) {
        const auto key = qMakePair(student, classId);
        if (const auto found = m_results.constFind(key); found != m_results.cend()) return *found;
        // The averaging runs once per student and class; its dropped scores and per-category
        // results are kept.
        const averages::Result computed = averages::FromScores(m_db, student, classId, c.weighted);
        Results r;
        r.dropped = QSet<std::int32_t>(computed.dropped.cbegin(), computed.dropped.cend());
        r.byCategory = computed.categoryResults;
        return *m_results.insert(key, r);
    }

    engine::Database m_db;
    QHash<std::int32_t, ClassCategories> m_classes;
    QHash<QPair<std::int32_t, std::int32_t>, Results> m_results;
    QHash<std::int32_t, grading::Scale> m_scales;
    std::optional<int> m_hasComments;
};

}  // namespace

const QStringList& CategoryFieldNames() {
    static const QStringList names{"Dropped", "Category", "CategoryPlace", "CategoryWeight", "CategoryShare", "CategoryRule",
                                   "CategoryResult"};
    return names;
}

const QStringList& CommentFieldNames() {
    static const QStringList names{"Comment"};
    return names;
}

const QStringList& LetterFieldNames() {
    static const QStringList names{"Letter", "GradeAndLetter"};
    return names;
}

QString ComputedFieldSql(const QString& field, const QString& row) {
    // Field "Comment" on row "s" gives report_comment(s."StudentID", s."AssignmentID").
    if (field == "Comment") return QString("report_comment(%1.\"StudentID\", %1.\"AssignmentID\")").arg(row);
    if (LetterFieldNames().contains(field))
        return QString("report_letter('%1', %2.\"ClassID\", %2.\"Average\", %2.\"Grade\")").arg(field, row);
    // Every name not matched above goes to report_category, the name inlined between single
    // quotes.
    return QString("report_category('%1', %2.\"StudentID\", %2.\"ClassID\", %2.\"AssignmentID\")").arg(field, row);
}

void AddComputedFunctions(engine::Database& db) {
    // Each function's closure shares the Lookup, so its caches live as long as any of the three
    // functions.
    auto lookup = std::make_shared<Lookup>(db);
    db.CreateFunction("report_category", 4, [lookup](const QVariantList& args) -> QVariant {
        // A missing argument reads as a null QVariant, so toInt gives 0.
        return lookup->field(args.value(0).toString(), args.value(1).toInt(), args.value(2).toInt(), args.value(3).toInt());
    });
    db.CreateFunction("report_comment", 2, [lookup](const QVariantList& args) -> QVariant {
        return lookup->comment(args.value(0).toInt(), args.value(1).toInt());
    });
    db.CreateFunction("report_letter", 4, [lookup](const QVariantList& args) -> QVariant {
        return lookup->letter(args.value(0).toString(), args.value(1).toInt(), args.value(2), args.value(3));
    });
}

}  // namespace report
