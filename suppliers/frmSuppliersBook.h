#pragma once

#include "core/data/ListWindow.h"

// "Suppliers Books": the pattern-book register by supplier, 75 a page, with the book
// editor behind New and Edit; only an administrator deletes a book. There is no printout.
class frmSuppliersBook : public ListWindow {
    Q_OBJECT
public:
    explicit frmSuppliersBook(QWidget* parent = nullptr);

protected:
    void OpenEditor(int state, int pk) override;
};
