// The heading of every list window, as the main window opens it.
#include "platform/ui/FormRegistry.h"
#include "sales/SalesForms.h"
#include "suppliers/SuppliersForms.h"
#include "tests/support/FormNames.h"
#include "tests/support/JobsFixture.h"
#include "tests/support/TextFits.h"

#include <QLabel>

namespace {

class ListHeadersTest : public test::JobsFixture {
protected:
    void SetUp() override {
        JobsFixture::SetUp();
        registerForms(RegisterSalesForms, SalesFormNames());
        registerForms(RegisterSuppliersForms, test::kSuppliersFormNames);
        start();
        prompts().clear(); // the start-up questions
    }
};

// Each list window opens maximised in the main window with its whole heading on show, the
// long note over the customer accounts included: a heading wider than the window wraps.
TEST_F(ListHeadersTest, EveryHeadingIsWholeAtTheOpeningSize) {
    for (const char* name : {"FrmPayments", "frmSalesman", "frmDueChecks", "FrmDueFitting", "frmInvoice",
                             "FrmCurtains", "frmCustomer", "frmNCustomer", "frmStatus", "frmSupplier",
                             "FrmSuppliersPYDB", "frmSuppliersBook", "frmStockOnOrder"}) {
        SCOPED_TRACE(name);
        main->ShowChild(QString::fromLatin1(name));
        settle();
        QWidget* list = ui::FindForm(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(main->ActiveChild(), list);
        // The window's own captions above its list (the due fittings show theirs over the
        // hidden title they copy).
        int headings = 0;
        for (const QLabel* heading : list->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!heading->isVisible())
                continue;
            ++headings;
            EXPECT_TRUE(test::ShowsWholeText(*heading))
                << heading->text().toStdString() << " in " << heading->width() << " x " << heading->height();
        }
        EXPECT_GT(headings, 0);
    }
}

} // namespace
