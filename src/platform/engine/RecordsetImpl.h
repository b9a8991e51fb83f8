/*
 * Holds the state and the checks that every kind of record set shares: column names and kinds, the
 * current row, an edit buffer with the set of columns written into it, and a position. Subclasses
 * supply moving, counting and bookmarks; indexes, seeking and updating throw unless a subclass
 * overrides them. Each operation on data first calls db(), which throws once the record set is
 * closed or its database connection is gone. Reads come from the edit buffer while AddNew or Edit
 * is pending, and otherwise from the current row.
 */
#pragma once

#include "DatabaseImpl.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <memory>

// Inside the engine: what both kinds of record set share, and how each is opened.
namespace engine {

class RecordsetImpl {
public:
    // None before any row or after a failed move or seek, At on the row held in m_current,
    // AfterLast past the end, Deleted once the current row was removed.
    enum class Position { None, At, AfterLast, Deleted };
    enum class EditMode { None, Edit, AddNew };

    explicit RecordsetImpl(std::shared_ptr<DatabaseImpl> db) : m_db(std::move(db)) {}
    virtual ~RecordsetImpl() = default;

    // Cleared by Recordset::Close; db() refuses every use after that.
    bool open = true;
    QStringList names;
    // Parallel to names: kinds[i] is the kind of the column names[i].
    QList<Kind> kinds;

    DatabaseImpl& db() const {
        if (!open || !m_db || !m_db->db)
            throw DbError(ErrObjectInvalid, QCoreApplication::translate("Engine", "Object invalid or no longer set."));
        return *m_db;
    }

    // Case-insensitive, first match wins; an unknown name throws ErrItemNotFound instead of
    // returning an index.
    int column(const QString& name) const {
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
        throw DbError(ErrItemNotFound,
                      QCoreApplication::translate("Engine", "Item '%1' not found in this collection.").arg(name));
    }

    QVariant field(const QString& name) const {
        db();
        const int c = column(name);
        // A pending edit wins over the position check, so after AddNew fields can be read even
        // with no current row.
        if (m_mode != EditMode::None) return m_buffer[c];
        if (m_position == Position::Deleted)
            throw DbError(ErrRecordDeleted, QCoreApplication::translate("Engine", "Record is deleted."));
        if (m_position != Position::At)
            throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
        return m_current[c];
    }

    void setField(const QString& name, const QVariant& value) {
        db();
        const int c = column(name);
        // Writing needs a pending AddNew or Edit; m_dirty records which columns update will write.
        if (m_mode == EditMode::None)
            throw DbError(ErrUpdateWithoutEdit,
                          QCoreApplication::translate("Engine", "Update or CancelUpdate without AddNew or Edit."));
        m_buffer[c] = value;
        m_dirty.insert(c);
    }

    // Record sets only move forward: before the first row means an empty set.
    bool atBOF() const { return m_position == Position::None && isEmpty(); }
    // A failed seek also leaves None, but in a non-empty set that is neither BOF nor EOF.
    bool atEOF() const { return m_position == Position::AfterLast || (m_position == Position::None && isEmpty()); }
    bool noMatch() const { return m_noMatch; }

    // Leaves m_buffer's contents alone; the next AddNew or Edit replaces them.
    void cancelUpdate() {
        m_mode = EditMode::None;
        m_dirty.clear();
    }

    virtual bool isEmpty() const = 0;
    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual int recordCount() const = 0;
    virtual QString bookmark() const = 0;
    virtual void setBookmark(const QString& b) = 0;
    // By default there is never a last modified record.
    virtual QString lastModified() const {
        throw DbError(ErrNoCurrentRecord, QCoreApplication::translate("Engine", "No current record."));
    }
    virtual void setIndex(const QString&) { notSupported(); }
    // An empty name means no current index.
    virtual QString index() const { return {}; }
    virtual void seek(const QString&, const QVariantList&) { notSupported(); }
    // Does nothing by default.
    virtual void requery() {}
    virtual void addNew() { notUpdatable(); }
    virtual void edit() { notUpdatable(); }
    virtual void update() { notUpdatable(); }
    virtual void deleteRecord() { notUpdatable(); }

protected:
    [[noreturn]] static void notSupported() {
        throw DbError(ErrNotSupported,
                      QCoreApplication::translate("Engine", "Operation is not supported for this type of object."));
    }
    [[noreturn]] static void notUpdatable() {
        throw DbError(ErrReadOnly, QCoreApplication::translate("Engine", "Cannot update. Database or object is read-only."));
    }

    std::shared_ptr<DatabaseImpl> m_db;
    Position m_position = Position::None;
    QVariantList m_current;
    EditMode m_mode = EditMode::None;
    QVariantList m_buffer;
    QSet<int> m_dirty;
    // Set by seek only; other moves leave it as the last seek left it.
    bool m_noMatch = false;
};

// A whole table, positioned through its named indexes.
std::shared_ptr<RecordsetImpl> openTableRecordset(std::shared_ptr<DatabaseImpl> db, const QString& table);
// The rows of a query in the program's dialect, read when the record set opens.
std::shared_ptr<RecordsetImpl> openDynasetRecordset(std::shared_ptr<DatabaseImpl> db, const QString& sql);

}  // namespace engine
