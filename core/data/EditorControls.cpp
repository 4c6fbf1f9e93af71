/*
 * Makes the editors' shared controls and runs the buttons beside them. Factories name each widget;
 * helpers convert between stored CR LF texts and box line-feed texts and insert at the caret. The
 * mail, map and post-code book actions report through message boxes rather than return values.
 */
#include "core/data/EditorControls.h"

#include "platform/shell/Shell.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

QLineEdit* NewTextBox(QWidget* parent, const QString& name, int index) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (index >= 0)
        e->setProperty("Index", index);
    return e;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, bool visible) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setVisible(visible);
    return b;
}

QDateEdit* NewDatePicker(QWidget* parent, const QString& name) {
    auto* d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QString BoxLines(const QString& stored) {
    // Copies first, because replace changes the string in place; "a\r\nb" becomes "a\nb".
    return QString(stored).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString StoredLines(const QString& boxText) {
    // Going through BoxLines first keeps a text that already has CR LF from turning into CR CR LF.
    return BoxLines(boxText).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void InsertAtCaret(QPlainTextEdit* box, const QString& lines) {
    // The caret stays before the new lines, so that the next lines go before them.
    QTextCursor cursor = box->textCursor();
    // Moving to selectionStart drops the selection, so the lines go before the selected text
    // without replacing it.
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.insertText(BoxLines(lines));
    cursor.setPosition(start);
    box->setTextCursor(cursor);
}

void SendMailTo(const QString& address) {
    if (address.isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("I Need an Email Address"), vb::vbOKOnly);
        return;
    }
    if (!shell::OpenMail(address)) {
        QApplication::beep();
        MsgBox(QStringLiteral("Error in sending Email.."));
    }
}

void ShowPostCodeOnMap(const QString& postCode, const QString& mapAddress) {
    if (postCode.isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("I Need a Post Code"));
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(postCode);
    MsgBox(QStringLiteral("Post Code has been copied to the clipboard. ") + postCode, vb::vbInformation);
    shell::OpenWebPage(mapAddress);
}

void TakePostCode(const std::function<void(const std::function<void(QWidget&)>& prepare)>& show,
                  QLineEdit* line1, QLineEdit* line2, QLineEdit* postCode) {
    std::optional<PostCodeEntry> picked;
    // The picker is read only when it closes Accepted; otherwise picked stays empty and the three
    // boxes keep their text.
    show([&picked](QWidget& picker) {
        ReadWhenAccepted<IPostCodePicker>(
            picker, [&picked](const IPostCodePicker& p) { picked = p.PickedPostCode(); });
    });
    if (!picked)
        return;
    line1->setText(picked->address1);
    line2->setText(picked->address2);
    postCode->setText(picked->postCode);
}
