// The supplier editor's price-book and online-discount pages.
#include "core/FrmFilesBrowser.h"
#include "core/data/EditorControls.h"
#include "core/data/modProcedure.h"
#include "platform/db/DbError.h"
#include "platform/shell/Shell.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "suppliers/frmSupplierAE.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shown in Label11 while no price book is open or when the open book gives an empty company line;
// LoadMainDatbase puts it back on closing.
const QString kNoInformation = QStringLiteral("No Information Found");
// TabStrip2_Click restores this caption whenever the products sub-page opens with both ordering
// boxes filled.
const QString kOrderCaption = QStringLiteral("Add To Online Ordering System");

// The product list's columns: the product's fields, "STRPK" (its key again) and its code in
// each pattern book.
QStringList productHeaders() {
    // The list has twelve fixed columns (0 to 11) followed by thirty book columns (12 to 41).
    // lvList_Click reads sub-items by these positions, so inserting a column here moves what every
    // detail box shows.
    QStringList headers = {QStringLiteral("PK"),
                           QStringLiteral("SName"),
                           QStringLiteral("ProductNameCode"),
                           QStringLiteral("ProductReference"),
                           QStringLiteral("SellingPrice (RRP)"),
                           QStringLiteral("DesignName"),
                           QStringLiteral("Category"),
                           QStringLiteral("Collection"),
                           QStringLiteral("Compostion"),
                           QStringLiteral("Discountinued"),
                           QStringLiteral("Rubtest"),
                           QStringLiteral("STRPK")};
    // The number is padded to four digits, for example 7 gives "Book0007" and 30 gives "Book0030".
    for (int i = 1; i <= 30; ++i)
        headers << QStringLiteral("Book%1").arg(i, 4, 10, QLatin1Char('0'));
    return headers;
}

// The cells follow productHeaders column for column: the key is both cell 0 and "STRPK" at 11, and
// the product's book codes fill the columns from 12 on. A change to either list needs the same
// change to the other.
QStringList productCells(const PriceBookProduct& p) {
    const QString pk = QString::number(p.pk);
    return QStringList{pk,
                       p.sName,
                       p.productNameCode,
                       p.productReference,
                       ShownFigure(p.suppliersRRP, FigureForm::Plain),
                       p.designName,
                       p.category,
                       p.collection,
                       p.compostion,
                       p.discountinued,
                       p.rubtest,
                       pk} +
           p.books;
}

// The first and last buttons use up and down arrows, and previous and next use left and right.
QToolButton* navButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(arrow);
    return b;
}

// Each string becomes one tab in the given order, so tabBarClicked reports its index counting from
// 0.
QTabBar* tabBar(QWidget* parent, const char* name, const QStringList& tabs) {
    auto* bar = new QTabBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    for (const QString& tab : tabs)
        bar->addTab(tab);
    return bar;
}

} // namespace

