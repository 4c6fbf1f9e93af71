#pragma once

#include "core/data/ListWindow.h"

// "New Customer Records": the customers whose status is "New". Only Search, Refresh
// and Close act; a search stays within the new customers.
class frmNCustomer : public ListWindow {
    Q_OBJECT
public:
    explicit frmNCustomer(QWidget* parent = nullptr);

    void CommandPass(const QString& srcPerformWhat) override;
    void FilterRecord(const QString& srcCondition) override;
};
