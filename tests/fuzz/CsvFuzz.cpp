// Class lists: any file is read into rows or refused with a message; rows written out read back
// the same; the rows either make a class list or are refused with a message.

#include "data/ClassCsv.h"
#include "data/Csv.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto rows = csv::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (!rows) {
        if (error.isEmpty()) std::abort();
        return 0;
    }
    const auto again = csv::Read(csv::Write(*rows), &error);
    // Rows of one empty field are blank lines, which are no rows.
    QList<QStringList> kept;
    for (const QStringList& row : *rows)
        if (!(row.size() == 1 && row.first().isEmpty())) kept << row;
    if (!again || *again != kept) std::abort();
    error.clear();
    if (!classcsv::Students(*rows, &error) && error.isEmpty()) std::abort();
    return 0;
}
