#pragma once

#include "wizards/ItemWizardBase.h"

// "Wizard Temp": the thin tie-backs form of the template, its size and style lists read
// from the tie-back pick-list files. It only saves (as a tie-backs item), priced as the
// tie-backs wizard prices the same boxes: (cost + delivery + labour) x quantity.
class WizardTemp : public ItemWizardBase {
    Q_OBJECT
public:
    explicit WizardTemp(QWidget* parent = nullptr);

    QComboBox* Combo2; // size
    QComboBox* Combo3; // style

    // The job opens its rows without a mode: a row's record always means a reopened item.
    void OpenForJob(const ItemWizardOpening& opening) override;
    QString Description(bool updateForm) const override;

protected:
    QComboBox* styleBox() const override { return Combo3; }
    QComboBox* madeFromBox() const override { return Combo2; }
};
