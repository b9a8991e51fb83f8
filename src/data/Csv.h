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

// A file as the spreadsheet that saved it wrote it: UTF-8 (with or without a byte-order mark),
// UTF-16 with one (Excel's "Unicode Text"), or else Windows-1252 (LibreOffice's and Excel's
// "CSV" in Western Europe), which reads any bytes.
struct Text {
    QString text;
    QString encoding;  // "UTF-8", "UTF-16" or "Windows-1252" (ISO-8859-1 where ICU is missing)
};
Text Decode(const QByteArray& bytes);

// The separator a list uses, found in its first line outside quotes: the most frequent of comma,
// semicolon and tab (a comma when none is there).
char FindSeparator(const QString& text);

// The rows of decoded text whose fields the separator divides. Nothing when the text holds a
// character no text file holds or a quote is left open; error then says so, with the line.
std::optional<QList<QStringList>> ReadText(const QString& text, char separator, QString* error);

// Rows as a file: fields with a comma, semicolon or tab (whichever the separator), quotes, line
// breaks, edge blanks, a leading apostrophe or byte-order mark in quotes; lines ended by CR LF.
QByteArray Write(const QList<QStringList>& rows, char separator = ',');

// A text field as a spreadsheet shows it, never as a formula: text that begins with =, +, -, @, a
// tab or a carriage return (after any apostrophes) gets a leading apostrophe, which the
// spreadsheet shows or hides but never runs. Numbers are not text fields: -5 stays -5.
QString AsText(const QString& text);
// The text again, from a field read: that one leading apostrophe removed.
QString FromText(const QString& field);

}  // namespace csv
