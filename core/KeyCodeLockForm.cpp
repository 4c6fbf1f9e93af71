/*
 * Builds and runs the key-code lock dialog shared by both administrator locks. It shows 26
 * read-only letter boxes holding digits drawn by the challenge, a password answer box, and a
 * hidden frame where a new formula is typed one letter per box and then typed again to confirm it.
 * An answer is checked by handing the formula boxes' current texts and the answer to the
 * challenge, so the boxes must hold the formula before AnswerIsRight runs. Each lock supplies the
 * default formula, what a confirmed formula does, which buttons wait and the Enter reminder. The
 * event filter sends Enter in the answer box and focus loss in a formula box to the handlers here.
 */
#include "core/KeyCodeLockForm.h"

#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KeyCodeLockForm::KeyCodeLockForm(const QString& name, const QString& caption, const QString& answerCaption,
                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    fraGiven = new QGroupBox(QStringLiteral("Given Numbers"), this);
    fraGiven->setObjectName(QStringLiteral("fraGiven"));
    auto* digits = new QGridLayout;
    // The 26 letters sit in two rows of 13, each letter taking two grid columns: its label, then
    // its box. For example i = 14 ('O') lands in row 1, columns 2 and 3.
    for (int i = 0; i < 26; ++i) {
        auto* label = new QLabel(QString(QChar('A' + i)) + QLatin1Char(':'), fraGiven);
        QLineEdit* box = new QLineEdit(fraGiven);
        box->setObjectName(QStringLiteral("TxtNum"));
        box->setProperty("Index", i);
        box->setReadOnly(true);
        // The digit boxes are display only, so they are read-only and left out of the tab order.
        box->setFocusPolicy(Qt::NoFocus);
        box->setFixedWidth(24);
        box->setAlignment(Qt::AlignCenter);
        TxtNum[size_t(i)] = box;
        digits->addWidget(label, (i / 13) * 1, (i % 13) * 2);
        digits->addWidget(box, (i / 13) * 1, (i % 13) * 2 + 1);
    }
    lblAnswer = new QLabel(answerCaption, fraGiven);
    lblAnswer->setObjectName(QStringLiteral("lblAnswer"));
    Text1 = new QLineEdit(fraGiven);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Label5 = new QLabel(fraGiven);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setVisible(false);
    auto* answer = new QHBoxLayout;
    answer->addWidget(lblAnswer);
    answer->addWidget(Text1);
    answer->addWidget(Label5);
    answer->addStretch();
    auto* givenLayout = new QVBoxLayout(fraGiven);
    givenLayout->addLayout(digits);
    givenLayout->addLayout(answer);

    fraChange = new QGroupBox(QStringLiteral("Change Security Password (Numbers)"), this);
    fraChange->setObjectName(QStringLiteral("fraChange"));
    lblChangeHelp = new QLabel(
        QStringLiteral(
            "You can now change the formula of your Key code.   Enter below your new Key Code you can "
            "use from 2 to all 6 key code boxes in any format see help for more information. When you "
            "have entered them press test."),
        fraChange);
    lblChangeHelp->setWordWrap(true);
    auto* boxes = new QHBoxLayout;
    // Six one-letter boxes named Text2 to Text7; the filter installed on each sends its focus loss
    // to FormulaBox_LostFocus.
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box = new QLineEdit(fraChange);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 2));
        box->setMaxLength(1);
        box->setFixedWidth(28);
        box->setAlignment(Qt::AlignCenter);
        box->installEventFilter(this);
        FormulaBox[size_t(i)] = box;
        boxes->addWidget(box);
    }
    Command5 = new QPushButton(QStringLiteral("Test"), fraChange);
    Command5->setObjectName(QStringLiteral("Command5"));
    boxes->addWidget(Command5);
    boxes->addStretch();
    lblReEnter = new QLabel(QStringLiteral("Re-Enter Key Code"), fraChange);
    lblReEnter->setObjectName(QStringLiteral("lblReEnter"));
    Text8 = new QLineEdit(fraChange);
    Text8->setObjectName(QStringLiteral("Text8"));
    Text8->setMaxLength(6);
    auto* again = new QHBoxLayout;
    again->addWidget(lblReEnter);
    again->addWidget(Text8);
    again->addStretch();
    auto* changeLayout = new QVBoxLayout(fraChange);
    changeLayout->addWidget(lblChangeHelp);
    changeLayout->addLayout(boxes);
    changeLayout->addLayout(again);

    Command4 = new QPushButton(QStringLiteral("&Help"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setVisible(false);

    m_body = new QVBoxLayout(this);
    m_body->addWidget(fraGiven);
    m_body->addWidget(fraChange);
    // A fixed-size constraint makes the dialog grow or shrink to fit whenever fraChange or the
    // re-entry row is shown or hidden.
    m_body->setSizeConstraint(QLayout::SetFixedSize);
    fraChange->setVisible(false);
    // Starts the change frame at step one: the button reads "Test", m_validating is false, and the
    // re-entry box and its label are hidden.
    ResetChangeFrame();

    Text1->installEventFilter(this);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

// The challenge draws new digits first, and the 26 boxes then show them in letter order;
// WrongAnswer calls this again for a fresh set.
void KeyCodeLockForm::DrawNumbers() {
    Challenge.Draw();
    for (int i = 0; i < 26; ++i)
        TxtNum[size_t(i)]->setText(QString::number(Challenge.Digit(i)));
}

// The formula comes from whatever the six boxes hold at this moment, not from a stored copy.
bool KeyCodeLockForm::AnswerIsRight() const {
    return Challenge.Check(FormulaBoxes(), Text1->text());
}

QStringList KeyCodeLockForm::FormulaBoxes() const {
    QStringList out;
    // Always yields six entries, one per box, with an empty string for each blank box.
    for (const QLineEdit* box : FormulaBox)
        out.append(box->text());
    return out;
}

void KeyCodeLockForm::SetFormulaBoxes(const QStringList& boxes) {
    // value(i) gives an empty string past the end of the list, so a shorter list clears the
    // remaining boxes; {"A","B"} fills two boxes and empties four.
    for (int i = 0; i < 6; ++i)
        FormulaBox[size_t(i)]->setText(boxes.value(i));
}

void KeyCodeLockForm::SetFormulaBoxesEnabled(bool enabled) {
    for (QLineEdit* box : FormulaBox)
        box->setEnabled(enabled);
}

void KeyCodeLockForm::SetFormulaBoxesVisible(bool visible) {
    for (QLineEdit* box : FormulaBox)
        box->setVisible(visible);
}

void KeyCodeLockForm::WrongAnswer() {
    MsgBox(QStringLiteral("Code Incorrect Re-setting Numbers"), vb::vbCritical);
    DrawNumbers();
    Text8->clear();
    Text1->clear();
}

void KeyCodeLockForm::ResetChangeFrame() {
    Command5->setText(QStringLiteral("Test"));
    m_validating = false;
    Text8->clear();
    Text8->setVisible(false);
    lblReEnter->setVisible(false);
}

// Whatever FormulaLetter returns replaces the box's text; with no result the user is warned, the
// focus goes back to the box and the box is set to "A".
void KeyCodeLockForm::FormulaBox_LostFocus(int index) {
    // The warning itself takes the focus away; that is no second leaving.
    if (m_checkingBox)
        return;
    QLineEdit* box = FormulaBox[size_t(index)];
    const std::optional<QString> letter = KeyCodeChallenge::FormulaLetter(box->text());
    if (letter) {
        box->setText(*letter);
        return;
    }
    m_checkingBox = true;
    MsgBox(QStringLiteral("Only A to Z Please Try Again"), vb::vbInformation);
    box->setFocus();
    box->setText(QStringLiteral("A"));
    m_checkingBox = false;
}

void KeyCodeLockForm::Command5_Click() {
    // Only the first two boxes must be filled; later boxes may stay blank. On failure the first
    // boxes, up to three and no more than the default formula's length, get that formula's
    // characters.
    if (FormulaBox[0]->text().isEmpty() || FormulaBox[1]->text().isEmpty()) {
        MsgBox(QStringLiteral("You must have 2 to 6 letters in the key code"), vb::vbInformation);
        const QString fallback = DefaultFormula();
        for (int i = 0; i < 3 && i < fallback.size(); ++i)
            FormulaBox[size_t(i)]->setText(QString(fallback[i]));
        return;
    }
    // First click: the letters are locked and the re-entry box is shown, and the next click
    // compares the two.
    if (!m_validating) {
        SetFormulaBoxesEnabled(false);
        lblReEnter->setVisible(true);
        Text8->setVisible(true);
        Text8->setFocus();
        Command5->setText(QStringLiteral("Validate Key Code"));
        m_validating = true;
        return;
    }
    // Second click: the re-entry is upper-cased, then compared, with spaces trimmed, against the
    // boxes joined into one formula.
    Text8->setText(Text8->text().toUpper());
    const QString formula = KeyCodeChallenge::Join(FormulaBoxes());
    if (Text8->text().trimmed() == formula.trimmed()) {
        MsgBox(QStringLiteral("Match ok I will Save. Do not forget your new key code. (") + formula +
                   QStringLiteral(")"),
               vb::vbInformation);
        // The frame goes back to step one before FormulaConfirmed runs, so the lock receives the
        // formula with the re-entry box already emptied and hidden.
        ResetChangeFrame();
        FormulaConfirmed(formula);
        return;
    }
    // On a mismatch the boxes are enabled and shown again, the lock's buttons are held back, and
    // the frame returns to "Test" for a new attempt.
    MsgBox(QStringLiteral("No Match Try Again"), vb::vbInformation);
    SetFormulaBoxesEnabled(true);
    SetFormulaBoxesVisible(true);
    LockButtonsForChange();
    fraChange->setVisible(true);
    ResetChangeFrame();
}

// Returns true only when a reminder was shown; the event filter then swallows the Enter key.
bool KeyCodeLockForm::Text1_Enter() {
    const QString reminder = EnterReminder();
    if (reminder.isEmpty())
        return false;
    MsgBox(reminder, vb::vbInformation);
    return true;
}

bool KeyCodeLockForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed only when the lock has a reminder; otherwise the key press passes on
        // to the dialog.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Text1_Enter())
            return true;
    }
    // A focus loss in any of the six formula boxes runs its check; the event is still passed on to
    // QDialog afterwards.
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < 6; ++i)
            if (watched == FormulaBox[size_t(i)])
                FormulaBox_LostFocus(i);
    return QDialog::eventFilter(watched, event);
}
