/*
 * Works out the next term's likely name and copies a class into a new class for a given term. Make
 * reads the old class row, inserts the copy, and copies the roster. It then copies the grading
 * scale, categories and other-weight through the grading and categories modules, all inside one
 * transaction, so a throw from any step leaves no part of the new class.
 */
#include "NewTerm.h"

#include "Categories.h"
#include "GradingScale.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace newterm {

QString Suggested(const QString& term) {
    // A four-digit year, and a two-digit one after a dash or slash ("2026-27", "2026/27").
    static const QRegularExpression years(R"((\d{4})|(?<=[-/])(\d{2})\b)");
    QString out;
    qsizetype from = 0;
    for (auto it = years.globalMatch(term); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text between one match and the next is copied as it stands.
        out += term.mid(from, m.capturedStart() - from);
        const QString year = m.captured();
        const int next = year.toInt() + 1;
        // A two-digit year wraps and keeps its two digits: "2026-27" gives "2027-28", and
        // "1999/99" gives "2000/00", since 100 % 100 is 0, padded to "00".
        out += year.size() == 4 ? QString::number(next) : QString("%1").arg(next % 100, 2, 10, QChar('0'));
        from = m.capturedEnd();
    }
    return out + term.mid(from);
}

std::int32_t Make(engine::Database& db, std::int32_t classId, const QString& term) {
    std::int32_t made = 0;
    engine::InTransaction(db, [&] {
        const QList<QVariantList> was = db.Select("SELECT ClassName, Notes, UseWeight FROM Classes WHERE ClassID = ?", {classId});
        if (was.isEmpty())
            throw engine::DbError(engine::ErrObjectNotFound,
                                  QCoreApplication::translate("NewTerm", "The class is no longer in the file."));
        db.Run("INSERT INTO Classes (ClassName, Term, Notes, UseWeight) VALUES (?, ?, ?, ?)",
               {was[0][0], term, was[0][1], was[0][2]});
        // last_insert_rowid is read right after the class insert, before the roster insert, so it
        // is the new ClassID on this connection.
        made = std::int32_t(db.Select("SELECT last_insert_rowid()").value(0).value(0).toInt());
        db.Run("INSERT INTO StudentClass (StudentID, ClassID) SELECT StudentID, ? FROM StudentClass WHERE ClassID = ?",
               {made, classId});
        // An empty scale is not copied, and an other-weight of 0 is not stored.
        if (const grading::Scale scale = grading::OfClass(db, classId); !scale.isEmpty()) grading::SetForClass(db, made, scale);
        for (const categories::Stored& c : categories::OfClass(db, classId)) categories::Add(db, made, c);
        if (const double other = categories::OtherWeight(db, classId); other != 0) categories::SetOtherWeight(db, made, other);
    });
    return made;
}

}  // namespace newterm
