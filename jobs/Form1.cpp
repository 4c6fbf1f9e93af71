/*
 * The template editor for rich-text letters. The constructor builds the widgets, wires them and
 * runs Form_Load, which loads the tag list and the starting document. A customer picked in
 * nsdCustomer fills the read-only customer boxes. Command6 fills the document's tags from those
 * boxes and sets m_filled, and save() then refuses until Command7 reloads the file named in Text2.
 * Text2 is the current path that open, save, saveAs and reload all share. Toolbar keys and the
 * host's CommandPass lead to the same verbs, and Form_Unload removes the host's window entry once,
 * guarded by m_unloaded.
 */
#include "jobs/Form1.h"

#include "core/data/EditorControls.h"
#include "core/data/PickerSources.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "core/model/modADO.h"
#include "jobs/LetterToolBar.h"
#include "jobs/model/LetterTags.h"
#include "platform/files/ListFile.h"
#include "platform/rtf/TagFiller.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/WaitCursor.h"
#include "reports/Mod_PrintView.h"
#include "reports/modPrinting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The host lists the window under this caption; Form_Load adds it and Form_Unload removes it by
// the same text.
const QString kCaption = QStringLiteral("Printing Editing Module");
const QString kName = QStringLiteral("Form1");
const QString kFilter = QStringLiteral("Veltora RichText Files (*.rtf)");
// The same value goes in as both margins to SetRichTextTarget, on load and from the Turn On and
// Turn Off buttons.
constexpr int kPrintMargin = 1440;

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(kCaption);

    tbToolBar = NewLetterToolBar(this);
    Text3 = new QLabel(QStringLiteral("File"), this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text2 = NewTextBox(this, QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    CusID = NewTextBox(this, QStringLiteral("CusID"));
    // Only key 1 is created, and every use in this window reads txtEntry[1].
    txtEntry.insert(1, NewTextBox(this, QStringLiteral("txtEntry"), 1));
    txtCusAdd = NewTextBox(this, QStringLiteral("txtCusAdd"));
    TxtCusTN = NewTextBox(this, QStringLiteral("TxtCusTN"));
    // These boxes are read-only, so only a pick from nsdCustomer or a reset changes the customer
    // details.
    for (QLineEdit* e : {CusID, txtEntry[1], txtCusAdd, TxtCusTN})
        e->setReadOnly(true);
    nsdCustomer = new ui::NSDataCombo(this);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    cmdNew = NewButton(this, QStringLiteral("cmdNew"), QStringLiteral("Create New"), false);
    cmdReset = NewButton(this, QStringLiteral("cmdReset"), QStringLiteral("Reset"));
    cmdReset->setToolTip(QStringLiteral("Reset and Change Customers Details"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(QStringLiteral("Insert Tag Feilds"));
    // The filter makes Return or Enter in the tag list insert the shown tag (see eventFilter).
    Combo1->installEventFilter(this);
    Command6 = NewButton(this, QStringLiteral("Command6"), QStringLiteral("Fill Current Form"));
    Command7 = NewButton(this, QStringLiteral("Command7"), QStringLiteral("Reload Template of this form"));
    cmdTurnOn = NewButton(this, QStringLiteral("cmdTurnOn"), QStringLiteral("Turn On"), false);
    cmdTurnOff = NewButton(this, QStringLiteral("cmdTurnOff"), QStringLiteral("Turn Off"), false);
    RichTextBox1 = new ui::RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));

    auto* file = new QHBoxLayout;
    file->addWidget(Text3);
    file->addWidget(Text2, 1);
    auto* customer = new QGridLayout;
    customer->addWidget(new QLabel(QStringLiteral("AC"), this), 0, 0);
    customer->addWidget(CusID, 0, 1);
    customer->addWidget(new QLabel(QStringLiteral("Name"), this), 0, 2);
    customer->addWidget(txtEntry[1], 0, 3);
    customer->addWidget(nsdCustomer, 0, 4);
    customer->addWidget(cmdNew, 0, 5);
    customer->addWidget(cmdReset, 0, 6);
    customer->addWidget(new QLabel(QStringLiteral("Address"), this), 1, 0);
    customer->addWidget(txtCusAdd, 1, 1, 1, 3);
    customer->addWidget(new QLabel(QStringLiteral("Tele No"), this), 1, 4);
    customer->addWidget(TxtCusTN, 1, 5, 1, 2);
    customer->setColumnStretch(3, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Combo1, 1);
    commands->addWidget(Command6);
    commands->addWidget(Command7);
    commands->addWidget(cmdTurnOn);
    commands->addWidget(cmdTurnOff);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbToolBar);
    layout->addLayout(file);
    layout->addLayout(customer);
    layout->addLayout(commands);
    layout->addWidget(RichTextBox1, 1);

    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, &Form1::nsdCustomer_Click);
    connect(cmdReset, &QPushButton::clicked, this, &Form1::cmdReset_Click);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(cmdTurnOn, &QPushButton::clicked, this, &Form1::cmdTurnOn_Click);
    connect(cmdTurnOff, &QPushButton::clicked, this, &Form1::cmdTurnOff_Click);
    connect(tbToolBar, &ui::KeyedToolBar::ButtonClick, this, &Form1::tbToolBar_ButtonClick);

    // Runs last, once every widget it fills and every connection exists.
    Form_Load();
}

