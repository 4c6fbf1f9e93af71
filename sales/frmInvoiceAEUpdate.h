#pragma once

#include "core/data/modFunction.h"
#include "sales/model/InvoiceLines.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Edit Invoice Item": changes one line of the sales document editor's grid. The editor
// sets srcGrid, opens it on a row (OpenOnLine) and shows it modally; "&Update" writes the
// four cells back and closes.
class frmInvoiceAEUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmInvoiceAEUpdate(QWidget* parent = nullptr);

    QPointer<ui::FlexGrid> srcGrid;

    QLabel* Label1; // "Change Qty And Process Changes"
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QPushButton* CmdProcess;
    QPushButton* cmdClose;

    // Row `row` of srcGrid holding `cells` (description, quantity, price, total).
    void OpenOnLine(int row, const QStringList& cells);
    // total = quantity × price; the price and the total "0.00" (a price that cannot be used
    // stays as typed).
    void Cal();
    // Writes the line into row Text5 of srcGrid and closes. A quantity or price that cannot be
    // used, or a total or subtotal past the largest amount, is refused by name.
    void Update();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The quantity or the price box by the caption it is refused by.
    FigureBox figure(QLineEdit* box) const;
    // The lines of srcGrid besides the one being changed.
    QList<InvoiceLine> otherLines() const;
};
