#pragma once

#include "wizards/ItemWizardBase.h"

// "Tie Backs Wizard": fabric, delivery and labour for one tie-back, times the number of
// tie-backs; the size is kept in record field 5 and the style in field 2.
class FrmTieBacksWizard : public ItemWizardBase {
    Q_OBJECT
public:
    explicit FrmTieBacksWizard(QWidget* parent = nullptr);

    QString Description(bool updateForm) const override;

    static QStringList Sizes();
    static QStringList Styles();
};
