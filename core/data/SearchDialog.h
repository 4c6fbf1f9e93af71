#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class IRecordFilter;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class ColumnHeaders;
}

// A header the search dialogs search under another field name when it is picked.
struct FieldSubstitution {
    QString header;
    QString field;
};

// "Fitting Date" and "Completion Date", kept in Ext16 and Ext15: mapped by every search
// dialog.
const QList<FieldSubstitution>& JobDateSubstitutions();

// The operations of the search dialogs, in list order.
const QStringList& SearchOperations();
constexpr int kOpContains = 0;
constexpr int kOpEqual = 1;
constexpr int kOpBetween = 7;

// The field a search may use: the typed or picked text with blanks, "/", "[" and "]"
// removed, when that is one of the offered headers (treated alike; a header with a
// substitution gives its field) or the field of a substitution whose header is offered.
// "" when it is none of them, so no other text ever reaches the condition as a field name.
QString SearchField(const QString& text, const QStringList& offered, const QList<FieldSubstitution>& subs);

// The WHERE condition of one search: "[F] LIKE '%v%'", "[F] = 'v'", ... with the value
// quoted by db::Quote (a NUL in it dropped), or "[F] BETWEEN #first# AND #second#" (dates
// "dd-MMM-yyyy").
QString SearchCondition(const QString& field, int operation, const QString& value, const QString& firstDate,
                        const QString& secondDate);

// A search its opener fixes: `field` and "contains" chosen and locked, `value` typed; with
// `locked` the value and Cancel are locked too, so the user can only confirm it.
struct SearchPreset {
    QString field;
    QString value;
    bool locked = false;
};

// The search dialog of the list windows: one condition on one of the list's columns
// becomes a WHERE condition handed to the list's FilterRecord. frmSearch, AutoSearch and
// AutoSearchPos are this dialog with their own caption, first operation and field
// substitutions.
//
// Opening: construct, set srcForm, srcColumnHeaders (and srcNoOfCol), call Form_Load,
// then Preset a search if the opener fixes one, then show it through ui::ShowModal.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    IRecordFilter* srcForm = nullptr;
    const ui::ColumnHeaders* srcColumnHeaders = nullptr;
    int srcNoOfCol = 0; // how many leading headers are offered; 0 offers all

    std::array<QLabel*, 1> Label1{};
    QComboBox* cmbFields;
    QGroupBox* Frame1;
    std::array<QComboBox*, 1> cmbOperation{};
    std::array<QLineEdit*, 1> txtFilter{};
    std::array<QDateEdit*, 2> dtpDate{};
    QLabel* Label2;
    QLineEdit* Text1; // hidden: the dates as "dd-MMM-yyyy"
    QLineEdit* Text2;
    QLabel* Image1;
    QLabel* Image2;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // More captions searched under another field (a list's own captions).
    void AddSubstitutions(const QList<FieldSubstitution>& substitutions) { m_substitutions += substitutions; }

    void Form_Load();
    void Preset(const SearchPreset& preset);
    void cmbFields_Click();
    void cmbOperation_Click(int index);
    void dtpDate_LostFocus(int index);
    void txtFilter_GotFocus(int index);
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    SearchDialog(const QString& name, const QString& caption, int firstOperation,
                 const QList<FieldSubstitution>& substitutions, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList offeredFields() const;

    int m_firstOperation;
    QList<FieldSubstitution> m_substitutions;
};
