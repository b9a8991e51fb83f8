#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <sqlite3.h>

// Inside the engine: how program values and SQLite values meet.
namespace engine {

QString quoteName(const QString& name);

// What the declared type of a column says about its values.
enum class Kind { Any, Text, Long, Integer, Single, Date, Boolean };
Kind kindOf(const char* declared);

[[noreturn]] void conversionError();

// A program value converted the way the field's type asks: what the file holds once it is
// stored, as reading it back gives it. Conversion errors are thrown.
QVariant storedValue(const QVariant& value, Kind kind);
// Binds a program value to a statement parameter, converted the way the field's type asks.
void bindValue(sqlite3_stmt* st, int index, const QVariant& value, Kind kind);
QVariant readValue(sqlite3_stmt* st, int col, Kind kind);
// An SQL function's argument as a program value, and its result from one.
QVariant argumentValue(sqlite3_value* value);
void setResult(sqlite3_context* context, const QVariant& value);

}  // namespace engine
