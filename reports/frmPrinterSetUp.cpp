/*
 * Builds the "Printer Setup" dialog, fills it from the saved settings and the current printer, and
 * on Preview or Print passes its choices to the report engine and the printer before accepting.
 * The constructor creates and wires the widgets, marks the run as cancelled, then calls Form_Load.
 * Form_Load picks the saved or current printer and calls cboPrinter_Click, which makes that
 * printer current and mirrors its state into the hidden radio frames through ShowPrinterState. The
 * copies box and the scroll bar keep each other in step. Only Confirm clears PrintCancelled;
 * Cancel, reject and closing the window all set it.
 */
#include "reports/frmPrinterSetUp.h"

#include "platform/print/Printer.h"
#include "platform/ui/Named.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbInput.h"
#include "reports/PrinterSettings.h"
#include "reports/ReportPreview.h"
#include "reports/clsPrintDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace {

using ui::Named;

// The system's quality codes of "Draft", "Normal" and "Best".
constexpr int kQualityCodes[3] = {-1, -3, -4};

// Maps the printer's duplex mode to an index into optDuplex: short side 1, long side 2, anything
// else 0. The result always falls within the three buttons.
int DuplexOption(print::Duplex mode) {
    switch (mode) {
    case print::Duplex::ShortSide:
        return 1; // "Double Sided Tablet"
    case print::Duplex::LongSide:
        return 2; // "Double Sided Book"
    default:
        return 0;
    }
}

} // namespace

