#pragma once

#include "core/data/ListWindow.h"

// "Pricing Groups": the curtain wizard's pricing groups, 75 a page. Only an administrator
// may delete one; there is no printout.
class frmDiary : public ListWindow {
    Q_OBJECT
public:
    explicit frmDiary(QWidget* parent = nullptr);

protected:
    void OpenEditor(int state, int pk) override;
};