// The details boxes, TxtIntDiscount(0), cmdSave and cmdCancel must exist before this runs, because
// it tags, moves or later toggles them. The call ends by showing product page 1, which runs
// lvList_Click and CalTrade on the boxes built here.
void frmSupplierAE::buildPages() {
    TabStrip1 = tabBar(this, "TabStrip1", {QStringLiteral("General")});
    SSTab1 = tabBar(this, "SSTab1",
                    {QStringLiteral("General"), QStringLiteral("Setup Suppliers Database"),
                     QStringLiteral("Suppliers Database")});
    // Neither strip can be clicked, so their pages change only when code calls TabStrip1_Click or
    // SSTab1_Click.
    TabStrip1->setVisible(false);
    SSTab1->setVisible(false);
    // Named for the check the page switch makes before it leaves the details.
    ui::SetTag(txtEntry[10], QStringLiteral("Account Ref"));
    ui::SetTag(TxtSuppliersDiscountRate, QStringLiteral("Suppliers Discount Rate"));

    fraPriceBook = new QGroupBox(this);
    fraPriceBook->setObjectName(QStringLiteral("fraPriceBook"));
    TabStrip2 = tabBar(
        fraPriceBook, "TabStrip2",
        {QStringLiteral("Setup Suppliers online Database"), QStringLiteral("Search Suppliers Database")});

    fraSetup = new QWidget(fraPriceBook);
    fraSetup->setObjectName(QStringLiteral("fraSetup"));
    // The path is read each time LoadSuppliersDatabase runs. TakeFile sets it from the file
    // browser.
    TxtDatabasePath = NewTextBox(fraSetup, QStringLiteral("TxtDatabasePath"));
    cmdBrowse = NewButton(fraSetup, QStringLiteral("cmdBrowse"), QStringLiteral("Browse "));
    cmdConnect = NewButton(fraSetup, QStringLiteral("cmdConnect"), QStringLiteral("Connect to DB"));
    Label11 = new QLabel(kNoInformation, fraSetup);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setWordWrap(true);
    cmdOnline = NewButton(fraSetup, QStringLiteral("cmdOnline"),
                          QStringLiteral("Check for suppliers Database online."));
    TxtZellCode = NewTextBox(fraSetup, QStringLiteral("TxtZellCode"));
    TxtZellServerPath = NewTextBox(fraSetup, QStringLiteral("TxtZellServerPath"));
    // LoadSuppliersDatabase fills these from the open book. TabStrip2_Click enables ordering only
    // when both are non-empty, and cmdOrder_Click sends both.
    TxtZellCode->setVisible(false);
    TxtZellServerPath->setVisible(false);
    auto* setup = new QGridLayout(fraSetup);
    setup->addWidget(new QLabel(QStringLiteral("Database Path:"), fraSetup), 0, 0);
    setup->addWidget(TxtDatabasePath, 0, 1);
    setup->addWidget(cmdBrowse, 0, 2);
    setup->addWidget(cmdConnect, 1, 2);
    auto* company = new QGroupBox(QStringLiteral("Database Company Information"), fraSetup);
    (new QVBoxLayout(company))->addWidget(Label11);
    setup->addWidget(company, 2, 0, 1, 3);
    setup->addWidget(cmdOnline, 3, 0, 1, 3);
    // The stretch on the empty fifth row keeps the setup rows packed at the top of the page.
    setup->setRowStretch(4, 1);

    fraProducts = new QWidget(fraPriceBook);
    fraProducts->setObjectName(QStringLiteral("fraProducts"));
    TxtSearch = NewTextBox(fraProducts, QStringLiteral("TxtSearch"));
    cmdSearch = NewButton(fraProducts, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    lvList = new ui::ListView(fraProducts);
    lvList->setObjectName(QStringLiteral("lvList"));
    for (const QString& header : productHeaders())
        lvList->ColumnHeaders().Add(QString(), header);
    btnFirst = navButton(fraProducts, "btnFirst", Qt::UpArrow);
    btnPrev = navButton(fraProducts, "btnPrev", Qt::LeftArrow);
    btnNext = navButton(fraProducts, "btnNext", Qt::RightArrow);
    btnLast = navButton(fraProducts, "btnLast", Qt::DownArrow);
    lblPageInfo = new QLabel(fraProducts);
    lblPageInfo->setObjectName(QStringLiteral("lblPageInfo"));
    lblCurrentRecord = new QLabel(QStringLiteral("Selected Record: NONE"), fraProducts);
    lblCurrentRecord->setObjectName(QStringLiteral("lblCurrentRecord"));
    // The captions are indexed like TxtProductMessage: (4) is the RRP and (5) the discount that
    // CalTrade reads, and (6) is the trade price it writes.
    const QString captions[] = {
        QStringLiteral("Suppliers Name"),  QStringLiteral("Product Name"),    QStringLiteral("Category"),
        QStringLiteral("Products Code"),   QStringLiteral("Suppliers (RRP)"), QStringLiteral("Discount"),
        QStringLiteral("You Pay (Trade)"), QStringLiteral("Design Name"),     QStringLiteral("Collection"),
        QStringLiteral("Book Name"),       QStringLiteral("Discountinued"),   QStringLiteral("Rub Test"),
        QStringLiteral("Compostion")};
    auto* details = new QGridLayout;
    // Box i goes to row i % 7. Boxes 0 to 6 fill columns 0 and 1, and boxes 7 to 12 fill columns 2
    // and 3 in rows 0 to 5. For example, box 9 lands in row 2, columns 2 and 3. Row 6 of the
    // right-hand pair stays free for the quantity.
    for (int i = 0; i < 13; ++i) {
        TxtProductMessage[size_t(i)] = NewTextBox(fraProducts, QStringLiteral("TxtProductMessage"), i);
        details->addWidget(new QLabel(captions[i], fraProducts), i % 7, (i / 7) * 2);
        details->addWidget(TxtProductMessage[size_t(i)], i % 7, (i / 7) * 2 + 1);
        // Each detail box's events pass through this dialog's eventFilter.
        TxtProductMessage[size_t(i)]->installEventFilter(this);
    }
    Combo2 = new QComboBox(fraProducts);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // This gives 101 entries, "0" through "100". cmdOrder_Click sends the current text as the
    // quantity.
    for (int i = 0; i <= 100; ++i)
        Combo2->addItem(QString::number(i));
    cmdOrder = NewButton(fraProducts, QStringLiteral("cmdOrder"), kOrderCaption);
    // Row 6, columns 2 and 3 are the cells the loop above leaves empty.
    details->addWidget(new QLabel(QStringLiteral("Qty Metres / Rolls"), fraProducts), 6, 2);
    details->addWidget(Combo2, 6, 3);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Enter Suppliers Book Code:"), fraProducts));
    search->addWidget(TxtSearch, 1);
    search->addWidget(cmdSearch);
    auto* nav = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(btnFirst), static_cast<QWidget*>(btnPrev), static_cast<QWidget*>(lblPageInfo),
          static_cast<QWidget*>(btnNext), static_cast<QWidget*>(btnLast)})
        nav->addWidget(w);
    nav->addStretch(1);
    nav->addWidget(lblCurrentRecord);
    auto* products = new QVBoxLayout(fraProducts);
    products->addLayout(search);
    products->addWidget(new QLabel(QStringLiteral("Product List"), fraProducts));
    products->addWidget(lvList, 1);
    products->addLayout(nav);
    products->addLayout(details);
    products->addWidget(cmdOrder, 0, Qt::AlignRight);
    // The setup sub-page is the one shown first. TabStrip2_Click switches between the two
    // sub-pages.
    fraProducts->setVisible(false);

    cmdBookSave = NewButton(fraPriceBook, QStringLiteral("cmdBookSave"), QStringLiteral("&Save"));
    cmdBookCancel = NewButton(fraPriceBook, QStringLiteral("cmdBookCancel"), QStringLiteral("&Cancel"));
    auto* bookButtons = new QHBoxLayout;
    bookButtons->addStretch(1);
    bookButtons->addWidget(cmdBookSave);
    bookButtons->addWidget(cmdBookCancel);
    auto* book = new QVBoxLayout(fraPriceBook);
    book->addWidget(TabStrip2);
    book->addWidget(fraSetup, 1);
    book->addWidget(fraProducts, 1);
    book->addLayout(bookButtons);
    // Only showPage(2) makes this page visible.
    fraPriceBook->setVisible(false);

    fraOnlineDiscount = new QGroupBox(this);
    fraOnlineDiscount->setObjectName(QStringLiteral("fraOnlineDiscount"));
    auto* discount = new QHBoxLayout(fraOnlineDiscount);
    discount->addWidget(new QLabel(QStringLiteral("Internet Online Discount 1:"), fraOnlineDiscount));
    // Adding the box to this layout moves TxtIntDiscount(0) onto the online-discount page,
    // whichever parent it had before.
    discount->addWidget(TxtIntDiscount[0]);
    discount->addWidget(new QLabel(QStringLiteral("%"), fraOnlineDiscount));
    discount->addStretch(1);
    fraOnlineDiscount->setVisible(false);

    // tabBarClicked counts from 0 but TabStrip1_Click expects tabs 1 to 3, hence the + 1. SSTab1
    // below takes the index unchanged, and TabStrip2 is shifted like this one.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) { TabStrip1_Click(index + 1); });
    connect(SSTab1, &QTabBar::tabBarClicked, this, &frmSupplierAE::SSTab1_Click);
    connect(TabStrip2, &QTabBar::tabBarClicked, this, [this](int index) { TabStrip2_Click(index + 1); });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmSupplierAE::cmdBrowse_Click);
    connect(cmdConnect, &QPushButton::clicked, this, &frmSupplierAE::cmdConnect_Click);
    connect(cmdOnline, &QPushButton::clicked, this, &frmSupplierAE::cmdOnline_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSupplierAE::cmdSearch_Click);
    connect(cmdOrder, &QPushButton::clicked, this, &frmSupplierAE::cmdOrder_Click);
    // The page's own buttons save and close as the editor's do; closing closes the book.
    connect(cmdBookSave, &QPushButton::clicked, this, &frmSupplierAE::cmdSave_Click);
    connect(cmdBookCancel, &QPushButton::clicked, this, &frmSupplierAE::cmdCancel_Click);
    connect(btnFirst, &QToolButton::clicked, this, &frmSupplierAE::btnFirst_Click);
    connect(btnPrev, &QToolButton::clicked, this, &frmSupplierAE::btnPrev_Click);
    connect(btnNext, &QToolButton::clicked, this, &frmSupplierAE::btnNext_Click);
    connect(btnLast, &QToolButton::clicked, this, &frmSupplierAE::btnLast_Click);
    connect(lvList, &ui::ListView::Click, this, &frmSupplierAE::lvList_Click);
    // A header click sorts the list through ToggleSort, given the header's Index() less one.
    connect(lvList, &ui::ListView::ColumnClick, this,
            [this](ui::ColumnHeader* column) { lvList->ToggleSort(column->Index() - 1); });
    // Lets eventFilter see TxtSearch's keys, so Enter there can run the search.
    TxtSearch->installEventFilter(this);
    // Each page holds one product: showProductPage fetches a single product at PageStart() - 1.
    m_pager.Start(1);
    showProductPage(1);
}

