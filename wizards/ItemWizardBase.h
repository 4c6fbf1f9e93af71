#pragma once

#include "core/data/modFunction.h"
#include "jobs/model/IJobItemSink.h"
#include "wizards/model/ItemCosting.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class NSDataCombo;
}

// What sets one item wizard apart from the others of the family.
struct ItemWizardTraits {
    const char* window;   // its form name: item-number prefix and row tag (wizarditems::KindOf)
    const char* caption;  // the caption of a new item
    const char* itemWord; // written into the item description box on every activation
    const char* quantity; // the quantity every activation starts from
    const char* dateNoun; // "this Blind" in the date question
    const char* editCaption = "Edit Entry";
    int priceListTop = 1000; // the price-per-metre list runs 0.00 ... this
    int readStop = 30;       // the record reader stops after this field
    bool canUpdate = true;   // a reopened item can overwrite its row
};

// The template of the item wizards (blinds, cushions, pelmets, tie-backs, ...): an
// identification frame and a costing frame, the three modes (new, edit, view only), the
// product picker and fabric line (metres x price per metre), the "~" record whose first
// sixteen fields all members share, and the hand-over of the item row to the job through
// IJobItemSink. A member says what it prices (costBoxes), what its record holds from field
// 17 on and how it describes the item; the arithmetic itself is costing:: (ItemCosting.h).
class ItemWizardBase : public QDialog, public IJobItemWizard {
    Q_OBJECT
public:
    explicit ItemWizardBase(const ItemWizardTraits& traits, QWidget* parent = nullptr);
    ~ItemWizardBase() override;

    // --- Mode (set by the opener) -----------------------------------------------------------
    void OpenForJob(const ItemWizardOpening& opening) override;
    OpenMode Mode() const { return m_mode; }

    // --- Identification frame -----------------------------------------------------------------
    QGroupBox* Frame1;
    std::array<QLineEdit*, 12> HPtxtFields{};     // 0 word, 1 item number, 2 room, 3 date, 4 window,
                                                  // 5 band, 8 ... 11 the member's own boxes
    std::array<QPlainTextEdit*, 21> btxtFields{}; // [20] notes
    QDateEdit* dtpDate;
    QPushButton* cmdGenerate;

    // --- Costing frame ------------------------------------------------------------------------
    QGroupBox* Frame3;
    QComboBox* Combo9;      // style
    QComboBox* CboTieBacks; // made from
    QLineEdit* TxtSuppliersName;
    ui::NSDataCombo* nsdProduct;
    QLineEdit* Text16; // colour or fabric
    QLineEdit* Text17; // metres
    QComboBox* Combo1; // price per metre
    QLineEdit* Text18; // fabric cost
    QLineEdit* TxtDeliveryCosting;
    QLineEdit* TxtLabour;
    QLineEdit* Text1;
    std::array<QLabel*, 4> Label63{}; // [3] the caption of Text1
    QLineEdit* TxtNoOfTieBacks;       // quantity
    QLineEdit* TxtSubTotal;
    QLineEdit* TxtGrandTotal;

    QPushButton* CmdFinishTwo;
    QPushButton* CmdUpdateAndClose;
    QPushButton* Command1;

    // --- Procedures ---------------------------------------------------------------------------
    // The activation steps: mode, caption, record read back, date and item number.
    void PrepareWizardMode();
    // Recalculates the price from the member's cost boxes.
    virtual void Cal();
    void FabricLine();
    // A box left by the user: the item is priced again (priceItem), and a figure that is no number, below
    // 0 or too large to hold is refused with a message naming the box (it stays as typed and
    // counts 0); a usable one whose worked price (a cost, a line, a total) passes the largest
    // figure has that price refused by its name.
    void CostBox_LostFocus(QWidget* box);
    // False, with the box left as it was, when no number could be taken (the user has been
    // told why).
    bool NewItemNumber();
    void SaveWizardItem();
    void UpdateWizardItem();
    void LoadWizardRecord();
    void nsdProduct_Click();
    void CboTieBacks_Click(const QString& text);
    // The date picker changed by the user.
    void dtpDate_Change();

    // The item's record, its line in the job and its description there.
    QString Record() const;
    QStringList ItemColumns(bool updateForm) const;
    virtual QString Description(bool updateForm) const = 0;

    // The day item numbers are dated and the picker starts on (tests fix it).
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };

