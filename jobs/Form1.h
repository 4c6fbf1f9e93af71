#pragma once

#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"

#include <QMap>
#include <QWidget>

class QComboBox;
class QString;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class KeyedToolBar;
class NSDataCombo;
class RichTextBox;
} // namespace ui

// "Printing Editing Module": the template editor, a child of the main window. It opens,
// edits and saves the rich-text templates of the program folder, inserts tags from the
// tag list, takes a customer from the customer picker and fills the document's tags with
// that customer's and the business's details. A filled document may not be saved (it
// would overwrite its template); "Reload Template of this form" makes it a template
// again. Closing asks nothing.
class Form1 : public QWidget, public ui::IListWindow, public ui::IMdiChild {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    QLineEdit* Text2; // the current file, "" for none
    QLabel* Text3;
    QLineEdit* CusID;
    QMap<int, QLineEdit*> txtEntry; // 1: the customer's name
    QLineEdit* txtCusAdd;
    QLineEdit* TxtCusTN;
    ui::NSDataCombo* nsdCustomer;
    QPushButton* cmdNew; // "Create New", no action of its own
    QPushButton* cmdReset;
    QComboBox* Combo1; // the tag list
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* cmdTurnOn;
    QPushButton* cmdTurnOff;
    ui::KeyedToolBar* tbToolBar;
    ui::RichTextBox* RichTextBox1;

    bool Filled() const { return m_filled; }

    // Fills the tags of the document in the editor.
    void FillForm();
    void CommandPass(const QString& srcPerformWhat) override;
    void Form_Activate() override;
    void Form_Deactivate() override;

    void nsdCustomer_Click();
    void cmdReset_Click();
    void Combo1_Click();
    void Command6_Click();
    void Command7_Click();
    void tbToolBar_ButtonClick(const QString& key);
    void cmdTurnOn_Click();
    void cmdTurnOff_Click();
    // The editor's document on preview; its print button ("Prints") prints it.
    void Preview();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void newDocument();
    void openTemplate();
    void save();
    void saveAs();
    // Writes the document as RTF; a failed write beeps and shows "Error:  " and the reason.
    bool writeTo(const QString& path);

    bool m_filled = false;
    bool m_unloaded = false;
};
