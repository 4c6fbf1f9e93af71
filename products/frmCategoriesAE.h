#pragma once

#include "core/NameDescriptionEditor.h"

// The editor of one product category.
class frmCategoriesAE : public NameDescriptionEditor {
    Q_OBJECT
public:
    explicit frmCategoriesAE(QWidget* parent = nullptr);
};
