#pragma once

#include "core/data/ListWindow.h"

// "Description List": the product categories offered to products, jobs and estimates.
class frmCategories : public ListWindow {
    Q_OBJECT
public:
    explicit frmCategories(QWidget* parent = nullptr);

protected:
    void OpenEditor(int state, int pk) override;
    bool DeleteAllowed(int pk) override;
};
