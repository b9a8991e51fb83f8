/*
 * Writes each laid-out page's items to a temporary file, serialized with QDataStream and
 * compressed, one page after another. A page is read back from the byte range between two recorded
 * offsets. `open` must succeed before `append` or `page`, since it creates the file and seeds the
 * offsets with 0. `append` also records each page's run, which `page` uses to fill the page-number
 * marks into every text it returns. `Document` forwards to the store and gives zero pages or an
 * empty page when it has none.
 */
#include "PageStore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>

namespace report {

// Where the list of a page's items is written and read (found by the item's namespace).
static QDataStream& operator<<(QDataStream& out, const Item& item) {
    // The field order here must match `operator>>` exactly, and kind, align and sizeGroup go out
    // as fixed-width integers so they read back the same.
    return out << qint8(item.kind) << item.rect << item.text << qint32(item.align) << item.font.size << item.font.bold
               << item.font.italic << item.lineWidth << item.shaded << qint32(item.sizeGroup) << item.turned;
}

static QDataStream& operator>>(QDataStream& in, Item& item) {
    qint8 kind = 0;
    qint32 align = 0, group = 0;
    in >> kind >> item.rect >> item.text >> align >> item.font.size >> item.font.bold >> item.font.italic >> item.lineWidth >>
        item.shaded >> group >> item.turned;
    item.sizeGroup = group;
    item.kind = Item::Kind(kind);
    item.align = align;
    return in;
}

bool PageStore::open(QString* error) {
    m_file.setFileTemplate(QDir::temp().filePath("tallyroll-pages-XXXXXX"));
    if (m_file.open()) {
        // The offset list stays one longer than the page count, and its last entry is where the
        // next page will be written.
        m_offsets = {0};
        return true;
    }
    if (error)
        //: %1 is the system's reason why the file the pages are kept in could not be made
        *error = QCoreApplication::translate("ReportEngine", "There is no room for the report's pages: %1.")
                     .arg(m_file.errorString());
    return false;
}

bool PageStore::append(const Page& page, int run, QString* error) {
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << page.items;
    }
    // Fastest compression: the texts and coordinates of a page shrink to a fifth.
    const QByteArray packed = qCompress(bytes, 1);
    // Seeks to the end of the last page first, because `page()` moves the shared file position.
    if (!m_file.seek(m_offsets.last()) || m_file.write(packed) != packed.size()) {
        if (error)
            *error = QCoreApplication::translate("ReportEngine", "There is no room for the report's pages: %1.")
                         .arg(m_file.errorString());
        return false;
    }
    m_offsets << m_offsets.last() + packed.size();
    const int index = count();
    // For example, runs 0, 0, 1 give `m_first` {0, 0, 2} and `m_runLength` {0: 2, 2: 1}.
    if (run != m_lastRun) {
        m_first << index;
        m_lastRun = run;
    } else {
        m_first << m_first.last();
    }
    ++m_runLength[m_first.last()];
    return true;
}

Page PageStore::page(int index) const {
    Page page;
    // An out-of-range index or a failed seek gives an empty page.
    if (index < 0 || index >= count() || !m_file.seek(m_offsets[index])) return page;
    const QByteArray bytes = qUncompress(m_file.read(m_offsets[index + 1] - m_offsets[index]));
    QDataStream in(bytes);
    in >> page.items;
    const int first = m_first[index];
    const QString total = QString::number(count());
    // For example, page index 3 in a run that starts at 2 becomes "2".
    const QString inRun = QString::number(index - first + 1);
    const QString runLength = QString::number(m_runLength.value(first));
    for (Item& item : page.items)
        item.text.replace(kPagesMark, total).replace(kGroupPageMark, inRun).replace(kGroupPagesMark, runLength);
    return page;
}

int Document::pageCount() const { return pages ? pages->count() : 0; }

Page Document::page(int index) const { return pages ? pages->page(index) : Page(); }

}  // namespace report
