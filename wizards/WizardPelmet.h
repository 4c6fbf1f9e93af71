#pragma once

#include "wizards/ItemWizardBase.h"

// "Pelmet Wizard": fabric, delivery, make-up and fitting priced for the whole item (the
// quantity is described, not multiplied). The fitting cost is kept in record field 21 so a
// reopened pelmet keeps its price.
class WizardPelmet : public ItemWizardBase {
    Q_OBJECT
public:
    explicit WizardPelmet(QWidget* parent = nullptr);

    QString Description(bool updateForm) const override;

protected:
    bool pricedByQuantity() const override { return false; }
    QStringList ownFields() const override;
    void applyOwnFields(const QStringList& fields) override;
};
