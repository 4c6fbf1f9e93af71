#pragma once

#include "wizards/model/PricingGroupStore.h"

#include <QDialog>
#include <array>

class ListWindow;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The editor of one pricing group, a new one (State 0, numbered when it opens) or the
// group PK (State 1). A save that went through refreshes the list (srcList) when the
// editor closes; a save refused by a change of another user shows the conflict message
// and closes the editor, so the refreshed list shows what is stored.
class frmDiaryAE : public QDialog {
    Q_OBJECT
public:
    explicit frmDiaryAE(QWidget* parent = nullptr);

    int State = 0; // 0 new, 1 edit
    int PK = 0;
    ListWindow* srcList = nullptr;

    // txtEntry(0) the key, (1) reference, (2) description, (3) the hidden date text;
    // (4), the remarks, is the multi-line txtEntry4 (txtEntry[4] is nullptr).
    std::array<QLineEdit*, 5> txtEntry{};
    QPlainTextEdit* txtEntry4;
    // Labour per width, lining, interlining, tape, fullness, hem allowance.
    std::array<QLineEdit*, 6> Text1{};
    QComboBox* Combo1; // "OFF", "ON"
    QTabWidget* SSTab1;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdUsrHistory;
    QPushButton* cmdConverter;
    // Contact buttons over boxes this editor keeps hidden and never fills.
    QPushButton* cmdWeb;
    QPushButton* cmdEmail;
    QPushButton* cmdMap;

    // False when the group cannot be read or no number could be taken for a new one: the
    // user has been told and the editor must not be shown.
    bool Form_Load();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdUsrHistory_Click();
    void cmdConverter_Click();
    void cmdWeb_Click();
    void cmdEmail_Click();
    void cmdMap_Click();
    // Leaving any of the six default boxes formats the four prices.
    void Text1_LostFocus();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeNumber();

    PricingGroupStore m_store;
    std::array<HeldFigure, 6> m_stored{}; // the defaults as loaded, for those kept as stored
    bool m_refreshList = false;
};
