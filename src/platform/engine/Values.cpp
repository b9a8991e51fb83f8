/*
 * Converts values between QVariant and SQLite according to a column's Kind, which is read from the
 * declared type text. storedValue turns a value into what a column of that kind holds, throwing
 * conversion or overflow errors; bindValue binds that result, and readValue maps a result column
 * back using the kind. argumentValue and setResult do the same for SQL function arguments and
 * results, with no kind. Dates are stored as text through runtime::DateToStorage and read back
 * with DateFromStorage.
 */
#include "Values.h"

#include "DbError.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

namespace engine {

// Embedded quotes are doubled: a"b becomes "a""b".
QString quoteName(const QString& name) { return "\"" + QString(name).replace("\"", "\"\"") + "\""; }

Kind kindOf(const char* declared) {
    // A null declared type, as for expression columns, gives Any.
    if (!declared) return Kind::Any;
    const QString d = QString::fromUtf8(declared).toUpper();
    if (d == "INTEGER") return Kind::Long;
    if (d == "SMALLINT") return Kind::Integer;
    if (d == "REAL") return Kind::Single;
    if (d == "DATETIME") return Kind::Date;
    if (d == "BOOLEAN") return Kind::Boolean;
    // Whole-name matches only, apart from VARCHAR, which matches by prefix: "varchar(50)" is Text,
    // while "INT" or "BIGINT" is Any.
    if (d.startsWith("VARCHAR") || d == "TEXT") return Kind::Text;
    return Kind::Any;
}

[[noreturn]] void conversionError() {
    throw DbError(ErrConversion, QCoreApplication::translate("Engine", "Data type conversion error."));
}

QVariant storedValue(const QVariant& value, Kind kind) {
    if (value.isNull() || !value.isValid()) return {};
    const int type = value.typeId();
    auto asNumber = [&]() -> double {
        if (type == QMetaType::QString) {
            const auto v = runtime::ParseNumber(value.toString());
            if (!v) conversionError();
            return *v;
        }
        if (type == QMetaType::Bool) return value.toBool() ? 1.0 : 0.0;
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok) conversionError();
        return v;
    };
    switch (kind) {
        case Kind::Single: {
            const double v = asNumber();
            if (!runtime::FitsSingle(v))
                throw DbError(ErrNumericOverflow, QCoreApplication::translate("Engine", "Numeric field overflow."));
            return runtime::ToSingle(v);
        }
        case Kind::Long:
        case Kind::Integer: {
            // Rounded before the range check: 32767.4 becomes 32767 and fits Integer, 32767.6
            // becomes 32768 and overflows.
            const double v = std::nearbyint(asNumber());
            const double limit = kind == Kind::Long ? 2147483647.0 : 32767.0;
            // Accepts -32768 to 32767 for Integer, -2147483648 to 2147483647 for Long; the negated
            // test also rejects NaN.
            if (!(v >= -limit - 1 && v <= limit))
                throw DbError(ErrNumericOverflow, QCoreApplication::translate("Engine", "Numeric field overflow."));
            return int(v);
        }
        case Kind::Boolean:
            // Any nonzero number is true; the text "0" parses to 0 and gives false.
            return asNumber() != 0.0;
        case Kind::Date: {
            QDateTime dt;
            if (type == QMetaType::QDate) {
                dt = value.toDate().startOfDay();
            } else if (type == QMetaType::QDateTime) {
                dt = value.toDateTime();
            } else if (type == QMetaType::QString) {
                // Text is first tried in storage form, then parsed as a date; a date alone starts
                // at midnight.
                const QVariant stored = runtime::DateFromStorage(value.toString());
                if (stored.isValid()) {
                    dt = stored.typeId() == QMetaType::QDate ? stored.toDate().startOfDay() : stored.toDateTime();
                } else if (auto d = runtime::ParseDate(value.toString())) {
                    dt = d->startOfDay();
                }
            }
            if (!dt.isValid()) conversionError();
            // A round trip through the storage form makes the result equal what reading the stored
            // text back gives.
            return runtime::DateFromStorage(runtime::DateToStorage(dt));
        }
        case Kind::Text:
            return value.toString();
        case Kind::Any:
            break;
    }
    // Any passes the value through unchanged.
    return value;
}

namespace {

void bindText(sqlite3_stmt* st, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed on return.
    sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace

void bindValue(sqlite3_stmt* st, int index, const QVariant& value, Kind kind) {
    // Every bind goes through storedValue, so conversion and overflow errors are raised here,
    // before the statement runs.
    const QVariant stored = storedValue(value, kind);
    if (stored.isNull() || !stored.isValid()) {
        sqlite3_bind_null(st, index);
        return;
    }
    switch (kind) {
        case Kind::Single:
            sqlite3_bind_double(st, index, stored.toDouble());
            return;
        case Kind::Long:
        case Kind::Integer:
            sqlite3_bind_int64(st, index, stored.toInt());
            return;
        case Kind::Boolean:
            sqlite3_bind_int(st, index, stored.toBool() ? 1 : 0);
            return;
        case Kind::Date:
            bindText(st, index, runtime::DateToStorage(stored.typeId() == QMetaType::QDate ? stored.toDate().startOfDay()
                                                                                           : stored.toDateTime()));
            return;
        case Kind::Text:
            bindText(st, index, stored.toString());
            return;
        case Kind::Any:
            break;
    }
    // For Any the value is bound by its own runtime type; types not listed are bound as text.
    switch (stored.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
            sqlite3_bind_int64(st, index, stored.toLongLong());
            return;
        case QMetaType::Bool:
            sqlite3_bind_int(st, index, stored.toBool() ? 1 : 0);
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(st, index, stored.toDouble());
            return;
        default:
            bindText(st, index, stored.toString());
    }
}

QVariant readValue(sqlite3_stmt* st, int col, Kind kind) {
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER: {
            const qint64 v = sqlite3_column_int64(st, col);
            // Integers are shaped by the kind; Long and Integer are narrowed to int, other kinds
            // stay qint64.
            if (kind == Kind::Boolean) return QVariant(v != 0);
            if (kind == Kind::Single) return QVariant(double(v));
            if (kind == Kind::Long || kind == Kind::Integer) return QVariant(int(v));
            return QVariant(v);
        }
        case SQLITE_FLOAT:
            // Floats are returned as double whatever the kind.
            return QVariant(sqlite3_column_double(st, col));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            const QString s = QString::fromUtf8(text, sqlite3_column_bytes(st, col));
            if (kind == Kind::Date) {
                const QVariant d = runtime::DateFromStorage(s);
                // A Date column whose text is not in storage form is returned as the plain string.
                if (d.isValid()) return d;
            }
            return QVariant(s);
        }
    }
}

QVariant argumentValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            // Without a kind, integers stay 64-bit and text is returned as a string.
            return QVariant(qint64(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_value_double(value));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    }
}

void setResult(sqlite3_context* context, const QVariant& value) {
    if (value.isNull() || !value.isValid()) {
        sqlite3_result_null(context);
        return;
    }
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        // Booleans are returned as the integers 1 and 0; any type not listed is returned as text.
        case QMetaType::Bool:
            sqlite3_result_int64(context, value.toLongLong());
            return;
        case QMetaType::Double:
            sqlite3_result_double(context, value.toDouble());
            return;
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
}

}  // namespace engine