void Form1::Form_Load() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->AddToWin(kCaption, kName);
    // A missing tag file leaves the two built-in tags; the window opens all the same.
    QStringList tags{QStringLiteral("#FirstName#"), QStringLiteral("#LastName#")};
    QStringList lines;
    // The file's lines follow the two built-in tags, in file order.
    if (LoadListFile(QStringLiteral("TagFeildsData.dat"), lines, nullptr))
        tags << lines;
    Combo1->addItems(tags);
    // Index -1 leaves the placeholder showing, and Combo1_Click inserts nothing until a tag is
    // chosen.
    Combo1->setCurrentIndex(-1);

    // Text2 takes the resolved path, so Reload and Save act on the same file that was loaded.
    const QString start = rt::ResolvePath(QStringLiteral("DefaultGettingStarted.rtf"));
    RichTextBox1->LoadFile(start);
    Text2->setText(start);
    SetRichTextTarget(*RichTextBox1, kPrintMargin, kPrintMargin, true);
    nsdCustomer->SetUp(CN, pick::Customers());
}

// --- Customer -----------------------------------------------------------------------------

void Form1::nsdCustomer_Click() {
    // Nothing is copied unless a row is chosen.
    if (!nsdCustomer->IsChosen())
        return;
    txtEntry[1]->setText(nsdCustomer->Text());
    CusID->setText(nsdCustomer->Column(1));
    // Column 3 is followed by each non-empty column from 4 to 6, with a comma before each. For
    // example "12 High St", "", "Town", "AB1 2CD" gives "12 High St,Town,AB1 2CD".
    QString address = nsdCustomer->Column(3);
    for (int c = 4; c <= 6; ++c)
        if (const QString part = nsdCustomer->Column(c); !part.isEmpty())
            address += QLatin1Char(',') + part;
    txtCusAdd->setText(address);
    TxtCusTN->setText(nsdCustomer->Column(10));
    // Once a customer is taken, the picker and Create New are hidden; only cmdReset shows them
    // again.
    nsdCustomer->setVisible(false);
    cmdNew->setVisible(false);
}