protected:
    void showEvent(QShowEvent* event) override;
    // `left` runs when the user leaves the box (ui::OnBoxLeft): never while the window hides,
    // closes or is destroyed, nor when a message takes the focus.
    void onLeft(QLineEdit* box, std::function<void()> left);

    // The item priced again from what its boxes show, as the save hands it over.
    virtual void priceItem();
    // The worked figures as the boxes now price them.
    virtual QList<WorkedFigure> workedFigures() const;
    // The price of the boxes' figures (costBoxes, then uncheckedCostBoxes, and the quantity).
    costing::ItemPrice workedPrice() const;

    // The boxes the price adds up (the shown ones of the fabric cost, the two amounts and
    // Text1), reformatted "0.00" by Cal; the unchecked ones are added as typed.
    virtual QList<QLineEdit*> costBoxes() const;
    virtual QList<QLineEdit*> uncheckedCostBoxes() const { return {}; }
    // Every box whose typed figure is checked (FigureRefusal) when it is left and before a save:
    // the metres, price per metre and quantity, and the shown cost boxes that are typed into.
    virtual QList<QWidget*> figureBoxes() const;
    // False: the price is that of the whole item and the quantity does not multiply it.
    virtual bool pricedByQuantity() const { return true; }
    // The boxes of record fields 2 (style) and 5 (made from).
    virtual QComboBox* styleBox() const { return Combo9; }
    virtual QComboBox* madeFromBox() const { return CboTieBacks; }
    // Record fields 17 on, and reading them back (`fields` holds 1 ... readStop).
    virtual QStringList ownFields() const { return {}; }
    virtual void applyOwnFields(const QStringList& fields) { Q_UNUSED(fields); }
    // The last activation step of a member.
    virtual void activated() {}

    // Relabels a box, or hides it with its label.
    void setCaption(QWidget* box, const QString& caption);
    void setBoxVisible(QWidget* box, bool visible);
    void hideBoxes(std::initializer_list<QWidget*> boxes);
    // The wording of the fabric-priced members (cushions, pelmets, tie-backs): fabric name
    // and delivery, the labour box as `labourCaption`, a curtain reference for the band.
    void useFabricCaptions(const QString& labourCaption);
    static QComboBox* NewListBox(QWidget* parent, const QString& name);
    // Takes a costing box out of its frame (without its label) for the member to place.
    void takeCostingBox(QWidget* box);
    // The quantity in the identification frame, on the row after `box`.
    void moveQuantityBeside(QWidget* box);
    QFormLayout* identificationForm() const { return m_idForm; }
    QFormLayout* costingForm() const { return m_costForm; }
    QBoxLayout* body() const { return m_body; }
    // The text of box `box` on a record read back or in a new item.
    static void setComboText(QComboBox* box, const QString& text);

    const ItemWizardTraits m_traits;
    IJobItemSink* m_sink = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void setUpProductPicker();
    void setDateText(const QDate& day);
    // Tab in the order the window is read, top to bottom and left to right, the boxes
    // that only show a result passed by; the member's own boxes stand where it put them.
    void orderTabs();
    QStringList commonFields() const;
    // The caption of a box as its label shows it, without "&" and the closing ":"; a box
    // without a label goes by its accessible name.
    QString captionOf(QWidget* box) const;
    // The figure boxes with the captions their refusals name them by.
    QList<FigureBox> checkedBoxes() const;
    // False after refusing the first shown figure box whose amount cannot be used, or else the
    // first worked figure past the largest; the refused box gets the focus.
    bool amountsUsable();
    // Prices the item again and checks its figures: false (told) when one cannot be used.
    bool pricedAgain();
    // What the user can change, as the boxes show it: the typed texts, each figure as the number
    // it reads.
    QStringList typedState() const;
    // The item number a save hands over, taken now when the item has none yet (or, for
    // `fresh`, always); false when none could be taken.
    bool haveItemNumber(bool fresh);

    QFormLayout* m_idForm;
    QFormLayout* m_costForm;
    QBoxLayout* m_body;
    QHash<QWidget*, QLabel*> m_labels;
    QDate m_pickerDate;
    bool m_prepared = false;
    bool m_byItemNumber = false;
    OpenMode m_mode = OpenMode::New;
    int m_row = 0;        // the job's item row an edit or a view is of
    QString m_record;     // the "~" record the opening handed over
    QStringList m_opened; // typedState() once the opening had filled the boxes
    bool m_calculating = false;
    bool m_refusing = false;
};
