#pragma once

#include "wizards/ItemWizardBase.h"

// "Single Blind Wizard": one blind (or several alike) priced as fabric + blind + delivery +
// fitting, times the quantity. Its record adds width, drop, draw side, notes, fitting and
// supplier to the common fields.
class WizardForBlinds : public ItemWizardBase {
    Q_OBJECT
public:
    explicit WizardForBlinds(QWidget* parent = nullptr);

    QString Description(bool updateForm) const override;

    static QStringList BlindStyles();
    static QStringList MadeFromList();

protected:
    WizardForBlinds(const ItemWizardTraits& traits, QWidget* parent);
    QStringList ownFields() const override;
    void applyOwnFields(const QStringList& fields) override;
};
