#pragma once

#include "core/data/ListWindow.h"

// "Salesman Records": the salespersons, by name. Only an administrator may delete one.
class frmSalesman : public ListWindow {
    Q_OBJECT
public:
    explicit frmSalesman(QWidget* parent = nullptr);

    void CommandPass(const QString& srcPerformWhat) override;

protected:
    void OpenEditor(int state, int pk) override;
};
