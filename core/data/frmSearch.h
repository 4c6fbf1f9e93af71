#pragma once

#include "core/data/SearchDialog.h"

// "Search Records": the search every list window's "Search" verb opens.
class frmSearch : public SearchDialog {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);
};
