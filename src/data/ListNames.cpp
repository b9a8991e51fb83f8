/*
 * Builds the texts that lists of classes and students show, and asks whether a class of a given
 * name and term is already in the file. Students reads the students, of one roster or of the whole
 * file, and sorts them with the runtime's name collator. It then passes the names and school IDs,
 * paired by index, to TellApart, which puts the ID only beside a name that occurs more than once.
 * HasClass and SecondClassQuestion belong together: the question is asked only after HasClass has
 * found a match.
 */
#include "ListNames.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace listnames {

QString ClassName(const QString& name, const QString& term) {
    const QString t = term.trimmed();
    // The trimmed term is the one shown, so ClassName("Biology", " Fall ") gives "Biology (Fall)",
    // and a term of only blanks gives "Biology" alone.
    return t.isEmpty() ? name : QString("%1 (%2)").arg(name, t);
}

QStringList TellApart(const QStringList& names, const QStringList& ids) {
    QHash<QString, int> named;
    // The count is by case-folded name, so "Jensen, Lena" and "jensen, lena" count as one name,
    // and both get their IDs.
    for (const QString& n : names) ++named[n.toCaseFolded()];
    QStringList out;
    for (int i = 0; i < names.size(); ++i) {
        // ids.value(i) gives an empty string when ids is shorter than names, so such a student, if
        // his name is shared, is shown with "(no ID)".
        const QString id = ids.value(i).trimmed();
        //: A student's name in a list, where another student has the same name but this one has no ID
        out << (named.value(names[i].toCaseFolded()) < 2 ? names[i]
                : id.isEmpty()                           ? QCoreApplication::translate("ListNames", "%1 (no ID)").arg(names[i])
                                                         : QString("%1 (%2)").arg(names[i], id));
    }
    return out;
}

bool HasClass(const engine::Database& db, const QString& name, const QString& term) {
    // A null Term is read as '' and so matches an empty term. The COLLATE NOCASE binds to the
    // comparison of Term, so "fall 2026" matches "Fall 2026".
    return !db.Select("SELECT 1 FROM Classes WHERE ClassName = ? AND coalesce(Term, '') = ? COLLATE NOCASE", {name, term}).isEmpty();
}

QString SecondClassQuestion(const QString& name, const QString& term) {
    if (term.isEmpty())
        return QCoreApplication::translate("ListNames", "A class named %1 without a term is already in the file. Add another "
                                                        "one of the same name and term?")
            .arg(name);
    //: %2 is the school term the class runs in ("Fall 2026")
    return QCoreApplication::translate("ListNames", "A class named %1 for the term %2 is already in the file. Add another one "
                                                    "of the same name and term?")
        .arg(name, term);
}

QList<Listed> Classes(const engine::Database& db) {
    QList<Listed> out;
    // ClassID comes last in the order, so classes with the same name and term stay in the order
    // their autoincrement keys were given.
    db.Select("SELECT ClassID, ClassName, Term FROM Classes ORDER BY ClassName COLLATE NOCASE, Term COLLATE NOCASE, ClassID",
              {}, [&](QVariantList&& r) { out << Listed{std::int32_t(r[0].toInt()), ClassName(r[1].toString(), r[2].toString())}; });
    return out;
}

QList<Listed> Students(const engine::Database& db, std::int32_t classId) {
    struct Row {
        std::int32_t id;
        QString name, schoolId;
    };
    QList<Row> rows;
    // A classId of 0 or less lists every student of the file.
    const QString where = classId > 0 ? " WHERE StudentID IN (SELECT StudentID FROM StudentClass WHERE ClassID = ?)" : QString();
    // A null first or last name reads as empty, so a student with no first name is shown as
    // "Jensen, ".
    db.Select("SELECT StudentID, coalesce(LastName, '') || ', ' || coalesce(FirstName, ''), coalesce(ID, '') FROM Students" +
                  where,
              classId > 0 ? QVariantList{classId} : QVariantList{},
              [&](QVariantList&& r) { rows << Row{std::int32_t(r[0].toInt()), r[1].toString(), r[2].toString()}; });
    const QCollator collator = runtime::NameCollator();
    // Ties are broken by school ID and then by StudentID, so the order is complete and the same on
    // every call.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const int byName = collator.compare(a.name, b.name);
        if (byName != 0) return byName < 0;
        const int byId = collator.compare(a.schoolId, b.schoolId);
        return byId != 0 ? byId < 0 : a.id < b.id;
    });
    QStringList names, ids;
    for (const Row& r : rows) {
        names << r.name;
        ids << r.schoolId;
    }
    // TellApart works on the sorted lists, so index i of names still belongs to rows[i].
    names = TellApart(names, ids);
    QList<Listed> out;
    for (int i = 0; i < rows.size(); ++i) out << Listed{rows[i].id, names[i]};
    return out;
}

}  // namespace listnames
