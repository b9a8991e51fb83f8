// Numbers and dates as a teacher types them: any text is read or refused without failing, the
// yes-or-no questions agree with the readers, and what is shown of a number or date reads back as
// the same number (to the seven digits shown) or date.

#include "platform/runtime/Runtime.h"

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the locale the text is read in.
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::English, QLocale::UnitedKingdom),
                                      QLocale(QLocale::German, QLocale::Germany)};
    QLocale::setDefault(locales[data[0] % 3]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const auto number = runtime::ParseNumber(text);
    if (runtime::IsNumeric(text) != number.has_value()) std::abort();
    if (number && std::isfinite(*number) && runtime::FitsSingle(*number)) {
        const QString shown = runtime::FormatSingle(runtime::ToSingle(*number));
        const auto again = runtime::ParseNumber(shown);
        if (!again || runtime::FormatSingle(runtime::ToSingle(*again)) != shown) std::abort();
    }

    const QDate today(2026, 12, 12);
    const auto date = runtime::ParseDate(text, today);
    if (date && !date->isValid()) std::abort();
    if (date) {
        const auto again = runtime::ParseDate(runtime::FormatShortDate(*date), today);
        if (!again || *again != *date) std::abort();
    }
    runtime::DateFromStorage(text);
    return 0;
}
