// The customer editor's captions of its hidden boxes: made, named, and hidden with them.
#include "jobs/frmCustomerAE.h"
#include "tests/support/CustomerTest.h"

#include <QLabel>

using CustomerCaptionsTest = test::CustomerTest;

TEST_F(CustomerCaptionsTest, HiddenBoxesHaveTheirCaptionsHiddenToo) {
    frmCustomerAE editor;
    editor.Form_Load();
    editor.show();
    const std::pair<const char*, const char*> captions[] = {{"lblDiscount", "Discount(%)"},
                                                            {"lblBalance", "Account OS Balance"},
                                                            {"lblTotalDebt", "Total Debt"},
                                                            {"lblPrevPaid", "Previously Paid"},
                                                            {"lblPaidToday", "Amount Paid Today"},
                                                            {"lblStatus", "Status"},
                                                            {"lblVan", "Van"}};
    for (const auto& [name, text] : captions) {
        const auto* label = editor.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromLatin1(text));
        EXPECT_FALSE(label->isVisible()) << name;
    }
}
