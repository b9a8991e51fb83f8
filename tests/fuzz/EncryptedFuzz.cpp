// Encrypted grade books changed outside the program: a whole encrypted file with the input's edits
// applied (bytes changed, the file cut short), opened with the right key as the program opens a
// file and read through. Each is refused with words, or reads as a grade book; none crashes.
//
// The input is a list of edits of five bytes each: a position in the file (four bytes) and the
// byte written there; a first byte of 0xFF cuts the file at the first edit's position instead.

#include "data/Schema.h"
#include "platform/engine/Engine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

const engine::cipher::Key& key() {
    static const engine::cipher::Key k{QByteArray(engine::cipher::kKeySize, '\x5a'), QByteArray(engine::cipher::kSaltSize, '\x17')};
    return k;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// A small grade book, encrypted with the key.
QByteArray encryptedBook() {
    const QString plain = QDir(folder().path()).filePath("plain.TLR");
    const QString encrypted = QDir(folder().path()).filePath("encrypted.TLR");
    engine::Database db = engine::Workspace::Default().CreateDatabase(plain, schema::kLocale);
    schema::CreateSchema(db);
    db.Execute("INSERT INTO Classes (ClassName, Term, UseWeight) VALUES ('Biology', 'Fall', 0)");
    db.Execute("INSERT INTO Students (FirstName, LastName) VALUES ('Ann', 'Lee'), ('Bob', 'Ray')");
    db.Execute("INSERT INTO Assignments (ClassID, Description, MaximumPoints, Date) VALUES (1, 'Q1', 10, '2026-09-01')");
    db.Execute("INSERT INTO Scores (StudentID, AssignmentID, Score) VALUES (1, 1, 7), (2, 1, 9.5)");
    db.ExportTo(encrypted, key());
    db.Close();
    QFile file(encrypted);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray book = encryptedBook();
    QByteArray bytes = book;
    const bool cut = size > 0 && data[0] == 0xFF;
    for (size_t i = cut ? 1 : 0; i + 5 <= size; i += 5) {
        const quint32 at = (quint32(data[i]) | quint32(data[i + 1]) << 8 | quint32(data[i + 2]) << 16 | quint32(data[i + 3]) << 24) %
                           quint32(bytes.size() + 1);
        if (cut) {
            bytes.truncate(qsizetype(at));
            break;
        }
        if (qsizetype(at) < bytes.size()) bytes[qsizetype(at)] = char(data[i + 4]);
    }
    const QString path = QDir(folder().path()).filePath("changed.TLR");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
    file.close();
    try {
        engine::Database db = engine::Workspace::Default().OpenDatabase(path, engine::Workspace::Mode::ReadOnly, key());
        schema::ShapeProblem(db);
        db.Select("SELECT s.Score, a.MaximumPoints FROM Scores s JOIN Assignments a ON a.AssignmentID = s.AssignmentID");
        db.Select("PRAGMA integrity_check");
        db.Close();
    } catch (const engine::DbError& e) {
        if (e.description().isEmpty()) std::abort();
    }
    return 0;
}
