#pragma once

#include "PageModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryFile>

// The pages of a laid-out report, written to a temporary file as they are laid out and read back
// one at a time to be shown or printed, so that a report of any length holds one page in memory.
namespace report {

// Stand in a page's texts for the page count, and for the page and page count within its group's
// run, until the last page is laid out; a page read back has them filled in.
inline const QString kPagesMark = QStringLiteral("\x01pages\x01");
inline const QString kGroupPageMark = QStringLiteral("\x01grouppage\x01");
inline const QString kGroupPagesMark = QStringLiteral("\x01grouppages\x01");

class PageStore {
public:
    // False, with the reason, when the temporary file cannot be made.
    bool open(QString* error);
    // Keeps the next page; `run` tells which run of the group whose pages are numbered apart it
    // belongs to (the same for every page when no group is). False, with the reason, when the
    // page could not be written.
    bool append(const Page& page, int run, QString* error);

    int count() const { return int(m_first.size()); }
    // The page as laid out with its page numbers filled in; an empty page when it cannot be read.
    Page page(int index) const;

private:
    mutable QTemporaryFile m_file;
    QList<qint64> m_offsets;         // where each page begins in the file, and where the next would
    QList<int> m_first;              // by page: the first page of its run
    QHash<int, int> m_runLength;     // by a run's first page: how many pages it has
    int m_lastRun = -1;              // the run of the last page kept (runs count from 0)
};

}  // namespace report
