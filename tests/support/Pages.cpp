/*
 * Reads a report's title and pages back into a list, and builds a blank one-page report.
 */
#include "Pages.h"

#include "reportengine/PageStore.h"

#include <gtest/gtest.h>

namespace fixtures {

ReadPages ReadBack(const report::Document& doc) {
    ReadPages out{doc.title, {}};
    for (int p = 0; p < doc.pageCount(); ++p) out.pages << doc.page(p);
    return out;
}

report::Document BlankReport(const QString& title) {
    auto store = std::make_shared<report::PageStore>();
    QString error;
    // If the store fails to open or append, the test fails with the error text, yet the report is
    // still returned.
    EXPECT_TRUE(store->open(&error) && store->append(report::Page{}, 0, &error)) << error.toStdString();
    return report::Document{title, {612, 792}, store};
}

}  // namespace fixtures
