#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

// "Curtain default price setting. ": the curtain wizard's default prices and allowances,
// kept in Options.dat. OK checks the eight figures, saves them over what another copy of
// the program saved meanwhile (SaveChanges) and pushes them into an open curtain wizard
// (ICurtainPreferences); a wizard opened later reads the file.
class FrmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit FrmPreferences(QWidget* parent = nullptr);

    void Form_Load();

    // --- Controls -----------------------------------------------------------------------
    // Text1(0) to Text1(7) the lines of Options.dat; Text1(8) "Printing Allowance", not kept.
    std::array<QLineEdit*, 9> Text1{};
    QPushButton* Command22; // "OK"
    QPushButton* Command1;  // "&Close"
    QPushButton* Command2;  // "Converter"

    // --- Handlers -----------------------------------------------------------------------
    void Command22_Click();
    void Command1_Click();
    void Command2_Click();
    void Text1_GotFocus(int index);
    void Text1_LostFocus(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QStringList> m_stored; // Options.dat as it was read
    QStringList m_shown;                 // what the eight boxes were given
};
