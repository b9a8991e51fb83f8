/*
 * Implements a record set over one table without a cursor, issuing a fresh SQLite query for each
 * move, ordered by the current index columns and then rowid. Each row is known by its rowid, which
 * is also its bookmark and the LastModified value. moveNext asks for the first row whose index key
 * and rowid compare greater than those held for the current row, so it keeps working right after
 * that row is deleted. Writes go through DatabaseImpl::change with INSERT and UPDATE statements
 * cached per set of written columns. Index names map to SQLite indexes named table_index, except
 * the rowid alias column, which is an index by itself.
 */
#include "RecordsetImpl.h"

#include <QCoreApplication>
#include <algorithm>

namespace engine {
namespace {

// A whole table, ordered by its current index (or by its row order when none is named).
class TableRecordset final : public RecordsetImpl {
public:
    TableRecordset(std::shared_ptr<DatabaseImpl> dbImpl, const QString& table) : RecordsetImpl(std::move(dbImpl)) {
        auto& d = db();
        // The table must exist before its columns are read; otherwise construction throws
        // ErrObjectNotFound.
        if (!d.objectExists("table", table))
            throw DbError(ErrObjectNotFound,
                          QCoreApplication::translate("Engine", "The database engine could not find the object '%1'.")
                              .arg(table));
        m_table = table;
        DatabaseImpl::Statement st(d, d.prepare("SELECT name, type, pk FROM pragma_table_info(?)"));
        bindValue(st.get(), 1, table, Kind::Text);
        while (st.step()) {
            names << readValue(st.get(), 0, Kind::Text).toString();
            kinds << kindOf(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
            // A column at primary key position 1 whose declared kind is Long is remembered as the
            // rowid alias, e.g. an INTEGER "ID" primary key.
            if (sqlite3_column_int(st.get(), 2) == 1 && kinds.last() == Kind::Long) m_rowidAlias = names.last();
        }
        // rowid comes first, so result column i + 1 holds names[i]; take() relies on this shift.
        QStringList cols{"rowid"};
        for (const QString& n : std::as_const(names)) cols << quoteName(n);
        m_select = "SELECT " + cols.join(", ") + " FROM " + quoteName(m_table);
    }

    bool isEmpty() const override {
        // Probes for a single row rather than counting.
        DatabaseImpl::Statement st(db(), db().prepare(m_select + " LIMIT 1"));
        return !st.step();
    }

    void setIndex(const QString& name) override {
        auto& d = db();
        // Asking again for the current index, even the empty name, changes nothing.
        if (name == m_index) return;
        if (auto it = m_indexCache.find(name); it != m_indexCache.end()) {
            useIndex(name, it.value());
            return;
        }
        QStringList cols;
        // The rowid alias name orders by that column alone, without looking up a SQLite index.
        if (!m_rowidAlias.isEmpty() && name.compare(m_rowidAlias, Qt::CaseInsensitive) == 0) {
            cols << m_rowidAlias;
        } else {
            DatabaseImpl::Statement st(d, d.prepare("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
            // The SQLite index is looked up as table + "_" + name: index "Name" on table
            // "Customers" is "Customers_Name".
            bindValue(st.get(), 1, m_table + "_" + name, Kind::Text);
            while (st.step()) cols << readValue(st.get(), 0, Kind::Text).toString();
        }
        if (cols.isEmpty())
            throw DbError(ErrItemNotFound,
                          QCoreApplication::translate("Engine", "'%1' isn't an index in this table.").arg(name));
        QList<int> columns;
        // column() throws if an index column is not among the table's columns; nothing is cached
        // then.
        for (const QString& c : cols) columns << column(c);
        m_indexCache.insert(name, columns);
        useIndex(name, columns);
    }

    void useIndex(const QString& name, const QList<int>& columns) {
        m_index = name;
        m_indexColumns = columns;
        // The seek statements for one and for all keys of the index, built once per index.
        m_seekSql.clear();
        // Grows one column at a time, so m_seekSql[k] matches the first k + 1 index columns: for
        // an index on (A, B), [0] tests "A" = ? and [1] tests "A" = ? AND "B" = ?. orderBy uses
        // m_indexColumns, already set above.
        QStringList where;
        for (int c : columns) {
            where << quoteName(names[c]) + " = ?";
            m_seekSql << m_select + " WHERE " + where.join(" AND ") + orderBy(false) + " LIMIT 1";
        }
    }

    QString index() const override { return m_index; }

    void seek(const QString& comparison, const QVariantList& keys) override {
        if (m_indexColumns.isEmpty())
            throw DbError(ErrGeneral, QCoreApplication::translate("Engine", "Operation invalid without a current index."));
        // Only equality seeks; every other comparison throws ErrNotSupported.
        if (comparison != "=") notSupported();
        // Extra keys are ignored and fewer keys match a prefix: two keys on a one-column index use
        // m_seekSql[0].
        const int used = int(std::min(keys.size(), m_indexColumns.size()));
        DatabaseImpl::Statement st(db(), db().prepare(m_seekSql[used - 1]));
        for (int i = 0; i < used; ++i) bindValue(st.get(), i + 1, keys[i], kinds[m_indexColumns[i]]);
        // A seek discards any pending AddNew or Edit, whether or not it finds a row.
        cancelUpdate();
        if (st.step()) {
            take(st.get());
            m_noMatch = false;
        } else {
            // The old values stay in m_current, but with position None field(), bookmark() and
            // edit() refuse them.
            m_position = Position::None;
            m_noMatch = true;
        }
    }

    void moveFirst() override { moveEnd(false); }
    void moveLast() override { moveEnd(true); }

    void moveNext() override { step(); }

    int recordCount() const override {
        // Counts the whole table, independent of the position and the index.
        DatabaseImpl::Statement st(db(), db().prepare("SELECT COUNT(*) FROM " + quoteName(m_table)));
        st.step();
        return sqlite3_column_int(st.get(), 0);
    }

    QString bookmark() const override {
        db();
        if (m_position == Position::Deleted)
            throw DbError(ErrRecordDeleted, QCoreApplication::translate("Engine", "Record is deleted."));
        if (m_position != Position::At)
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        // The bookmark is the rowid as decimal text.
        return QString::number(m_rowid);
    }

    void setBookmark(const QString& b) override {
        bool ok = false;
        const qint64 rowid = b.toLongLong(&ok);
        if (!ok) throw DbError(ErrGeneral, QCoreApplication::translate("Engine", "Not a valid bookmark."));
        // A well-formed bookmark whose row is gone leaves the set Deleted and throws.
        if (!loadRowid(rowid)) {
            m_position = Position::Deleted;
            throw DbError(ErrRecordDeleted, QCoreApplication::translate("Engine", "Record is deleted."));
        }
    }

    QString lastModified() const override {
        // Stays -1 until the first successful update on this record set.
        if (m_lastModified < 0)
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        return QString::number(m_lastModified);
    }

    void addNew() override {
        db();
        m_mode = EditMode::AddNew;
        // One null per column; columns never set stay out of the INSERT, so the table's defaults
        // apply.
        m_buffer = QVariantList(names.size());
        m_dirty.clear();
    }

    void edit() override {
        db();
        if (m_position == Position::Deleted)
            throw DbError(ErrRecordDeleted, QCoreApplication::translate("Engine", "Record is deleted."));
        if (m_position != Position::At)
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        m_mode = EditMode::Edit;
        // Edit starts from the current row's values.
        m_buffer = m_current;
        m_dirty.clear();
    }

    void update() override {
        auto& d = db();
        if (m_mode == EditMode::None)
            throw DbError(ErrUpdateWithoutEdit,
                          QCoreApplication::translate("Engine", "Update or CancelUpdate without AddNew or Edit."));
        QList<int> dirty(m_dirty.begin(), m_dirty.end());
        // Sorted so the placeholders of the cached SQL and the bind order agree, and the same
        // columns give the same cache key.
        std::sort(dirty.begin(), dirty.end());
        // An Edit with nothing written issues no SQL but still makes the current row the last
        // modified one.
        if (m_mode == EditMode::Edit && dirty.isEmpty()) {
            cancelUpdate();
            m_lastModified = m_rowid;
            return;
        }
        const QString& sql = writeSql(m_mode == EditMode::AddNew, dirty);
        sqlite3_int64 added = 0;
        try {
            d.change([&] {
                DatabaseImpl::Statement st(d, d.prepare(sql));
                int i = 1;
                for (int c : dirty) bindValue(st.get(), i++, m_buffer[c], kinds[c]);
                // In an UPDATE the rowid is the last placeholder, after the written columns.
                if (m_mode == EditMode::Edit) sqlite3_bind_int64(st.get(), i, m_rowid);
                st.step(m_table);
                // Read inside the change, right after the insert, while the new row's rowid is
                // known.
                if (m_mode == EditMode::AddNew) added = sqlite3_last_insert_rowid(d.db);
            });
        } catch (const DbError& e) {
            // A refused change leaves nothing pending: the record set is as before AddNew or Edit.
            const QString related = e.number() == ErrRelatedRecordRequired ? relatedMessage() : QString();
            cancelUpdate();
            // A broken relation gets a message naming the missing table, keeping the original
            // error number; other errors are rethrown as they came.
            if (!related.isEmpty()) throw DbError(e.number(), related);
            throw;
        }
        // After AddNew the position is unchanged; the new row becomes LastModified only.
        if (m_mode == EditMode::AddNew) {
            cancelUpdate();
            m_lastModified = added;
            return;
        }
        // The row now holds what was written, as the file stores it: no need to read it again.
        for (int c : dirty) m_buffer[c] = storedValue(m_buffer[c], kinds[c]);
        // The position stays on the same rowid, now holding the written values.
        m_current = m_buffer;
        cancelUpdate();
        m_lastModified = m_rowid;
    }

    void deleteRecord() override {
        auto& d = db();
        if (m_position == Position::Deleted)
            throw DbError(ErrRecordDeleted, QCoreApplication::translate("Engine", "Record is deleted."));
        if (m_position != Position::At)
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        // Any pending edit is dropped before the row is deleted.
        cancelUpdate();
        d.change([&] {
            DatabaseImpl::Statement st(d, d.prepare("DELETE FROM " + quoteName(m_table) + " WHERE rowid = ?"));
            sqlite3_bind_int64(st.get(), 1, m_rowid);
            st.step(m_table);
        });
        // m_rowid and m_current keep the deleted row's key, which step() continues from.
        m_position = Position::Deleted;
    }

private:
    // The INSERT or UPDATE of these columns, built once for each set of columns written.
    const QString& writeSql(bool insert, const QList<int>& columns) {
        QList<int> shape = columns;
        // The prefix keeps the insert and the update of the same columns apart: an update of
        // columns 1 and 3 is keyed [-2, 1, 3].
        shape.prepend(insert ? -1 : -2);
        auto it = m_writeSql.find(shape);
        if (it != m_writeSql.end()) return it.value();
        QString sql;
        if (insert) {
            QStringList cols, marks;
            for (int c : columns) cols << quoteName(names[c]), marks << "?";
            // With no columns written the row gets only default values.
            sql = columns.isEmpty() ? "INSERT INTO " + quoteName(m_table) + " DEFAULT VALUES"
                                    : "INSERT INTO " + quoteName(m_table) + " (" + cols.join(", ") + ") VALUES (" +
                                          marks.join(", ") + ")";
        } else {
            QStringList sets;
            for (int c : columns) sets << quoteName(names[c]) + " = ?";
            sql = "UPDATE " + quoteName(m_table) + " SET " + sets.join(", ") + " WHERE rowid = ?";
        }
        return m_writeSql.insert(shape, sql).value();
    }

    QString orderBy(bool descending) const {
        QStringList parts;
        for (int c : m_indexColumns) parts << quoteName(names[c]) + (descending ? " DESC" : "");
        // rowid is the last sort part, so rows with equal index keys still have one fixed order;
        // descending reverses every part for moveLast.
        parts << QString("rowid") + (descending ? " DESC" : "");
        return " ORDER BY " + parts.join(", ");
    }

    void take(sqlite3_stmt* st) {
        // Column 0 is the rowid; each names[i] is read from column i + 1 with its own kind.
        m_rowid = sqlite3_column_int64(st, 0);
        m_current = QVariantList();
        m_current.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) m_current << readValue(st, i + 1, kinds[i]);
        m_position = Position::At;
    }

    bool loadRowid(qint64 rowid) {
        DatabaseImpl::Statement st(db(), db().prepare(m_select + " WHERE rowid = ?"));
        sqlite3_bind_int64(st.get(), 1, rowid);
        // A pending edit is dropped even when no row is found.
        cancelUpdate();
        if (!st.step()) return false;
        take(st.get());
        return true;
    }

    void moveEnd(bool last) {
        DatabaseImpl::Statement st(db(), db().prepare(m_select + orderBy(last) + " LIMIT 1"));
        cancelUpdate();
        // An empty table leaves no current row and throws ErrNoCurrentRecord.
        if (!st.step()) {
            m_position = Position::None;
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        }
        take(st.get());
    }

    // From the current (or just deleted) row to the next in index order.
    void step() {
        db();
        // Deleted is allowed: the deleted row's key and rowid are still held, so the next row can
        // be found.
        if (m_position == Position::None || m_position == Position::AfterLast)
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        QStringList cols, marks;
        for (int c : m_indexColumns) cols << quoteName(names[c]), marks << "?";
        cols << "rowid";
        marks << "?";
        // A row value comparison: an index on A gives ("A", rowid) > (?, ?), the next row by A and
        // then rowid; with no index it is (rowid) > (?).
        const QString where = "(" + cols.join(", ") + ") > (" + marks.join(", ") + ")";
        DatabaseImpl::Statement st(db(), db().prepare(m_select + " WHERE " + where + orderBy(false) + " LIMIT 1"));
        int i = 1;
        for (int c : m_indexColumns) bindValue(st.get(), i++, m_current[c], kinds[c]);
        sqlite3_bind_int64(st.get(), i, m_rowid);
        cancelUpdate();
        if (st.step()) {
            take(st.get());
        } else {
            // Past the last row the set is at EOF; a further MoveNext throws.
            m_position = Position::AfterLast;
        }
    }

    // Names the table whose row is missing when an insertion or change breaks a relation.
    QString relatedMessage() {
        // For each foreign key of the table, checks whether the parent table has the pending value
        // of the child column; the first value not found names that table. Null values are skipped
        // and values are bound as Long.
        auto& d = db();
        QString missing;
        DatabaseImpl::Statement st(d, d.prepare("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?)"));
        bindValue(st.get(), 1, m_table, Kind::Text);
        QList<QStringList> relations;
        while (st.step())
            relations << QStringList{readValue(st.get(), 0, Kind::Text).toString(), readValue(st.get(), 1, Kind::Text).toString(),
                                     readValue(st.get(), 2, Kind::Text).toString()};
        for (const QStringList& r : relations) {
            const QVariant value = m_buffer.value(column(r[1]));
            if (value.isNull()) continue;
            DatabaseImpl::Statement probe(d, d.prepare("SELECT 1 FROM " + quoteName(r[0]) + " WHERE " + quoteName(r[2]) + " = ?"));
            bindValue(probe.get(), 1, value, Kind::Long);
            if (!probe.step()) {
                missing = r[0];
                break;
            }
        }
        return QCoreApplication::translate(
                   "Engine", "You cannot add or change a record because a related record is required in table '%1'.")
            .arg(missing);
    }

    QString m_table;
    QString m_rowidAlias;
    QString m_select;
    QString m_index;
    QList<int> m_indexColumns;
    QHash<QString, QList<int>> m_indexCache;
    QStringList m_seekSql;
    QHash<QList<int>, QString> m_writeSql;  // by -1 (insert) or -2 (update) and the columns
    qint64 m_rowid = -1;
    qint64 m_lastModified = -1;
};

}  // namespace

std::shared_ptr<RecordsetImpl> openTableRecordset(std::shared_ptr<DatabaseImpl> db, const QString& table) {
    // Throws from the constructor when the table does not exist.
    return std::make_shared<TableRecordset>(std::move(db), table);
}

}  // namespace engine
