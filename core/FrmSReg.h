#pragma once

#include "core/model/CompanyList.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

// The company-database chooser the start-up shows before the main database opens. While
// it is open CN is open on Dat\Freg.mdb, whose row keeps the list of company databases;
// the list is read back when the window loads, so a save keeps the companies of earlier
// sessions. "Continue" closes it, "&Close" ends the program. The company grid with its
// new-company command and the rename through the pop-up menu sit in a frame that is
// hidden from the start. Unloading releases CN.
class FrmSReg : public QDialog {
    Q_OBJECT
public:
    explicit FrmSReg(QWidget* parent = nullptr);
    ~FrmSReg() override;

    // Opens CN on Dat\Freg.mdb (its Retry/Cancel loop on failure), reads the stored list
    // and fills the grid.
    void Form_Load();
    // Refills the grid from the list text TxtList2.
    void LoadTxtList2();
    // Adds a company's row to the grid (name and folder as typed) and rebuilds the list
    // text from the grid; FrmNewJob calls this once the company's folder is made.
    void AddCompany(const QString& name);

    // --- Controls -----------------------------------------------------------------------
    QLabel* lblWelcome;
    QPushButton* CmdContinue;
    QPushButton* Command2; // "&Close"
    QPushButton* Command6; // "Support / Help"
    QGroupBox* Frame1;     // hidden: the grid and its commands
    ui::FlexGrid* MSFlexGrid2;
    QPushButton* Command9;  // new company
    QPushButton* Command12; // the rename tip
    QMenu* pMenu;
    QAction* MunResetCompanyName;
    // The list text, CR LF line ends kept (a hidden box of the designed window).
    QString TxtList2;
    QLineEdit* Text13;      // hidden: the name confirmed in Form4
    QLineEdit* Text15;      // hidden
    QPushButton* Command10; // hidden "<<<save"
    QPushButton* Command16; // hidden "Save Path"
    QTabWidget* SSTab2;     // hidden
    QLineEdit* TxtPath;
    QPushButton* cmdBrowse;
    QPushButton* cmdHelp;
    QLineEdit* TxtCaption;
    QLineEdit* TxtCheckForLdb;

    // --- Handlers -----------------------------------------------------------------------
    void CmdContinue_Click();
    void Command2_Click();
    void Command6_Click();
    void Command9_Click();
    void Command10_Click();
    void Command12_Click();
    void Command16_Click();
    void MunResetCompanyName_Click();
    // vb::vbLeftButton or vb::vbRightButton on the grid.
    void MSFlexGrid2_MouseUp(int button);
    void SSTab2_Click(int page);
    void cmdBrowse_Click();
    void cmdHelp_Click();
    void TxtPath_Change();

    void done(int result) override;
    void reject() override;

protected:
    // Shows the pop-up menu and returns the item chosen (nullptr when none); tests replace it.
    virtual QAction* PopupMenu();

private:
    // The list text again from the grid's rows.
    void rebuildList();
    void Form_Unload();

    CompanyListStore m_store;
    bool m_unloaded = false;
    // path1 and path2 as "Save Path" last wrote them (empty before): a save writes only what
    // changed since, so what another copy saved meanwhile stays.
    QString m_pathSaved;
    QString m_captionSaved;
};