// Tabs 1, 2 and 3 each show exactly one page. Any other number hides all three.
void frmSupplierAE::showPage(int tab) {
    fraGeneral->setVisible(tab == 1);
    fraPriceBook->setVisible(tab == 2);
    fraOnlineDiscount->setVisible(tab == 3);
    // The price-book page has its own "&Save" and "&Cancel".
    cmdSave->setVisible(tab != 2);
    cmdCancel->setVisible(tab != 2);
}

// Nothing changes while IsFieldEmpty reports the account reference or the discount rate box.
void frmSupplierAE::TabStrip1_Click(int tab) {
    if (IsFieldEmpty(txtEntry[10], -1) || IsFieldEmpty(TxtSuppliersDiscountRate, -1))
        return;
    if (tab == 2) {
        if (TxtDatabasePath->text().isEmpty()) {
            MsgBox(QStringLiteral("No Suppliers Database path found Please set this up first and save the "
                                  "information."),
                   vb::vbInformation);
            return;
        }
        // The page is shown before the book is opened because a failed open calls showPage(1).
        // With the order reversed, a failure would leave the price-book page up.
        showPage(2);
        LoadSuppliersDatabase();
        return;
    }
    // Any tab other than 2 or 3 falls back to the details page.
    showPage(tab == 3 ? 3 : 1);
}

