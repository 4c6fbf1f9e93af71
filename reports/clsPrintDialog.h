#pragma once

class QWidget;

// The system print dialog on the current printer. The page numbers keep
// MinPage <= FromPage <= ToPage <= MaxPage whichever is set; a value below 1 is kept
// as 0. Releasing the object saves the current printer's name as the "Printer"
// setting, as the set-up dialog reads it.
class clsPrintDialog {
public:
    clsPrintDialog() = default;
    ~clsPrintDialog();
    clsPrintDialog(const clsPrintDialog&) = delete;
    clsPrintDialog& operator=(const clsPrintDialog&) = delete;

    // The print set-up form: no page range.
    static constexpr int kPrintSetup = 64;

    int MinPage() const { return m_min; }
    void MinPage(int value);
    int FromPage() const { return m_from; }
    void FromPage(int value);
    int ToPage() const { return m_to; }
    void ToPage(int value);
    int MaxPage() const { return m_max; }
    void MaxPage(int value);

    // True when the user cancelled. On confirmation the chosen printer becomes current
    // and takes the dialog's colour, copies (at most MaxCopies), paper source, duplex,
    // paper size and, with AllowOrientation, orientation.
    bool ShowPrinter(int Flags);

    // A value above 1 is kept, anything else is 1.
    int Copies() const { return m_copies; }
    void Copies(int value);
    int MaxCopies() const { return m_maxCopies; }
    void MaxCopies(int value);
    QWidget* Owner_hWnd() const { return m_owner; }
    void Owner_hWnd(QWidget* owner) { m_owner = owner; }
    bool AllowOrientation() const { return m_allowOrientation; }
    void AllowOrientation(bool value) { m_allowOrientation = value; }
    bool AllowPrintToFile() const { return m_allowPrintToFile; }
    void AllowPrintToFile(bool value) { m_allowPrintToFile = value; }

private:
    int m_min = 0;
    int m_from = 0;
    int m_to = 0;
    int m_max = 0;
    int m_copies = 1;
    int m_maxCopies = 1;
    QWidget* m_owner = nullptr;
    bool m_allowOrientation = true;
    bool m_allowPrintToFile = false;
};
