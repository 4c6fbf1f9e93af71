#pragma once

#include "core/data/modFunction.h"
#include "sales/model/InvoiceLines.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Edit Invoice Item": changes one line of the sales document editor's grid. The editor
// opens it on a line (OpenOnLine) and shows it modally; "&Update" closes it with the
// changed line (Updated), which the editor writes into its grid.
class frmInvoiceAEUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmInvoiceAEUpdate(QWidget* parent = nullptr);

    QLabel* Label1; // "Change Qty And Process Changes"
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QPushButton* CmdProcess;
    QPushButton* cmdClose;

    // A line holding `cells` (description, quantity, price, total), beside the document's
    // `others`, which the subtotal check counts with it.
    void OpenOnLine(const QStringList& cells, const QList<InvoiceLine>& others);
    // The line's four cells as "&Update" left them; nothing before that.
    std::optional<QStringList> Updated() const { return m_updated; }
    // total = quantity × price; the price and the total "0.00" (a price that cannot be used
    // stays as typed).
    void Cal();
    // Keeps the line as changed and closes. A quantity or price that cannot be
    // used, or a total or subtotal past the largest amount, is refused by name.
    void Update();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The quantity or the price box by the caption it is refused by.
    FigureBox figure(QLineEdit* box) const;
    // The line the boxes make, its figures read as typed.
    InvoiceLine line() const;
    QList<InvoiceLine> m_others;
    std::optional<QStringList> m_updated;
};