// Tab 0 closes the book and any other tab opens it. The visible page does not change either way.
void frmSupplierAE::SSTab1_Click(int tab) {
    if (tab == 0)
        LoadMainDatbase();
    else
        LoadSuppliersDatabase();
}

// Each visit to the products sub-page reloads every product, dropping any book code searched
// before.
void frmSupplierAE::TabStrip2_Click(int tab) {
    if (tab == 2) {
        loadProducts(QString());
        // Ordering needs both the workroom's identity and the supplier's server.
        const bool online = !TxtZellCode->text().isEmpty() && !TxtZellServerPath->text().isEmpty();
        cmdOrder->setText(online ? kOrderCaption : QStringLiteral("Online ordering not available"));
        cmdOrder->setEnabled(online);
    }
    // Called by code too: the strip shows the sub-page shown.
    TabStrip2->setCurrentIndex(tab == 2 ? 1 : 0);
    // Any tab other than 2 shows the setup sub-page.
    fraSetup->setVisible(tab != 2);
    fraProducts->setVisible(tab == 2);
}

// While a book is open, a new path in TxtDatabasePath is not used until LoadMainDatbase closes the
// current book.
void frmSupplierAE::LoadSuppliersDatabase() {
    if (m_book.IsOpen() || TxtDatabasePath->text().isEmpty())
        return;
    if (rt::ErrorInfo error; !m_book.Open(TxtDatabasePath->text(), &error)) {
        // The book's own error description follows the fixed text.
        MsgBox(QStringLiteral("The suppliers database could not be opened.\n\n") + error.description,
               vb::vbExclamation);
        showPage(1);
        return;
    }
    Label11->setText(m_book.CompanyLine().isEmpty() ? kNoInformation : m_book.CompanyLine());
    // The ordering identity and server come from the opened book, not from the supplier record.
    TxtZellCode->setText(m_book.ZellCode());
    TxtZellServerPath->setText(m_book.ZellServerPath());
}

