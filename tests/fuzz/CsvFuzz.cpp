// Class lists: any file is read into a class list (whatever its encoding, separator and layout)
// or refused with a message; rows written out read back the same; the rows either make a class
// list or are refused with a message.

#include "data/ClassCsv.h"
#include "data/Csv.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    // Any file, in any encoding and with any separator, is a class list or refused with a message;
    // a class list names every student it brings.
    if (const auto list = classcsv::ReadList(bytes, &error)) {
        for (const classcsv::Incoming& s : list->students)
            if (s.first.isEmpty() || s.last.isEmpty()) std::abort();
    } else if (error.isEmpty()) {
        std::abort();
    }
    error.clear();
    const auto rows = csv::Read(bytes, &error);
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
