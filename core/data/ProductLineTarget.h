#pragma once

#include <QString>

// The pending product line of a window that asks the product editor for a new product (the
// job editor, the sales document editor). After a successful save the editor hands the new
// product's line text, unit price and quantity over; nothing else of the caller is written.
class IProductLineTarget {
public:
    virtual ~IProductLineTarget() = default;
    virtual void TakeProductLine(const QString& description, const QString& price,
                                 const QString& quantity) = 0;
};

// The product editor as a caller opens it by name (ui::IMdiHost::ShowModalForm
// "FrmProductsEA"), without linking to it: a new product made for `target`.
class IProductCreator {
public:
    virtual ~IProductCreator() = default;
    virtual void CreateFor(IProductLineTarget* target) = 0;
};