void frmSupplierAE::LoadMainDatbase() {
    m_book.Close();
    Label11->setText(kNoInformation);
}

void frmSupplierAE::cmdConnect_Click() {
    LoadSuppliersDatabase();
}

// The book code is stored first because showProductPage passes m_bookCode to ProductAt. With no
// book open, the count stays empty, the pager gets 0 records, and the result is still true.
bool frmSupplierAE::loadProducts(const QString& bookCode) {
    m_bookCode = bookCode;
    std::optional<long long> count;
    // A book without the product table or one of its fields shows no products.
    rt::ErrorInfo error;
    if (m_book.IsOpen())
        count = m_book.ProductCount(bookCode, &error);
    // Success is judged by whether the book wrote an error description, not by whether a count
    // came back.
    const bool read = error.description.isEmpty();
    m_pager.SetRecordCount(count.value_or(0));
    showProductPage(1);
    return read;
}

void frmSupplierAE::showProductPage(int page) {
    m_pager.SetCurrentPosition(page);
    lvList->ListItems().Clear();
    std::optional<PriceBookProduct> product;
    // A PageStart of 0 means no product to fetch. Otherwise the zero-based index is one less, so
    // page 3 reads product 2.
    if (m_pager.PageStart() > 0)
        product = m_book.ProductAt(m_pager.PageStart() - 1, m_bookCode);
    if (product) {
        const QStringList cells = productCells(*product);
        // Cell 0 (the key) becomes the item's text and the remaining cells become sub-items 1
        // onward. The tag keeps the key for lblCurrentRecord.
        ui::ListItem* item = lvList->ListItems().Add(QString(), cells.first());
        for (int i = 1; i < cells.size(); ++i)
            item->SetSubItems(i, cells[i]);
        item->SetTag(cells.first());
    }
    lblPageInfo->setText(QStringLiteral("Record ") + m_pager.PageInfo());
    // First and previous work only past page 1, and next and last only before PAGE_TOTAL(). With
    // no records, the buttons follow whatever the pager reports.
    btnFirst->setEnabled(m_pager.PAGE_CURRENT() > 1);
    btnPrev->setEnabled(m_pager.PAGE_CURRENT() > 1);
    btnNext->setEnabled(m_pager.PAGE_CURRENT() < m_pager.PAGE_TOTAL());
    btnLast->setEnabled(m_pager.PAGE_CURRENT() < m_pager.PAGE_TOTAL());
    // Refreshes the detail boxes from the new page, so a page with no product blanks them.
    lvList_Click();
}

void frmSupplierAE::btnFirst_Click() {
    showProductPage(1);
}

void frmSupplierAE::btnPrev_Click() {
    showProductPage(m_pager.PAGE_PREVIOUS());
}

void frmSupplierAE::btnNext_Click() {
    showProductPage(m_pager.PAGE_NEXT());
}

void frmSupplierAE::btnLast_Click() {
    showProductPage(m_pager.PAGE_TOTAL());
}