frmPrinterSetUp::frmPrinterSetUp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrinterSetUp"));
    setWindowTitle(QStringLiteral("Printer Setup"));
    // The overall size is given in twips and converted to pixels, while the child geometries below
    // are in pixels.
    setFixedSize(ui::TwipsToPixels(6315), ui::TwipsToPixels(3930));

    const QStringList captions{QStringLiteral(" Printer: "), QStringLiteral("Type:"),
                               QStringLiteral("Port:")};
    for (int i = 0; i < 3; ++i) {
        lblLabels[i] = Named(new QLabel(captions[i], this), QStringLiteral("lblLabels_%1").arg(i));
        lblLabels[i]->setGeometry(8, 14 + 30 * i, 64, 20);
    }
    cboPrinter = Named(new QComboBox(this), QStringLiteral("cboPrinter"));
    cboPrinter->setGeometry(76, 12, 236, 24);
    txtDriver = Named(new QLineEdit(this), QStringLiteral("txtDriver"));
    txtDriver->setGeometry(76, 42, 236, 22);
    txtDriver->setReadOnly(true);
    txtPort = Named(new QLineEdit(this), QStringLiteral("txtPort"));
    txtPort->setGeometry(76, 72, 236, 22);
    txtPort->setReadOnly(true);
    cmdPrintProperties =
        Named(new QPushButton(QStringLiteral("Pr&operties..."), this), QStringLiteral("cmdPrintProperties"));
    cmdPrintProperties->setGeometry(320, 12, 92, 26);

    fraCopies = Named(new QGroupBox(QStringLiteral("Copies"), this), QStringLiteral("fraCopies"));
    fraCopies->setGeometry(8, 108, 160, 64);
    txtCopies = Named(new QLineEdit(QStringLiteral("1"), fraCopies), QStringLiteral("txtCopies"));
    txtCopies->setGeometry(12, 26, 56, 24);
    VScroll = Named(new QScrollBar(Qt::Vertical, fraCopies), QStringLiteral("VScroll"));
    VScroll->setGeometry(68, 26, 16, 24);
    // This range matches the 1 to 999 limit that txtCopies_Change keeps for the typed count.
    VScroll->setRange(1, 999);
    imgCopies = Named(new QLabel(fraCopies), QStringLiteral("imgCopies"));
    imgCopies->setGeometry(96, 20, 56, 36);

    cmdPreview = Named(new QPushButton(QStringLiteral("&Preview"), this), QStringLiteral("cmdPreview"));
    cmdPreview->setGeometry(100, 222, 96, 30);
    cmdPrint = Named(new QPushButton(QStringLiteral("P&rint"), this), QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(208, 222, 96, 30);
    cmdPrint->setDefault(true);
    cmdQuit = Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cmdQuit"));
    cmdQuit->setGeometry(316, 222, 96, 30);

    // Below the client area: state, not seen by the user.
    const auto frame = [this](const QString& caption, const QString& name, int topTwips) {
        QGroupBox* box = Named(new QGroupBox(caption, this), name);
        // Frame tops are in twips; 5085 and the later offsets exceed the 3930-twip dialog height,
        // so these frames sit outside the visible area.
        box->setGeometry(8, ui::TwipsToPixels(topTwips), 400, 48);
        return box;
    };
    // Lays the radio buttons out 130 px apart in one row. `texts` must hold at least as many
    // captions as `array` has buttons.
    const auto options = [](QGroupBox* box, const QStringList& texts, const QString& name, auto& array) {
        for (int i = 0; i < int(array.size()); ++i) {
            array[i] = Named(new QRadioButton(texts[i], box), QStringLiteral("%1_%2").arg(name).arg(i));
            array[i]->setGeometry(8 + 130 * i, 20, 126, 22);
        }
    };
    fraOrientation = frame(QStringLiteral("Orientation"), QStringLiteral("fraOrientation"), 5085);
    options(fraOrientation, {QStringLiteral("Portrait"), QStringLiteral("Landscape")},
            QStringLiteral("optOrien"), optOrien);
    // The duplex buttons get no click handler; their choice is only read by ApplyPrinterSettings
    // when confirming.
    fraDuplex = frame(QStringLiteral("Duplix"), QStringLiteral("fraDuplex"), 5985);
    options(fraDuplex,
            {QStringLiteral("Single Sided"), QStringLiteral("Double Sided Tablet"),
             QStringLiteral("Double Sided Book")},
            QStringLiteral("optDuplex"), optDuplex);
    fraQuality = frame(QStringLiteral("Quality"), QStringLiteral("fraQuality"), 6885);
    options(fraQuality, {QStringLiteral("Draft"), QStringLiteral("Normal"), QStringLiteral("Best")},
            QStringLiteral("optQuality"), optQuality);
    fraColor = frame(QString(), QStringLiteral("fraColor"), 7680);
    options(fraColor, {QStringLiteral("Color"), QStringLiteral("Grayscale")}, QStringLiteral("optColor"),
            optColor);

    // QComboBox::activated fires only on a user's choice, not on setCurrentIndex, so Form_Load
    // calls cboPrinter_Click itself.
    connect(cboPrinter, &QComboBox::activated, this, &frmPrinterSetUp::cboPrinter_Click);
    connect(cmdPrintProperties, &QPushButton::clicked, this, &frmPrinterSetUp::cmdPrintProperties_Click);
    connect(txtCopies, &QLineEdit::textChanged, this, &frmPrinterSetUp::txtCopies_Change);
    connect(VScroll, &QScrollBar::valueChanged, this, &frmPrinterSetUp::VScroll_Change);
    for (int i = 0; i < 2; ++i)
        connect(optOrien[i], &QRadioButton::clicked, this, [this, i] { optOrien_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(optQuality[i], &QRadioButton::clicked, this, [this, i] { optQuality_Click(i); });
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrinterSetUp::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrinterSetUp::cmdPrint_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmPrinterSetUp::cmdQuit_Click);
    txtCopies->installEventFilter(this);

    // Starts out cancelled, so a dialog left any way but Preview or Print reports cancellation.
    // Form_Load comes last because cboPrinter_Click needs every radio button already built.
    PrintCancelled = true;
    Form_Load();
}

void frmPrinterSetUp::OpenFor(bool showPrintButton, bool showOrientation) {
    cmdPrint->setVisible(showPrintButton);
    // Hiding the orientation frame also stops the properties dialog from offering orientation,
    // since cmdPrintProperties_Click reads isHidden.
    fraOrientation->setVisible(showOrientation);
}

void frmPrinterSetUp::Form_Load() {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // The saved name is kept as it is until a listed printer is actually selected, and Confirm
    // saves whatever this holds.
    m_printerName = reports::SavedPrinterName();
    txtCopies->setText(reports::SavedCopies());
    // Called directly so that the scroll bar follows the saved count even when setText emits no
    // change.
    txtCopies_Change();

    cboPrinter->addItems(print::PrinterChoices());
    // Looks for an exact, case-sensitive match, falling back to the current printer's name. If
    // neither is listed, nothing is selected and the driver, port and radio buttons stay empty.
    int index = cboPrinter->findText(m_printerName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        index = cboPrinter->findText(print::CurrentPrinter().DeviceName(),
                                     Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) {
        cboPrinter->setCurrentIndex(index);
        cboPrinter_Click();
    }
}

void frmPrinterSetUp::cboPrinter_Click() {
    const QString name = cboPrinter->currentText();
    // Ignores any name not in the printer list, which is read again here.
    if (!print::PrinterChoices().contains(name))
        return;
    if (print::CurrentPrinter().DeviceName() != name)
        print::SelectPrinter(name);
    m_printerName = name;
    // Passing true first gives the printer the engine's orientation, so the radio buttons show the
    // report's orientation.
    ShowPrinterState(true);
}

void frmPrinterSetUp::ShowPrinterState(bool engineOrientation) {
    print::Printer& printer = print::CurrentPrinter();
    txtDriver->setText(printer.DriverName());
    txtPort->setText(printer.Port());
    // With no engine, the printer keeps its own orientation.
    if (engineOrientation && ReportPreview)
        printer.SetOrientation(ReportPreview->Orientation());
    optDuplex[DuplexOption(printer.DuplexMode())]->setChecked(true);
    // Orientation 2 checks Landscape and any other value checks Portrait. Colour mode 1 checks
    // Grayscale, which matches the code Confirm sends for it.
    optOrien[printer.Orientation() == 2 ? 1 : 0]->setChecked(true);
    optColor[printer.ColorMode() == 1 ? 1 : 0]->setChecked(true);
}

void frmPrinterSetUp::cmdPrintProperties_Click() {
    bool confirmed = false;
    {
        // The braces end the dialog's life before the current printer is read below.
        clsPrintDialog dialog; // its release saves the printer now current
        dialog.AllowOrientation(!fraOrientation->isHidden());
        dialog.AllowPrintToFile(false);
        dialog.Owner_hWnd(this);
        // ShowPrinter returning false counts as confirmation.
        confirmed = !dialog.ShowPrinter(clsPrintDialog::kPrintSetup);
    }
    if (confirmed) {
        // The system dialog may have made another printer current: show and keep that one.
        const QString name = print::CurrentPrinter().DeviceName();
        const int index = cboPrinter->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        // If the newly current printer is not in the list, the combo box and m_printerName stay
        // unchanged.
        if (index >= 0) {
            cboPrinter->setCurrentIndex(index);
            m_printerName = name;
        }
    }
    // The orientation chosen in the system dialog stays.
    ShowPrinterState(false);
}

// Keys bring only digits, which are kept from 1 to 999. Any other text came by paste: it
// is left as it is, for confirming to refuse by name rather than turn it into some number.
void frmPrinterSetUp::txtCopies_Change() {
    const QString text = txtCopies->text();
    // Text containing a non-digit is left untouched. Empty text passes this test and goes on to
    // ReadCopies.
    if (!std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return;
    // Past three digits (leading zeros aside) the number is above 999, however long it is.
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u'0')
        ++first;
    // For example, "001234" has first = 2, leaving 4 digits, so the box becomes "999". That
    // setText triggers this handler again, which then processes "999".
    if (text.size() - first > 3)
        txtCopies->setText(QStringLiteral("999"));
    else if (const std::optional<int> copies = reports::ReadCopies(text))
        VScroll->setValue(*copies);
    else
        txtCopies->setText(QStringLiteral("1"));
}

void frmPrinterSetUp::VScroll_Change() {
    // Rewrites the box only when it disagrees with the bar. This ends the exchange that starts
    // when txtCopies_Change sets the bar's value.
    if (reports::ReadCopies(txtCopies->text()) != VScroll->value())
        txtCopies->setText(QString::number(VScroll->value()));
}

void frmPrinterSetUp::optOrien_Click(int index) {
    // Orientation codes are the index + 1 (1 Portrait, 2 Landscape), the same codes
    // ShowPrinterState reads. If the printer refuses a code, Portrait is checked.
    if (!print::CurrentPrinter().SetOrientation(index + 1))
        optOrien[0]->setChecked(true);
}

void frmPrinterSetUp::optQuality_Click(int index) {
    // The index ranges from 0 to 2, one for each quality button.
    print::CurrentPrinter().SetPrintQuality(kQualityCodes[index]);
}

void frmPrinterSetUp::ApplyPrinterSettings() {
    // Falls back to Single when neither double-sided option is checked.
    print::Duplex mode = print::Duplex::Single;
    if (optDuplex[1]->isChecked())
        mode = print::Duplex::ShortSide;
    else if (optDuplex[2]->isChecked())
        mode = print::Duplex::LongSide;
    print::CurrentPrinter().SetDuplexMode(mode);
}

void frmPrinterSetUp::Confirm(bool toPrinter) {
    // Nothing is applied or saved from a number of copies that is none.
    const std::optional<int> copies = reports::ReadCopies(txtCopies->text());
    if (!copies) {
        MsgBox(reports::CopiesRefusal(txtCopies->text()), vb::vbExclamation);
        txtCopies->setFocus();
        txtCopies->selectAll();
        return;
    }
    print::Printer& printer = print::CurrentPrinter();
    // Grayscale gives 1; Color, or no choice, gives 2. The same code goes to both the engine and
    // the printer.
    const int colorMode = optColor[1]->isChecked() ? 1 : 2;
    if (ReportPreview) {
        ReportPreview->SendToPrinter(toPrinter);
        // The engine takes the printer's orientation, including any set in the properties dialog.
        ReportPreview->Orientation(printer.Orientation());
        ReportPreview->ColorMode(colorMode);
    }
    ApplyPrinterSettings();
    printer.SetColorMode(colorMode);
    printer.SetCopies(*copies);
    reports::SavePrinterSetting(m_printerName);
    reports::SaveCopiesSetting(QString::number(*copies));
    PrintCancelled = false;
    // Marks the dialog as used, so the next report builds a new one.
    m_unloaded = true;
    accept();
}

void frmPrinterSetUp::cmdPreview_Click() {
    Confirm(false);
}

void frmPrinterSetUp::cmdPrint_Click() {
    Confirm(true);
}

void frmPrinterSetUp::cmdQuit_Click() {
    PrintCancelled = true;
    // Calls the base class directly because reject() is overridden to route here, so calling it
    // would recurse. Cancel leaves m_unloaded false.
    QDialog::reject();
}

void frmPrinterSetUp::reject() {
    // Escape and any other rejection take the Cancel path.
    cmdQuit_Click();
}

void frmPrinterSetUp::closeEvent(QCloseEvent* event) {
    // Unlike Cancel, closing the window also marks the dialog as unloaded.
    m_unloaded = true;
    PrintCancelled = true;
    QDialog::closeEvent(event);
}

// Only digits are typed into the copies box; Enter moves on to the next control.
bool frmPrinterSetUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCopies && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The Enter key is consumed so that it moves focus instead of triggering the default
            // Print button.
            focusNextChild();
            return true;
        }
        // A paste types no key of its own: what it brings is checked when confirming.
        if (!key->matches(QKeySequence::Paste) && ui::IsNonDigitKey(*key, true))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
