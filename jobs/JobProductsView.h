#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class JobDocument;
class JobProductEntryView;
struct JobProductLine;
class QPushButton;

namespace ui {
class FlexGrid;
class NSDataCombo;
} // namespace ui

// The job editor's page "S/Product Items": the product picker, the grid of the job
// document's product lines, "New Item", "Edit Item" and "Delete Item", and the product
// entry. It changes the document's product lines itself; the windows it opens, the
// question before a line goes and what the job makes of a change are the editor's.
class JobProductsView : public QWidget {
public:
    JobProductsView(QWidget* parent, JobDocument& document);

    // The product lines changed (or may have): the editor keeps, shows and totals them and
    // counts the job as changed.
    std::function<void()> LinesChanged;
    // The line window for product line `row` with its fields, or for a new line (row 0).
    std::function<void(int row, const QStringList& line)> OpenLine;
    // Asked before the selected line goes: true to remove it (nothing goes unasked).
    std::function<bool()> AskToRemove;
    // The line `row` handed to a new purchase order, which marks it as ordered once saved.
    std::function<void(int row, const JobProductLine& line)> OrderLine;
    // "Create New": the product editor makes a product for this job.
    std::function<void()> NewProduct;
    // "Add To Estimating Pages": the lines as estimating-page text, to go after what is there.
    std::function<void(const QString& lines)> AddToEstimatingPages;

    // The document's product lines in the grid; without lines, editing, deleting and
    // ordering are off.
    void ShowProducts();
    // A picked product fills the entry.
    void nsdProduct_Click();
    // Edit, delete and ordering act on a data row only.
    void MSFlexGrid1_Click();
    void CmdRooms_Click(int index);
    // The selected line to a purchase order, marked "*" once that order is saved.
    void CmdAddToStockOrderList_Click();
    // A note about product line `row`: "Row: 2 Info: *Pole", a blank line and the note.
    static QString RowNote(int row, const QString& description, const QString& note);
    // The note of a line ordered before.
    static const QString kAlreadyOrdered;
    void Command4_Click();
    // Each product line as an estimating-page line, its unit price without VAT at the
    // business rate.
    void Command19_Click();

    QWidget* picPurchase; // the picker's panel, hidden for a posted job
    ui::NSDataCombo* nsdProduct;
    ui::FlexGrid* MSFlexGrid1;
    std::array<QPushButton*, 3> CmdRooms{}; // "New Item" (never shown), "Edit Item", "Delete Item"
    JobProductEntryView* Entry;

private:
    void linesChanged();

    JobDocument& m_document;
};