// Without a selected item, the label reads "Selected Record: NONE" and the mapped boxes are
// cleared.
void frmSupplierAE::lvList_Click() {
    const ui::ListItem* item = lvList->SelectedItem();
    lblCurrentRecord->setText(QStringLiteral("Selected Record: ") +
                              (item ? item->Tag() : QStringLiteral("NONE")));
    // Box and the list column it shows.
    const std::pair<int, int> boxes[] = {{0, 1}, {1, 2}, {2, 6}, {3, 3}, {4, 4}, {7, 5}, {8, 7}};
    for (const auto& [box, column] : boxes)
        TxtProductMessage[size_t(box)]->setText(item ? item->SubItems(column) : QString());
    CalTrade();
}

// The result is a text built by TradePrice from the RRP box (4) and the discount box (5).
void frmSupplierAE::CalTrade() {
    TxtProductMessage[6]->setText(
        PriceBook::TradePrice(TxtProductMessage[4]->text(), TxtProductMessage[5]->text()));
}

// A non-empty code must be one that PriceBook::BookColumn accepts, so a code with an unknown
// pattern-book prefix is refused before the book is read.
void frmSupplierAE::cmdSearch_Click() {
    const QString code = TxtSearch->text().trimmed();
    if (!code.isEmpty() && !PriceBook::BookColumn(code)) {
        MsgBox(QStringLiteral(
                   "A book code starts with the number of its pattern book, 0001 to 0030 (for example "
                   "0012-45)."),
               vb::vbExclamation);
        TxtSearch->setFocus();
        return;
    }
    // An empty code shows every product again.
    if (!loadProducts(code)) {
        // After a rejected reading, the list goes back to all products rather than staying empty.
        MsgBox(QStringLiteral("Invalid search operation."), vb::vbExclamation);
        loadProducts(QString());
    }
}

// The order carries the server, the workroom identity, the supplier's account reference
// (txtEntry(10)), product boxes 0 to 4 and the chosen quantity.
void frmSupplierAE::cmdOrder_Click() {
    const OnlineOrder order{
        TxtZellServerPath->text(),    TxtZellCode->text(),          txtEntry[10]->text(),
        TxtProductMessage[0]->text(), TxtProductMessage[1]->text(), TxtProductMessage[2]->text(),
        TxtProductMessage[3]->text(), TxtProductMessage[4]->text(), Combo2->currentText()};
    const std::optional<QString> url = PriceBook::OrderUrl(order);
    // When OrderUrl returns no address, the user is asked to choose a quantity and nothing is
    // opened.
    if (!url) {
        MsgBox(QStringLiteral("Select Qty"), vb::vbInformation);
        return;
    }
    if (!TxtZellServerPath->text().endsWith(QLatin1Char('/')))
        TxtZellServerPath->setText(TxtZellServerPath->text() + QLatin1Char('/'));
    // A page that fails to open is reported to the user.
    if (!shell::OpenWebPage(*url))
        MsgBox(QStringLiteral("The online ordering page could not be opened."), vb::vbExclamation);
}

void frmSupplierAE::cmdOnline_Click() {
    // Cancel is the default button, so only an explicit OK opens the vendor page.
    if (MsgBox(QStringLiteral("You need a connection to the Internet to use this service. "),
               vb::vbOKCancel | vb::vbDefaultButton2, QStringLiteral("Internet")) == vb::vbOK)
        shell::OpenVendorPage(QStringLiteral("/veltora_online_services.htm"));
}

void frmSupplierAE::cmdBrowse_Click() {
    // Without an MDI host, nothing happens. The browser gets this editor as its target, and its
    // choice comes back through TakeFile.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmFilesBrowser"), [this](QWidget& f) {
            if (auto* browser = qobject_cast<FrmFilesBrowser*>(&f))
                browser->OpenFor(this, BrowseFor::Databases);
        });
}

// Autosave stores the new path with the supplier right away. A book that is already open stays in
// use until it is closed.
void frmSupplierAE::TakeFile(const QString& path) {
    TxtDatabasePath->setText(path);
    Autosave();
}
