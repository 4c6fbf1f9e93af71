#pragma once

#include "core/data/ListWindow.h"

// "Sales Invoice": every sales document by number. Documents open in the document editor
// ("View"); only a document never posted and without amount may be voided.
class frmInvoice : public ListWindow {
    Q_OBJECT
public:
    explicit frmInvoice(QWidget* parent = nullptr);

protected:
    void VerbDelete() override;
    void OpenEditor(int state, int pk) override;
    void PageShown() override;
};
