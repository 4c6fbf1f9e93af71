#pragma once

#include "core/PickerTargets.h"
#include "core/data/ProductLineTarget.h"
#include "core/data/RecordFigureBoxes.h"
#include "core/data/modFunction.h"
#include "products/model/ProductStore.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class NSDataCombo;
}

// The product editor ("Products"): creates a product (State 0), edits one (State 1 with
// PK) or creates one on behalf of a caller (State 2), which then gets the new product's
// line text, price and quantity through srcTarget. Every save rebuilds the product's
// online-store line; a save that is refused or fails keeps the editor open with what was
// typed. The data side is a ProductStore, the prices ProductPricing.
class FrmProductsEA : public QDialog, public IPictureTarget, public IProductCreator {
    Q_OBJECT
public:
    explicit FrmProductsEA(QWidget* parent = nullptr);
    ~FrmProductsEA() override;

    int State = 0; // 0 new, 1 edit product PK, 2 new for srcTarget
    int PK = 0;
    IProductLineTarget* srcTarget = nullptr;

    // Loads the window for State and PK (once) and shows it modally; a new product that
    // cannot be numbered is not shown (Rejected).
    int ShowModal();
    // False when no number could be taken for a new product: the user has been told.
    bool Form_Load();
    void Form_Activate();
    // Recalculates the prices from the selling price and the two rates.
    void Cal();

    // --- Controls -----------------------------------------------------------------------
    QTabWidget* SSTab1;
    ui::NSDataCombo* nsdSuppliers;
    // txtEntry(1) to (17); unused places are nullptr, (11) "Remarks" is txtEntry11.
    std::array<QLineEdit*, 18> txtEntry{};
    QPlainTextEdit* txtEntry11;
    QLineEdit* TxtPK; // "Rec No or PK Num:"
    QLineEdit* TxtCategory;
    QComboBox* Combo2; // category presets
    QLineEdit* TxtDescription;
    QLineEdit* TxtYourCode;
    QLineEdit* TxtVatRate;
    QLineEdit* TxtProfit;
    QLineEdit* Text1; // horizontal repeat
    QLineEdit* TxtCompostion;
    QComboBox* InStore; // "YES" / "NO"
    QLineEdit* TxtRandomNumberID;
    std::array<QLineEdit*, 14> txtFields{}; // (5) online %, (6) online price, (7) image, (13) folder
    QLineEdit* TxtPriceDes;
    QLineEdit* TxtFullPath;
    QLabel* Image1;
    QPushButton* cmdGetImage;
    QPushButton* cmdClearImage;
    // The store panel (hidden).
    QFrame* fraStore;
    QComboBox* Combo1; // "single" / "multiple"
    QLabel* lblMultiple;
    QPlainTextEdit* TxtMultiple;
    QPlainTextEdit* TxtHtmlDescription;
    QLineEdit* TxtLineDescription;
    QLineEdit* TxtRRP;
    QLineEdit* TxtAvailable;
    QComboBox* Combo3; // availability captions
    QLineEdit* TxtDateAvailable;
    QLineEdit* TxtDetailsPage;
    QLineEdit* TxtCompletedLine;
    QPushButton* Command1;       // "Process"
    QPushButton* CmdRandomNum;   // new store identifier
    QPushButton* CmdMadeHtmFile; // "Make htm"
    QPushButton* CmdEditPage;    // "View htm"
    QPushButton* Command3;       // "Delete Link"
    QPushButton* CmdCopy;        // "^^"
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    // --- Handlers -----------------------------------------------------------------------
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdGetImage_Click();
    void cmdClearImage_Click();
    void nsdSuppliers_Chosen();
    void Combo1_Click();
    void Combo2_Click();
    // A caption chosen sets its availability code.
    void Combo3_Click();
    void Command1_Click();
    void CmdRandomNum_Click();
    void CmdMadeHtmFile_Click();
    void CmdEditPage_Click();
    void Command3_Click();
    void CmdCopy_Click();
    void txtEntry_GotFocus(int index);
    void txtEntry_LostFocus(int index);

    void TakePicture(const QString& fileName, const QString& folder) override;
    // State 2 for `target`; before the editor is shown.
    void CreateFor(IProductLineTarget* target) override;
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct BoxMember {
        QLineEdit* box;
        QString ProductRecord::*member;
    };
    struct FigureMember {
        QLineEdit* box;
        HeldFigure ProductRecord::*member;
        QString caption;
    };
    void buildControls();
    void makeProductBoxes();
    void makeHiddenBoxes();
    void makePhotoControls();
    void makeStorePanel();
    void layOut();
    void connectHandlers();
    QList<BoxMember> textBoxes() const;
    QList<FigureMember> figureBoxes() const;
    QList<RecordFigureBox> recordFigureBoxes() const;
    // The typed figure box txtEntry(index) by the caption it is refused by; a box of no figure
    // has no box.
    FigureBox figureBox(int index) const;
    bool NewProductPK();
    void NewYourCode();
    void LoadProduct();
    void showRecord(const ProductRecord& record);
    ProductRecord typedRecord() const;
    bool save();
    void reload();
    void resetForNext();

    ProductStore m_store;
    ProductRecord m_record;   // as loaded, for the figures kept as stored
    QString m_pickedSupplier; // the supplier last chosen from the list
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_touched = false; // an entry box had the focus
    // The box the editor put the focus in as it opened: that focus is not the user's.
    QWidget* m_openingFocus = nullptr;
    bool m_saved = false;
    bool m_unloaded = false;
};
