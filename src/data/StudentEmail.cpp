/*
 * Keeps a student's e-mail address in its own table, created on demand by AddTable, and checks,
 * reads and writes it.
 */
#include "StudentEmail.h"

#include <QRegularExpression>

namespace email {

void AddTable(engine::Database& db) {
    if (db.TableExists("StudentEmails")) return;
    // The cascade removes the address with its student.
    db.Execute("CREATE TABLE StudentEmails ("
               "StudentID INTEGER PRIMARY KEY REFERENCES Students (StudentID) ON DELETE CASCADE, "
               "Email VARCHAR(254) NOT NULL CHECK (length(Email) BETWEEN 3 AND 254))");
}

bool IsAddress(const QString& text) {
    static const QRegularExpression address(R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+$)");
    return text.size() <= 254 && address.match(text).hasMatch();
}

QString Of(const engine::Database& db, std::int32_t student) {
    if (!db.TableExists("StudentEmails")) return {};
    const QList<QVariantList> rows = db.Select("SELECT Email FROM StudentEmails WHERE StudentID = ?", {student});
    return rows.isEmpty() ? QString() : rows[0].value(0).toString();
}

void Set(engine::Database& db, std::int32_t student, const QString& address) {
    if (address.isEmpty()) {
        // Deleting an address that is not there changes nothing.
        db.Run("DELETE FROM StudentEmails WHERE StudentID = ?", {student});
        return;
    }
    // The WHERE leaves the row untouched when the stored address is already the same.
    db.Run("INSERT INTO StudentEmails (StudentID, Email) VALUES (?1, ?2) ON CONFLICT (StudentID) DO UPDATE SET Email = ?2 "
           "WHERE Email IS NOT ?2",
           {student, address});
}

}  // namespace email
