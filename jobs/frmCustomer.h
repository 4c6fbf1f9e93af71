#pragma once

#include "core/data/ListWindow.h"

// "Customer Records": every customer, with the editor behind New and Edit; a customer
// who still owes money cannot be deleted.
class frmCustomer : public ListWindow {
    Q_OBJECT
public:
    explicit frmCustomer(QWidget* parent = nullptr);

protected:
    void OpenEditor(int state, int pk) override;
    bool DeleteAllowed(int pk) override;
};
