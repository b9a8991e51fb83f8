#pragma once

// The anchors the grade sheet is measured against: the raw SQLite statements that do the same
// work as the program, and what a Qt developer gets out of the box for the same class, a plain
// QTableView over a table model of the class's texts whose standard editor commits every
// keystroke through the model to the same statements.

#include <QList>
#include <QSize>
#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace anchors {

// A cached statement in use; reset when done with, so that no read stays open between uses.
class Query {
public:
    explicit Query(sqlite3_stmt* st) : m_st(st) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    operator sqlite3_stmt*() const { return m_st; }

private:
    sqlite3_stmt* m_st;
};

// Raw statements on their own connection, set up as the program sets up its own.
class Raw {
public:
    explicit Raw(const QString& path);
    ~Raw();
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    // synchronous=FULL (durable commits, as the program's) or OFF.
    void setDurable(bool durable);
    Query st(const std::string& sql);
    std::vector<int> ids(const std::string& sql, int classId);
    std::vector<int> roster(int classId);
    std::vector<int> assignments(int classId);
    // Gives the student a score for the assignment if none is stored, so that a keystroke changes one.
    void ensureScore(int student, int assignment);

    // The grid's reads: roster, assignments, averages and grades, scores, each column read.
    void fillReads(int classId);
    // What one keystroke needs, in one durable commit: find the score, change it, record the
    // change in the history (the cell's entry, or a new one), read the class's choice of weights
    // and the student's scores in the class, store the average.
    double keystroke(int student, int assignment, int classId, double score);
    // A copy of the file at once through SQLite's online backup, flushed to the disk.
    void backupTo(const QString& path);
    // Every average of the class recomputed and stored in one transaction.
    void recomputeClass(int classId);
    // The same for a class that adds up by categories: the categories and each student's scores
    // with their assignments' categories read raw, each category's result and their mean computed
    // by the same rules as the program's.
    void recomputeClassByCategories(int classId);
    // An assignment's row and its scores, as read from the file.
    struct SavedAssignment {
        int id = 0, classId = 0;
        std::string description, date;
        double maximumPoints = 0, weight = 1;
        struct Score {
            int student;
            double score;
            int late, drop;
        };
        std::vector<Score> scores;
    };
    SavedAssignment saveAssignment(int assignmentId);
    // The assignment and its scores put back, and deleted again, each with the class's averages
    // computed again, in one transaction each.
    void restoreAssignment(const SavedAssignment& saved);
    void deleteAssignment(const SavedAssignment& saved);
    // The figures of the statistics window, each computed by SQLite.
    struct Statistics {
        struct Assignment {
            int id;
            std::string description, date;
            double maximumPoints;
        };
        struct Figures {
            int assignment, scored;
            double mean, lowest, highest, median;
            int excused;
        };
        struct Bin {
            int assignment, bin, count;
        };
        std::vector<double> averages;
        std::vector<Assignment> assignments;
        std::vector<Figures> figures;
        std::vector<Bin> bins;
    };
    Statistics classStatistics(int classId);

private:
    bool weighted(int classId);
    double average(int student, int classId, bool weighted);
    void storeAverage(int student, int classId, double average);

    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*> m_cache;
};

// How the grade sheet's grid is laid out, so that the plain table shows as many cells alike.
struct GridShape {
    QList<int> widths;
    QSize size;
    int rowHeight = 0;
    int headingHeight = 0;
};

// A plain Qt table of one class: names, average, grade, then a column per assignment.
class PlainTable {
public:
    PlainTable(const QString& path, int classId, const GridShape& shape);
    ~PlainTable();

    QTableView& view() { return m_view; }
    Raw& raw() { return m_raw; }
    // Reads the class into a new model and shows it.
    void fill();
    // Opens the standard editor on a score cell; it commits every keystroke through the model.
    void startEditing(int row, int column);
    QWidget* editor() const;

private:
    Raw m_raw;
    int m_classId;
    GridShape m_shape;
    QTableView m_view;
    std::unique_ptr<QAbstractTableModel> m_model;
    std::vector<int> m_students, m_assignments;  // by row, by column
    bool m_weighted = false;
};

}  // namespace anchors
