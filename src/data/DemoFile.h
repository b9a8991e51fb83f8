#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// Makes data files full of believable classes, for trying the program out, for screenshots and for
// the benchmarks. The same plan and seed always give the same file.
namespace demo {

struct ClassPlan {
    QString name;
    QString term;
    int students = 25;
    int assignments = 12;
    double scoredFraction = 1.0;  // share of the cells that hold a score
    bool weighted = false;
};

struct Plan {
    QList<ClassPlan> classes;
    std::int64_t fillerScores = 0;  // extra scores in past classes of the same students, to make a file big
    std::uint32_t seed = 2026;
    QString password;
};

struct Result {
    QList<int> classIds;  // in the order the classes were asked for
    std::int64_t scores = 0;
};

// The file a teacher would recognise: four classes of one school year, some students in several.
Plan SchoolYear();

// Creates the data file at path (which must not exist) and fills it, whole or not at all. Throws
// engine::DbError, saying why in the teacher's words.
Result Generate(const QString& path, const Plan& plan);

}  // namespace demo
