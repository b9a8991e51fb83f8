#pragma once

#include "platform/engine/Engine.h"

#include <QList>
#include <QString>
#include <cstdint>

// How lists that offer classes or students name them, so that two of one name can be told apart:
// a class by its term ("Biology (Fall 2026)"), a student by the ID beside a name another student
// of the list shares ("Jensen, Lena (S-104)").
namespace listnames {

// "name (term)", or the name alone for a class without a term.
QString ClassName(const QString& name, const QString& term);

// The names, each with its ID beside it where another of the names is the same ("(no ID)" for a
// student without one).
QStringList TellApart(const QStringList& names, const QStringList& ids);

struct Listed {
    std::int32_t id = 0;  // ClassID or StudentID
    QString text;
};

// Whether the file holds a class of this name and term (in any case), and the question asked
// before another one is added: "A class named Biology for the term Fall is already in the file. …"
bool HasClass(const engine::Database& db, const QString& name, const QString& term);
QString SecondClassQuestion(const QString& name, const QString& term);

// Every class of the file, by name, then term, then the order they were made in.
QList<Listed> Classes(const engine::Database& db);

// The students of the file, or those on the roster of `classId`, ordered by name as a person reads it.
QList<Listed> Students(const engine::Database& db, std::int32_t classId = 0);

}  // namespace listnames
