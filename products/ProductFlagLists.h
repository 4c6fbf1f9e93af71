#pragma once

#include "core/data/TickListWindow.h"

// A tick list of products that sets one column of the ticked products of the page:
// the products in the online store taken out, those not in it put in, or products in the
// store marked cleared. Flags compare without regard to case, as the compile writes "No".
class ProductFlagList : public TickListWindow {
    Q_OBJECT
public:
    // What one of the lists is and says.
    struct Kind {
        QString name, title, where;
        int pageSize;
        TickFaces faces;
        QString column, value;
        QString emptyMessage, question, done;
    };

protected:
    ProductFlagList(const Kind& kind, QWidget* parent);
    void ApplyTicked() override;

private:
    Kind m_kind;
};

// "Products in your Online Store": "Toggle" takes the ticked products out of the store.
class frmProductsInOnlineStore : public ProductFlagList {
    Q_OBJECT
public:
    explicit frmProductsInOnlineStore(QWidget* parent = nullptr);
};

// "Products NOT In Online Store": "Toggle" puts the ticked products into the store.
class FrmProductsNOTInOnlineStore : public ProductFlagList {
    Q_OBJECT
public:
    explicit FrmProductsNOTInOnlineStore(QWidget* parent = nullptr);
};

// "Product Manager": "Clear" marks the ticked products of the store cleared.
class frmProductManager : public ProductFlagList {
    Q_OBJECT
public:
    explicit frmProductManager(QWidget* parent = nullptr);
};
