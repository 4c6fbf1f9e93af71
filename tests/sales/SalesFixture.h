#pragma once

#include "core/model/modADO.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "sales/SalesForms.h"
#include "tests/support/JobTest.h"

#include <QDialog>
#include <functional>

namespace test {

// What the sales tests do with lists and modal windows.
struct SalesSteps {
    // The next modal window, as a T, acted on by `act`; it returns the dialog's result.
    template <typename T> static void withModal(std::function<void(T&)> act) {
        ui::PushModalHandler([act](QDialog& d) {
            T* form = dynamic_cast<T*>(&d);
            EXPECT_NE(form, nullptr) << d.objectName().toStdString();
            if (form)
                act(*form);
            return d.result();
        });
    }

    static QStringList rowTexts(const ui::ListView& list, int fromColumn = 0) {
        QStringList out;
        for (int i = 1; i <= list.ListItems().Count(); ++i) {
            const ui::ListItem* item = list.ListItems().Item(i);
            QStringList cells;
            for (int c = fromColumn; c < list.ColumnHeaders().Count(); ++c)
                cells << (c == 0 ? item->Text() : item->SubItems(c));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    static void select(ui::ListView& list, int row) { list.SetSelectedItem(list.ListItems().Item(row)); }
};

// The main window started on the main database, with the jobs and sales windows registered
// in place of their placeholders.
class SalesFixture : public JobTest, protected SalesSteps {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        registerForms(RegisterSalesForms, SalesFormNames());
        start();
        prompts().clear(); // the start's own questions
    }
};

} // namespace test
