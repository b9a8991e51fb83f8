// The selection formula: any text either compiles into a condition SQLite accepts, with one value
// for each of its parameters, or is refused with a message and a position inside the text.

#include "reportengine/Formula.h"

#include <cstdint>
#include <cstdlib>
#include <sqlite3.h>

namespace {

sqlite3* database() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        sqlite3_exec(d, "CREATE TABLE ScoreSummary (StudentID INTEGER, Name TEXT, Date DATETIME, Score REAL)", nullptr, nullptr, nullptr);
        return d;
    }();
    return db;
}

const QList<formula::Field>& fields() {
    static const QList<formula::Field> list{
        {"ScoreSummary.StudentID", "\"ScoreSummary\".\"StudentID\"", false},
        {"ScoreSummary.Name", "\"ScoreSummary\".\"Name\"", false},
        {"ScoreSummary.Date", "\"ScoreSummary\".\"Date\"", true},
        {"ScoreSummary.Score", "\"ScoreSummary\".\"Score\"", false},
    };
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    formula::Error error{0, {}};
    const auto compiled = formula::Compile(text, fields(), &error);
    if (!compiled) {
        if (error.message.isEmpty() || error.position < 1 || error.position > text.size() + 1) std::abort();
        return 0;
    }
    if (compiled->where.isEmpty()) return 0;
    sqlite3_stmt* st = nullptr;
    // As a report reads it: the selection inside the query that sorts it.
    const QByteArray sql =
        ("SELECT \"Name\" FROM (SELECT \"Name\", \"Score\" FROM ScoreSummary WHERE " + compiled->where + ") ORDER BY 1")
            .toUtf8();
    if (sqlite3_prepare_v2(database(), sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) std::abort();
    if (sqlite3_bind_parameter_count(st) != compiled->params.size()) std::abort();
    sqlite3_finalize(st);
    return 0;
}
