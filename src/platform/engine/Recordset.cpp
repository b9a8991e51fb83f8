/*
 * The public Recordset and Database handles forward each call to a shared RecordsetImpl, checking
 * first that the handle still holds one and that its database is still usable. impl() throws
 * ErrObjectInvalid when either check fails, so after Close every method routed through it fails
 * the same way. Database opens table record sets by table name, and dynasets only after
 * translating the SQL and any filter into the program's dialect.
 */
#include "Dialect.h"
#include "Engine.h"
#include "RecordsetImpl.h"

#include <QCoreApplication>

namespace engine {

RecordsetImpl& Recordset::impl() const {
    if (!m_impl) throw DbError(ErrObjectInvalid, QCoreApplication::translate("Engine", "Object invalid or no longer set."));
    // Called only for its check: it throws when the record set was closed or its database no
    // longer holds a connection.
    m_impl->db();
    return *m_impl;
}

bool Recordset::isOpen() const {
    // Unlike impl(), reports an unusable record set as false instead of throwing, by catching the
    // DbError that db() raises.
    return m_impl && m_impl->open && [&] {
        try {
            m_impl->db();
            return true;
        } catch (const DbError&) {
            return false;
        }
    }();
}

void Recordset::Close() {
    // Marks the shared object closed before dropping this handle's reference, so any other handle
    // to the same object also fails in db().
    if (m_impl) m_impl->open = false;
    m_impl.reset();
}

void Recordset::setIndex(const QString& name) { impl().setIndex(name); }
QString Recordset::index() const { return impl().index(); }
void Recordset::Seek(const QString& comparison, const QVariant& key1, const QVariant& key2) {
    // The first key is always passed, so a seek gets at least one key; the second is added only
    // when the caller gave a valid value.
    QVariantList keys{key1};
    if (key2.isValid()) keys << key2;
    impl().seek(comparison, keys);
}
bool Recordset::NoMatch() const { return impl().noMatch(); }
void Recordset::MoveFirst() { impl().moveFirst(); }
void Recordset::MoveLast() { impl().moveLast(); }
void Recordset::MoveNext() { impl().moveNext(); }
bool Recordset::AtBOF() const { return impl().atBOF(); }
bool Recordset::AtEOF() const { return impl().atEOF(); }
int Recordset::RecordCount() const { return impl().recordCount(); }
QString Recordset::Bookmark() const { return impl().bookmark(); }
void Recordset::setBookmark(const QString& bookmark) { impl().setBookmark(bookmark); }
QString Recordset::LastModified() const { return impl().lastModified(); }
void Recordset::AddNew() { impl().addNew(); }
void Recordset::Edit() { impl().edit(); }
void Recordset::Update() { impl().update(); }
void Recordset::CancelUpdate() { impl().cancelUpdate(); }
void Recordset::Delete() { impl().deleteRecord(); }
QVariant Recordset::field(const QString& name) const { return impl().field(name); }
void Recordset::setField(const QString& name, const QVariant& value) { impl().setField(name, value); }
QStringList Recordset::fieldNames() const { return impl().names; }
void Recordset::Requery() { impl().requery(); }

Recordset Database::OpenTable(const QString& table) {
    // Called only to throw if this database handle is no longer usable, before anything is opened.
    impl();
    return Recordset(openTableRecordset(m_impl, table));
}

Recordset Database::OpenDynaset(const QString& sql, const QString& filter) {
    impl();
    QString text = dialect::translate(sql);
    // The filter is translated on its own and then combined with the already translated query
    // text.
    if (!filter.isEmpty()) text = dialect::addFilter(text, dialect::translate(filter));
    return Recordset(openDynasetRecordset(m_impl, text));
}

}  // namespace engine
