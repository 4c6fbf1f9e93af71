#pragma once

#include "wizards/ItemWizardBase.h"

// "Cushion Wizard": fabric, delivery, labour and trim for one cushion, times the quantity;
// the price is worked out again whenever an identification box is left and on opening.
class WizardCushions : public ItemWizardBase {
    Q_OBJECT
public:
    explicit WizardCushions(QWidget* parent = nullptr);

    QString Description(bool updateForm) const override;

protected:
    QList<QLineEdit*> costBoxes() const override;
    QStringList ownFields() const override;
    void applyOwnFields(const QStringList& fields) override;
    void activated() override { Cal(); }
};
