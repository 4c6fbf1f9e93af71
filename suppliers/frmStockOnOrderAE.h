#pragma once

#include "core/data/PurchaseOrderEntry.h"
#include "core/data/RecordFigureBoxes.h"
#include "suppliers/model/PurchaseOrderStore.h"

#include <QDialog>
#include <array>

class ListWindow;
class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Purchase Orders": one order, raised from a job line (State 0, RaiseFromJob) or edited
// from the purchase-order list (State 1, PK). The "Ordered" and "Received" buttons stamp
// today's date, add a dated pair of note lines and set the status. The dialog result is
// Accepted only when the order was saved; one raised from a job line is saved with the job's
// mark of the line (JobOrderLine::saveWithMark), and a line that cannot be ordered closes the
// editor unsaved. A save refused as a conflict closes the editor after saying so; any other
// failed save (another copy of the program saving meanwhile) is reported and keeps the editor
// open with what was typed. A new order that cannot be numbered is not opened and cannot be
// saved: no order is ever stored under key 0.
class frmStockOnOrderAE : public QDialog, public IPurchaseOrderEntry {
    Q_OBJECT
public:
    explicit frmStockOnOrderAE(QWidget* parent = nullptr);
    ~frmStockOnOrderAE() override;

    int State = 0;
    int PK = 0;
    ListWindow* srcList = nullptr; // refreshed after a saved edit or a failed save

    // Loads (once) and shows the editor modally; returns its result (Rejected, without
    // showing it, for a new order that could not be numbered).
    int ShowModal();
    void RaiseFromJob(const JobOrderLine& line) override;

    enum Box { Order, Customer, Product, Qty, Created, Ordered, Received };
    QTabWidget* SSTab1;
    std::array<QLineEdit*, 7> txtEntry{};
    QPlainTextEdit* txtNotes; // txtEntry(7): the notes
    QLineEdit* Text2;         // the supplier
    QComboBox* Combo1;        // the status, typed freely as well
    QDateEdit* DTPicker1;     // beside "Date Ordered"
    QDateEdit* DTPicker2;     // beside "Date Received"
    QPushButton* cmdOrdered;
    QPushButton* cmdReceived;
    QLabel* lblAdmin; // "Only admin can change this"
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    // False when no number could be taken for a new order: the user has been told.
    bool Form_Load();
    void cmdOrdered_Click();
    void cmdReceived_Click();
    void DTPicker1_Change();
    void DTPicker2_Change();
    void cmdSave_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Takes the new order's key; false (the user has been told why) when none can be taken.
    bool numberNewOrder();
    void stamp(bool received);
    bool setDate(QLineEdit* box, const QDate& date);
    void fill(const PurchaseOrderRecord& r);
    PurchaseOrderRecord record() const;
    // The quantity box, with the quantity as stored.
    RecordFigureBox qtyBox() const;

    PurchaseOrderStore m_store;
    HeldFigure m_storedQty;
    // The order stored with the job line's mark (JobOrderLine::saveWithMark).
    std::function<OrderMarkResult(int, const std::function<SaveResult()>&)> m_saveWithMark;
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_fromJob = false; // raised from a job line
};