void Form1::cmdReset_Click() {
    // No is the default button; any answer other than Yes leaves the details as they are.
    if (MsgBox(QStringLiteral("Changing Customers Details  Are You Sure? "),
               vb::vbYesNo + vb::vbExclamation + vb::vbDefaultButton2,
               QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    nsdCustomer->setVisible(true);
    cmdNew->setVisible(true);
    nsdCustomer->SetHold(true);
    nsdCustomer->Clear();
    nsdCustomer->SetHold(false);
    // The telephone number stays until the next pick.
    for (QLineEdit* e : {CusID, txtEntry[1], txtCusAdd})
        e->clear();
}

// --- Tags ---------------------------------------------------------------------------------

void Form1::Combo1_Click() {
    // With nothing chosen (index -1) nothing is inserted; otherwise the tag's text, such as
    // "#FirstName#", goes in through SetSelText.
    if (Combo1->currentIndex() >= 0)
        RichTextBox1->SetSelText(Combo1->currentText());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are consumed here so the combo does not act on them; every other key
        // and object goes to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Combo1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::Command6_Click() {
    FillForm();
    // Set after the fill; from now on save() refuses until Command7 or a new or opened document
    // clears it.
    m_filled = true;
}

void Form1::FillForm() {
    const ui::WaitCursor hourglass;
    // The customer comes from the boxes as they stand. After a reset the ID, name and address are
    // empty but the old telephone number is still there.
    const PickedCustomer customer{CusID->text(), txtEntry[1]->text(), txtCusAdd->text(), TxtCusTN->text()};
    // Besides the customer, the tags get today's date, the current user's name and the business
    // details.
    rtf::FillTags(*RichTextBox1->document(),
                  TemplateEditorTags(QDate::currentDate(), customer, CurrentUser.Name, BusinessInfo));
}

void Form1::Command7_Click() {
    // With no current file nothing is reloaded, yet m_filled is still cleared.
    if (!Text2->text().isEmpty())
        RichTextBox1->LoadFile(Text2->text());
    m_filled = false;
}

// --- Toolbar and verbs --------------------------------------------------------------------

void Form1::tbToolBar_ButtonClick(const QString& key) {
    // Keys are matched exactly; any other key goes to FormatLetter with the editor.
    if (key == QLatin1String("New"))
        newDocument();
    else if (key == QLatin1String("Open"))
        openTemplate();
    else if (key == QLatin1String("Save"))
        save();
    else if (key == QLatin1String("Print"))
        Preview();
    else
        FormatLetter(*RichTextBox1, key); // Save As, Cut, Copy and Paste do nothing
}

void Form1::newDocument() {
    // Text2 is emptied too, so the next Save goes to saveAs.
    RichTextBox1->SetText(QString());
    Text2->clear();
    m_filled = false;
}

void Form1::openTemplate() {
    const QString path = GetOpenFileName(QStringLiteral("Open File..."), rt::AppPath(), kFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The current file changes only with a document that loaded, so a later Save never
    // writes the old document over the chosen file.
    rt::ErrorInfo error;
    if (!RichTextBox1->LoadFile(path, ui::RichTextBox::rtfRTF, &error)) {
        MsgBox(QStringLiteral("Error:  ") + error.description, vb::vbOKOnly);
        return;
    }
    Text2->setText(path);
    m_filled = false;
}

void Form1::save() {
    // A filled document is refused before any path check or prompt.
    if (m_filled) {
        MsgBox(QStringLiteral("You cannot save a filled form or you will change the template for this form. "
                              "Reload the form as a template to edit and save it."),
               vb::vbInformation);
        return;
    }
    const QString path = Text2->text();
    // With no current file, saveAs asks for a path and needs no overwrite confirmation.
    if (path.isEmpty()) {
        saveAs();
        return;
    }
    // The confirmation is asked only when overwriting the current file, and No is the default.
    if (MsgBox(QStringLiteral("Overwriting Template Are You Sure? "),
               vb::vbYesNo + vb::vbExclamation + vb::vbDefaultButton2,
               QStringLiteral("Saving Template...")) != vb::vbYes)
        return;
    // writeTo has already beeped and shown the reason.
    if (!writeTo(path))
        return;
    MsgBox(QStringLiteral("File ") + path + QStringLiteral(" has been saved!"), vb::vbInformation);
}

void Form1::saveAs() {
    const QString path = GetSaveFileName(QStringLiteral("Save As..."), rt::AppPath(), kFilter);
    // Cancelling or a failed write leaves Text2 unchanged; the chosen path becomes current only
    // after a successful write.
    if (path.isEmpty() || !writeTo(path))
        return;
    Text2->setText(path);
    MsgBox(QStringLiteral("File Saved! ") + path, vb::vbInformation);
}

bool Form1::writeTo(const QString& path) {
    rt::ErrorInfo error;
    if (RichTextBox1->SaveFile(path, ui::RichTextBox::rtfRTF, &error))
        return true;
    QApplication::beep();
    MsgBox(QStringLiteral("Error:  ") + error.description, vb::vbOKOnly);
    return false;
}

void Form1::Preview() {
    // A letter of its own name, after the customer it was filled for; never the template's
    // file name, which saving the PDF would seem to overwrite.
    const QString customer = CusID->text().trimmed();
    // For example, a CusID of " C042 " gives "Letter C042"; an empty one gives "Letter".
    PreviewLetter(*RichTextBox1, QStringLiteral("Prints"),
                  customer.isEmpty() ? QStringLiteral("Letter") : QStringLiteral("Letter ") + customer);
}

// The host's commands: only New, Print and Close act, and any other command is ignored.
void Form1::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("New")) {
        newDocument();
    } else if (srcPerformWhat == QLatin1String("Print")) {
        Preview();
    } else if (srcPerformWhat == QLatin1String("Close")) {
        // When hosted in an MDI sub-window, the frame is closed rather than only this widget
        // inside it.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    }
}

// Turn On and Turn Off differ only in the last argument passed to SetRichTextTarget.
void Form1::cmdTurnOn_Click() {
    SetRichTextTarget(*RichTextBox1, kPrintMargin, kPrintMargin, true);
}

void Form1::cmdTurnOff_Click() {
    SetRichTextTarget(*RichTextBox1, kPrintMargin, kPrintMargin, false);
}

// --- Activation and unloading -------------------------------------------------------------

void Form1::Form_Activate() {
    // Both calls run only when a host exists, as in every host call in this window.
    if (ui::IMdiHost* host = ui::MdiHost()) {
        host->SelectOpenForm(kName);
        host->ShowTBButton(QStringLiteral("fffffft"), false);
    }
}

void Form1::Form_Deactivate() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->HideTBButton(QString(), true);
}

// The m_unloaded guard makes the host cleanup run at most once, however many close events arrive.
void Form1::Form_Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (ui::IMdiHost* host = ui::MdiHost()) {
        host->HideTBButton(QString(), true);
        host->RemToWin(kCaption);
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // A close is always accepted, with no question about unsaved text.
    event->accept();
}
