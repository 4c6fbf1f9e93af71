#include "jobs/JobProductsView.h"

#include "jobs/JobProductEntryView.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

JobProductsView::JobProductsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame10"));
    MSFlexGrid1 = new ui::FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    picPurchase = new QWidget(this);
    picPurchase->setObjectName(QStringLiteral("picPurchase"));
    nsdProduct = new ui::NSDataCombo(picPurchase);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    auto* purchase = new QHBoxLayout(picPurchase);
    purchase->setContentsMargins(0, 0, 0, 0);
    purchase->addWidget(new QLabel(QStringLiteral("Product"), picPurchase));
    purchase->addWidget(nsdProduct, 1);
    const char* const roomCaptions[] = {"New Item", "Edit Item", "Delete Item"};
    auto* products = new QGridLayout(this);
    products->addWidget(picPurchase, 0, 0, 1, 3);
    products->addWidget(MSFlexGrid1, 1, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        auto* b = CmdRooms[size_t(i)] = new QPushButton(QString::fromLatin1(roomCaptions[i]), this);
        b->setObjectName(QStringLiteral("CmdRooms"));
        b->setProperty("Index", i);
        b->setAutoDefault(false);
        b->setVisible(i != 0);
        b->setEnabled(i == 0); // editing and deleting wait for a line to be picked
        products->addWidget(b, 2, i);
    }
    Entry = new JobProductEntryView(this);
    products->addWidget(Entry, 3, 0, 1, 3);
}
