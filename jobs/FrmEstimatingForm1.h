#pragma once

#include "core/data/modFunction.h"
#include "jobs/EstimatePages.h"
#include "jobs/model/IJobItemSink.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace ui {
class DataCombo;
class FlexGrid;
class GridCellEditor;
class KeyedToolBar;
class NSDataCombo;
class RichTextBox;
} // namespace ui

// What the estimating pages open on: the job's pages text (LF line ends), whether they
// may be changed (view only for a job posted to an invoice), where the curtain wizard puts
// a new item, and who takes the pages' text after every edit.
struct EstimatingOpening {
    QString pages;
    OpenMode mode = OpenMode::Edit;
    IJobItemSink* items = nullptr;
    std::function<void(const QString& pages)> changed{};
};

// "Estimating Pages": one job's estimate as a grid of priced lines with page marks and a
// type style per line, and the estimate letter of the job's customer. The job editor
// opens it modally, hands it its pages (SetJob) and the job's header (OpenForJob: the
// estimate id, name, address and customer number); every edit hands the pages' text back
// at once (EstimatingOpening::changed), and the job editor stores it with the job. The
// window itself writes nothing to the database.
class FrmEstimatingForm1 : public QDialog {
    Q_OBJECT
public:
    explicit FrmEstimatingForm1(QWidget* parent = nullptr);

    // Set before Form_Load.
    void SetJob(const EstimatingOpening& opening);
    // The pages' text as last handed back.
    const QString& Pages() const { return m_opening.pages; }
    // The job's customer and order: the estimate id is the order number with "-Est/P".
    void OpenForJob(const JobHeader& job);

    void Form_Load();
    void Form_Activate();
    int ShowModal();

    // --- Public members of the window
    void UpdateTxtList();
    void InsertRow();
    void DeleteRow();
    void GetRowCol();
    void fillestimate();
    void fillTAC() {}
    void LoadSingles();
    void Cal();
    void CmdFont_Click(); // restyles the descriptions and sets the row heights
    void PrintReport1();
    void LoadTxtList2();

    // --- Controls
    ui::FlexGrid* MSHFlexGrid1;
    ui::RichTextBox* txtEditor; // the cell editor over the grid
    ui::RichTextBox* RichTextBox1;
    QStackedWidget* Views; // the grid or the letter
    std::array<QLineEdit*, 2> txtEntry{};
    QLineEdit* CusID;
    QLineEdit* txtCusAdd;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* TxtDefaultProfitRate;
    QLineEdit* TxtVatRate;
    std::array<QLineEdit*, 4> TxtSubTotal{};
    QLineEdit* TxtPages;
    QLineEdit* TxtGrandTotal; // hidden
    ui::NSDataCombo* nsdProduct;
    ui::NSDataCombo* nsdCustomer; // hidden
    ui::KeyedToolBar* tbToolBar;
    QMenuBar* MenuBar;
    QMenu* mnuOptions;
    QAction* mnuStartNewPage;
    QAction* mnuClearNewPage;
    QAction* mnuClearPrice;
    QAction* mnuInsertRow;
    QAction* mnuDeleteRow;
    // "&Help", hidden from the start; its item "&Help" (F1) works all the same.
    QMenu* mnuHelp;
    QAction* mnuHelpItem;
    QPushButton* CmdPrintEP;
    QPushButton* CmdPrintEPR;
    QPushButton* cmdShowLetter;
    QPushButton* cmdPrintLetter;
    QPushButton* cmdSaveAndClose;
    QPushButton* cmdExit;
    QPushButton* cmdCancel;
    // Hidden from the start.
    QPushButton* cmdSave;
    QPushButton* cmdUsrHistory;
    QPushButton* cmdNewNumber;
    QPushButton* cmdReset;
    QPushButton* Command3;
    std::array<QPushButton*, 1> CmdAddItem{};
    // The hidden item lines: the text TxtList2 and its grid, emptied by "Delete all".
    QPlainTextEdit* TxtList2;
    ui::FlexGrid* MSFlexGrid2;
    QPushButton* cmdDeleteAll;
    ui::DataCombo* DataCombo1; // statuses
    ui::DataCombo* DataCombo2; // categories

    // --- Handlers
    void MSHFlexGrid1_EnterCell(int row, int col);
    void MSHFlexGrid1_LeaveCell(int row, int col);
    void MSHFlexGrid1_DblClick();
    // A key on the grid; true when the grid used it.
    bool MSHFlexGrid1_KeyPress(int key, const QString& text);
    void txtEditor_Change();
    // Enter in the cell editor: a figure cell takes only a figure of its column's kind, refused
    // by the column's caption, and the rates it is worked out with must be figures too.
    bool txtEditor_Accept(int row, int col, const QString& text);
    void txtEditor_Commit(int row, int col, const QString& text);
    void txtEditor_Cancel();
    void mnuStartNewPage_Click();
    void mnuClearNewPage_Click();
    void mnuClearPrice_Click();
    void TxtVatRate_LostFocus();
    void tbToolBar_ButtonClick(const QString& key);
    void nsdProduct_Click();
    void nsdCustomer_Click();
    void CmdPrintEP_Click();
    void CmdPrintEPR_Click();
    void cmdShowLetter_Click();
    void cmdPrintLetter_Click();
    void cmdSaveAndClose_Click();
    void cmdExit_Click();
    void cmdCancel_Click();
    void cmdUsrHistory_Click();
    void cmdNewNumber_Click();
    void cmdReset_Click();
    void CmdAddItem_Click(int index);
    void cmdDeleteAll_Click();
    void Help_Click();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fields of a hidden item line.
    static constexpr int kItemFields = 5;

    void buildControls();
    void buildMenu(QVBoxLayout& layout);
    void buildToolBar(QVBoxLayout& layout);
    void buildHeading(QVBoxLayout& layout);
    void buildViews(QVBoxLayout& layout);
    void buildTotals(QVBoxLayout& layout);
    void buildButtons(QVBoxLayout& layout);
    void connectHandlers();
    void setUpGrid();
    void setUpPickers();
    void fillDataCombos();
    void applyReadOnly();
    QList<estimate::Line> gridLines() const;
    void setGridLine(int row, const estimate::Line& line);
    void styleDescription(int row);
    void splitAddress();
    void openEditor();
    void moveOn();
    void paintCurrent(bool on);
    void gotoCell(int row, int col);
    void printEstimate(bool workSheet);
    // The VAT and default mark-up boxes, by their captions.
    QList<FigureBox> rateBoxes() const;
    void writePending();

    EstimatingOpening m_opening;
    QString m_orderNumber; // the job's, which names the letter's PDF
    int m_row = 1;         // GetRowCol
    int m_col = 3;
    ui::GridCellEditor* m_cellEditor = nullptr; // places and commits txtEditor
    int m_editRow = -1;
    int m_heightBeforeEdit = 0;
    bool m_workSheet = false;
    bool m_moving = false; // the window moves the current cell itself
    bool m_loaded = false;
    // Write-back: the first write of an event-loop turn goes at once, later ones of the
    // same turn at its end, so the job's text is rebuilt at most once a turn.
    bool m_writtenThisTurn = false;
    bool m_writePending = false;
};
