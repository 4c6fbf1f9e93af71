#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// "Printer Setup": the printer and number of copies of the next report, then
// "Preview", "Print" or "Cancel". It sets PrintCancelled (true from creation until a
// confirmation) and, on confirmation, the engine in ReportPreview (destination,
// orientation, colour mode) and the current printer (duplex, colour, copies), and saves
// the per-user settings "Printer" and "Copies". The orientation, duplex, quality and
// colour frames lie below the client area: they hold the printer's state, set from the
// printer, and are applied on confirmation.
class frmPrinterSetUp : public QDialog {
    Q_OBJECT
public:
    explicit frmPrinterSetUp(QWidget* parent = nullptr);

    std::array<QLabel*, 3> lblLabels{};
    QComboBox* cboPrinter;
    QLineEdit* txtDriver;
    QLineEdit* txtPort;
    QPushButton* cmdPrintProperties;
    QGroupBox* fraCopies;
    QLineEdit* txtCopies;
    QScrollBar* VScroll;
    QLabel* imgCopies;
    QPushButton* cmdPreview;
    QPushButton* cmdPrint;
    QPushButton* cmdQuit;
    QGroupBox* fraOrientation;
    std::array<QRadioButton*, 2> optOrien{};
    QGroupBox* fraDuplex;
    std::array<QRadioButton*, 3> optDuplex{};
    QGroupBox* fraQuality;
    std::array<QRadioButton*, 3> optQuality{};
    QGroupBox* fraColor;
    std::array<QRadioButton*, 2> optColor{};

    // What the report asks for: "Print" beside "Preview", and the orientation frame.
    void OpenFor(bool showPrintButton, bool showOrientation);

    // True once the dialog was confirmed or closed other than by "Cancel": the next
    // report then makes a new one, which reads the settings again.
    bool Unloaded() const { return m_unloaded; }
    // The printer name that confirming saves.
    QString ChosenPrinter() const { return m_printerName; }

    void cboPrinter_Click();
    void cmdPrintProperties_Click();
    void txtCopies_Change();
    void VScroll_Change();
    void optOrien_Click(int index);
    void optQuality_Click(int index);
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdQuit_Click();

    // The duplex option chosen goes to the current printer.
    void ApplyPrinterSettings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    // Shows the current printer's details and state; `engineOrientation` first gives
    // it the engine's orientation.
    void ShowPrinterState(bool engineOrientation);
    void Confirm(bool toPrinter);

    QString m_printerName;
    bool m_unloaded = false;
};
