#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

// Comma-separated values as spreadsheets read and write them (RFC 4180), in UTF-8. Reading is
// done by libcsv; writing quotes a field only when it must.
namespace csv {

// The rows of a file (a byte-order mark is skipped, blank lines too). Nothing when the file is
// not UTF-8 text or a quote is left open; error then says so, with the line.
std::optional<QList<QStringList>> Read(const QByteArray& bytes, QString* error);

// Rows as a file: fields with commas, quotes, line breaks, edge blanks or a leading byte-order
// mark in quotes, lines ended by CR LF.
QByteArray Write(const QList<QStringList>& rows);

}  // namespace csv
