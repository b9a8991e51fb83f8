/*
 * Reads every row of a SQL query into memory when the record set opens, then walks those rows by
 * index. requery prepares the text once, takes the column names and kinds from the result, copies
 * each row and moves to the first one if there is any. The moves and bookmarks then only change
 * m_index, m_current and m_position over the rows already held, so later changes to the file show
 * only after requery.
 */
#include "RecordsetImpl.h"

#include <QCoreApplication>

namespace engine {
namespace {

// The rows of a query, read when the record set opens.
class DynasetRecordset final : public RecordsetImpl {
public:
    DynasetRecordset(std::shared_ptr<DatabaseImpl> dbImpl, const QString& sql)
        : RecordsetImpl(std::move(dbImpl)), m_sql(sql) {
        requery();
    }

    void requery() override {
        auto& d = db();
        // Owned (true), so the guard finalizes the statement instead of keeping it in the
        // connection's cache; a failing step throws through fail.
        DatabaseImpl::Statement st(d, d.prepareOnce(m_sql), true);
        const int n = sqlite3_column_count(st.get());
        names.clear();
        kinds.clear();
        m_rows.clear();
        // Cleared before reading, so if a step throws partway through, the set is left with no
        // current row.
        m_index = -1;
        m_position = Position::None;
        for (int i = 0; i < n; ++i) {
            names << QString::fromUtf8(sqlite3_column_name(st.get(), i));
            kinds << kindOf(sqlite3_column_decltype(st.get(), i));
        }
        while (st.step()) {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i) row << readValue(st.get(), i, kinds[i]);
            m_rows << row;
        }
        if (!m_rows.isEmpty()) go(0);
    }

    bool isEmpty() const override { return m_rows.isEmpty(); }

    void moveFirst() override {
        db();
        if (m_rows.isEmpty()) throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        go(0);
    }

    void moveLast() override {
        db();
        if (m_rows.isEmpty()) throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        go(int(m_rows.size()) - 1);
    }

    void moveNext() override {
        db();
        if (m_position == Position::AfterLast || m_rows.isEmpty())
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        // Stepping past the last row: with 3 rows at index 2, m_index becomes 3 and the position
        // AfterLast, and a further moveNext throws.
        if (m_index + 1 >= m_rows.size()) {
            m_index = int(m_rows.size());
            m_position = Position::AfterLast;
        } else {
            go(m_index + 1);
        }
    }

    int recordCount() const override { return int(m_rows.size()); }

    QString bookmark() const override {
        if (m_position != Position::At)
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        // The bookmark is the row's index as text, e.g. "2"; setBookmark accepts only 0 to rows-1,
        // and after requery it names whatever row now has that index.
        return QString::number(m_index);
    }

    void setBookmark(const QString& b) override {
        bool ok = false;
        const int i = b.toInt(&ok);
        if (!ok || i < 0 || i >= m_rows.size())
            throw DbError(ErrGeneral, QCoreApplication::translate("Engine", "Not a valid bookmark."));
        go(i);
    }

private:
    void go(int i) {
        m_index = i;
        m_current = m_rows[i];
        m_position = Position::At;
    }

    QString m_sql;
    QList<QVariantList> m_rows;
    int m_index = -1;
};

}  // namespace

std::shared_ptr<RecordsetImpl> openDynasetRecordset(std::shared_ptr<DatabaseImpl> db, const QString& sql) {
    return std::make_shared<DynasetRecordset>(std::move(db), sql);
}

}  // namespace engine
