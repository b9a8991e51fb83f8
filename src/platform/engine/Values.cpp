#include "Values.h"

#include "DbError.h"
#include "platform/runtime/Runtime.h"

#include <QDateTime>
#include <cmath>

namespace engine {

QHash<QString, int>& lockUsers() {
    static QHash<QString, int> users;
    return users;
}

QString quoteName(const QString& name) { return "\"" + QString(name).replace("\"", "\"\"") + "\""; }

Kind kindOf(const char* declared) {
    if (!declared) return Kind::Any;
    const QString d = QString::fromUtf8(declared).toUpper();
    if (d == "INTEGER") return Kind::Long;
    if (d == "SMALLINT") return Kind::Integer;
    if (d == "REAL") return Kind::Single;
    if (d == "DATETIME") return Kind::Date;
    if (d == "BOOLEAN") return Kind::Boolean;
    if (d.startsWith("VARCHAR") || d == "TEXT") return Kind::Text;
    return Kind::Any;
}

[[noreturn]] void conversionError() { throw DbError(ErrConversion, "Data type conversion error."); }

void bindValue(sqlite3_stmt* st, int index, const QVariant& value, Kind kind) {
    if (value.isNull() || !value.isValid()) {
        sqlite3_bind_null(st, index);
        return;
    }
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
            if (!runtime::FitsSingle(v)) throw DbError(ErrNumericOverflow, "Numeric field overflow.");
            sqlite3_bind_double(st, index, runtime::ToSingle(v));
            return;
        }
        case Kind::Long:
        case Kind::Integer: {
            const double v = std::nearbyint(asNumber());
            const double limit = kind == Kind::Long ? 2147483647.0 : 32767.0;
            if (!(v >= -limit - 1 && v <= limit)) throw DbError(ErrNumericOverflow, "Numeric field overflow.");
            sqlite3_bind_int64(st, index, static_cast<sqlite3_int64>(v));
            return;
        }
        case Kind::Boolean:
            sqlite3_bind_int(st, index, asNumber() != 0.0 ? 1 : 0);
            return;
        case Kind::Date: {
            QDateTime dt;
            if (type == QMetaType::QDate) {
                dt = value.toDate().startOfDay();
            } else if (type == QMetaType::QDateTime) {
                dt = value.toDateTime();
            } else if (type == QMetaType::QString) {
                const QVariant stored = runtime::DateFromStorage(value.toString());
                if (stored.isValid()) {
                    dt = stored.typeId() == QMetaType::QDate ? stored.toDate().startOfDay() : stored.toDateTime();
                } else if (auto d = runtime::ParseDate(value.toString())) {
                    dt = d->startOfDay();
                }
            }
            if (!dt.isValid()) conversionError();
            const QByteArray text = runtime::DateToStorage(dt).toUtf8();
            sqlite3_bind_text(st, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case Kind::Text: {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(st, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case Kind::Any:
            break;
    }
    switch (type) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
            sqlite3_bind_int64(st, index, value.toLongLong());
            return;
        case QMetaType::Bool:
            sqlite3_bind_int(st, index, value.toBool() ? 1 : 0);
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(st, index, value.toDouble());
            return;
        default: {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(st, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

QVariant readValue(sqlite3_stmt* st, int col, Kind kind) {
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER: {
            const qint64 v = sqlite3_column_int64(st, col);
            if (kind == Kind::Boolean) return QVariant(v != 0);
            if (kind == Kind::Single) return QVariant(double(v));
            if (kind == Kind::Long || kind == Kind::Integer) return QVariant(int(v));
            return QVariant(v);
        }
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, col));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            const QString s = QString::fromUtf8(text, sqlite3_column_bytes(st, col));
            if (kind == Kind::Date) {
                const QVariant d = runtime::DateFromStorage(s);
                if (d.isValid()) return d;
            }
            return QVariant(s);
        }
    }
}

}  // namespace engine
