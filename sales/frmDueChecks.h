#pragma once

#include "core/data/TickListWindow.h"

#include <QDate>

// "Due Check  Records": the post-dated cheques due by the day the window opened and not
// yet cleared, latest due first, each row with a tick box. While it is the active child
// the toolbar's New, Edit and Delete become "Check All", "Uncheck All" and "Clear"
// (ticks every row of the page, unticks them, marks the ticked rows cleared). A search
// replaces the due condition, so it finds cleared and later cheques too; "Refresh"
// brings back the due list. FrmDueFitting is the same window on the fittings.
class frmDueChecks : public TickListWindow {
    Q_OBJECT
public:
    // `today`: the due limit, fixed for the window's life.
    explicit frmDueChecks(const QDate& today = QDate::currentDate(), QWidget* parent = nullptr);

protected:
    enum class Kind { Cheques, Fittings };
    frmDueChecks(Kind kind, const QDate& today, QWidget* parent);

    void ApplyTicked() override;

private:
    QString m_table; // the table written
};

// "Fitting Dates": the fittings due and not yet cleared.
class FrmDueFitting : public frmDueChecks {
    Q_OBJECT
public:
    explicit FrmDueFitting(const QDate& today = QDate::currentDate(), QWidget* parent = nullptr);

    QLabel* Label1; // the title in the place of lblTitle
};
