#pragma once

#include "platform/ui/ListBox.h"
#include "support/Fixtures.h"

#include <QTest>
#include <functional>

using namespace fixtures;

inline QStringList entries(const ListBox* list) {
    QStringList out;
    for (int i = 0; i < list->ListCount(); ++i) out << list->List(i);
    return out;
}

inline QList<bool> selection(const ListBox* list) {
    QList<bool> out;
    for (int i = 0; i < list->ListCount(); ++i) out << list->Selected(i);
    return out;
}

// Clicks an entry as the teacher does (in a multiple-selection list a click toggles it).
inline void click(ListBox* list, const QString& text, bool twice = false) {
    for (int i = 0; i < list->ListCount(); ++i) {
        if (list->List(i) != text) continue;
        const QPoint at = list->visualItemRect(list->item(i)).center();
        // A double-click is a click followed by the second press the system reports as double.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        return;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

class ClassesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        createDataFile(path("c.TLR"));
        openDataFile(ctx->state, ui, path("c.TLR"));
    }
    engine::Database& db() { return ctx->state.CurrentDB; }
    int count(const QString& sql) { return scalar(db(), sql).toInt(); }

    template <class F>
    void modal(F& form, std::function<void(F&)> act) {
        ui.onModal([act](Form& f) { act(dynamic_cast<F&>(f)); });
        ctx->forms.showModal(form);
    }
};
