#pragma once

#include "core/model/KeyCodeChallenge.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the two administrator locks (FrmSecurityCheck, FrmAdminSession) have alike: the
// "Given Numbers" frame with a digit beside each letter and the answer box, the frame
// that changes the formula (six one-letter boxes, "Test" and the re-entry box), and the
// rules of both. Each lock adds its buttons, its frames and where its formula is kept.
class KeyCodeLockForm : public QDialog {
    Q_OBJECT
public:
    QGroupBox* fraGiven;
    std::array<QLineEdit*, 26> TxtNum{};
    QLabel* lblAnswer;
    QLineEdit* Text1; // the answer
    QLabel* Label5;   // spare, hidden
    QGroupBox* fraChange;
    QLabel* lblChangeHelp;
    std::array<QLineEdit*, 6> FormulaBox{}; // Text2 to Text7
    QPushButton* Command5;                  // "Test", then "Validate Key Code"
    QLabel* lblReEnter;
    QLineEdit* Text8;      // the new formula typed again
    QPushButton* Command4; // "&Help", hidden

    KeyCodeChallenge Challenge;
    // Set by the change-formula button; a right answer then opens the formula change.
    bool ChangeRequested = false;

    // New digits beside the letters.
    void DrawNumbers();
    bool AnswerIsRight() const;
    QStringList FormulaBoxes() const;
    void SetFormulaBoxes(const QStringList& boxes);
    void SetFormulaBoxesEnabled(bool enabled);
    void SetFormulaBoxesVisible(bool visible);

    // A formula box losing the focus: capitals; anything but one letter becomes "A" after a warning.
    void FormulaBox_LostFocus(int index);
    void Command5_Click();
    // Enter in the answer box: a reminder, no check. False when this lock has none to give.
    bool Text1_Enter();

protected:
    KeyCodeLockForm(const QString& name, const QString& caption, const QString& answerCaption,
                    QWidget* parent = nullptr);

    // The formula "Test" puts in the first boxes when fewer than two letters are given.
    virtual QString DefaultFormula() const = 0;
    // The formula typed twice alike.
    virtual void FormulaConfirmed(const QString& formula) = 0;
    // While the formula is being changed, the buttons that must wait.
    virtual void LockButtonsForChange() = 0;
    // "" when Enter passes on.
    virtual QString EnterReminder() const = 0;

    // A wrong answer: the stop message, new digits, the answer and re-entry boxes emptied.
    void WrongAnswer();
    // The change frame as it first stands: "Test", the re-entry box emptied and hidden.
    void ResetChangeFrame();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QVBoxLayout* m_body; // the frames, top to bottom; each lock adds its own

private:
    bool m_validating = false;
    bool m_checkingBox = false;
};
