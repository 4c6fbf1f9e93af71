/*
 * Implements the shared account-history window. The constructor makes the three read-only totals
 * boxes. A derived window lays out TotalsRow and calls OpenList once it knows its account, and
 * from then on Calculate refills the boxes from SumAccount over the whole account. CommandPass
 * sends the toolbar's words to the list or to the derived window's CloseAndHandBack. Activating
 * the window recomputes the totals. The List pointer serves as the "opened" flag that Calculate,
 * CommandPass and event all test.
 */
#include "core/data/AccountHistory.h"

#include "core/data/ListWindow.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/frmSearch.h"
#include "core/data/modFunction.h"
#include "core/model/Values.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace {

// One account's transactions: a search narrows them, never widens them to others.
class AccountList : public ListWindow {
public:
    AccountList(const ListConfig& config, QWidget* parent) : ListWindow(config, parent) { Form_Load(); }
    // FilterWithinBase keeps the account condition that OpenList put in `where` and only adds the
    // search's condition to it.
    void FilterRecord(const QString& srcCondition) override { FilterWithinBase(srcCondition); }
};

} // namespace

AccountHistoryDialog::AccountHistoryDialog(const QString& name, const QString& table, const QString& idColumn,
                                           QWidget* parent)
    : QDialog(parent), m_table(table), m_idColumn(idColumn) {
    setObjectName(name);
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    const char* names[] = {"Text1", "Text2", "Text3"};
    int i = 0;
    // Each box starts at "0.00", which Calculate keeps for as long as no list is open.
    for (QLineEdit* total : {Text1, Text2, Text3}) {
        total->setObjectName(QString::fromLatin1(names[i++]));
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        total->setText(QStringLiteral("0.00"));
    }
}

QHBoxLayout* AccountHistoryDialog::TotalsRow() {
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Credits: "), this));
    totals->addWidget(Text1);
    totals->addWidget(new QLabel(QStringLiteral("Debts: "), this));
    totals->addWidget(Text2);
    totals->addWidget(new QLabel(QStringLiteral("Account Balance: "), this));
    totals->addWidget(Text3);
    return totals;
}

void AccountHistoryDialog::OpenList(ListConfig config, int position) {
    // A second call would make a second list, so it is ignored and the first list stays.
    if (List)
        return;
    // The account condition replaces whatever `where` the caller's config carried, so the list can
    // never show another account's rows.
    config.where = m_idColumn + QStringLiteral(" = ") + db::Quote(AccountID());
    config.openedFormsEntry = false;
    List = new AccountList(config, this);
    lvList = List->ListControl();
    // Assumes the window's layout is a box layout; stretch 1 gives the list the spare height.
    static_cast<QBoxLayout*>(layout())->insertWidget(position, List, 1);
    Calculate();
}

void AccountHistoryDialog::CommandPass(const QString& srcPerformWhat) {
    if (!List)
        return;
    try {
        if (srcPerformWhat == QLatin1String("Search")) {
            frmSearch search(this);
            search.srcForm = List;
            search.srcColumnHeaders = &lvList->ColumnHeaders();
            // Only the first two column headings are offered to search on.
            search.srcNoOfCol = 2;
            search.Form_Load();
            ui::ShowModal(search);
        } else if (srcPerformWhat == QLatin1String("Refresh")) {
            List->RefreshRecords();
        } else if (srcPerformWhat == QLatin1String("Close")) {
            CloseAndHandBack();
        }
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("CommandPass"));
    }
}

void AccountHistoryDialog::Search() {
    if (List)
        List->RefreshRecords();
    Calculate();
}

void AccountHistoryDialog::Calculate() {
    AccountTotals totals;
    // Without a list the totals stay at zero, so every box reads "0.00".
    if (List) {
        rt::ErrorInfo error;
        // Sums over the table rather than the rows on screen, so every page counts; on a failure
        // the report is shown and the zero totals stay.
        if (const std::optional<AccountTotals> sums = SumAccount(m_table, m_idColumn, AccountID(), &error))
            totals = *sums;
        else
            ShowAndLogError(error, objectName(), QStringLiteral("Calculate"));
    }
    Text1->setText(FormatMoney(totals.credits));
    Text2->setText(FormatMoney(totals.debts));
    Text3->setText(FormatMoney(totals.balance()));
    // Any amount stored as no figure leaves the totals uncounted, so TotalsCounted keeps them from
    // being handed to an editor.
    m_counted = totals.unread.isEmpty();
    // Finds the first unread amount in `column`; an empty column matches any column, so the
    // balance box, which depends on both amounts, picks up either.
    const auto unreadIn = [&totals](const QString& column) -> std::optional<UnreadFigure> {
        for (const UnreadAmount& a : totals.unread)
            if (column.isEmpty() || a.column == column)
                return UnreadFigure{a.column, QStringLiteral("transaction ") + a.labels.value(0), a.text};
        return std::nullopt;
    };
    // Text3 has no column of its own, so an unread credit or debt both block the balance.
    const std::pair<QLineEdit*, QString> boxes[] = {
        {Text1, QStringLiteral("CreditAmount")}, {Text2, QStringLiteral("DebtAmount")}, {Text3, QString()}};
    for (const auto& [box, column] : boxes) {
        const std::optional<UnreadFigure> unread = unreadIn(column);
        if (unread)
            box->setText(unread->Note());
        // Clearing the tip when the figure is counted removes a refusal left over from an earlier
        // Calculate.
        box->setToolTip(unread ? unread->Refusal() : QString());
    }
}

bool AccountHistoryDialog::event(QEvent* event) {
    // Recounting on activation makes the totals follow changes made while another window was
    // active.
    if (event->type() == QEvent::WindowActivate && List)
        Calculate();
    return QDialog::event(event);
}
