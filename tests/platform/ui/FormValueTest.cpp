// What a caller hands a window by name before showing it.
#include "platform/ui/FormFactory.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using FormValueTest = test::ProgramFolderTest;

TEST_F(FormValueTest, BoxesTakeTheTextAndOtherNamesBecomeProperties) {
    QDialog form;
    auto* line = new QLineEdit(&form);
    line->setObjectName(QStringLiteral("TxtTab"));
    auto* rich = new QTextEdit(&form);
    rich->setObjectName(QStringLiteral("RichTextBox1"));
    auto* plain = new QPlainTextEdit(&form);
    plain->setObjectName(QStringLiteral("Text2"));
    // The sheet holds markup-like text and CRLF pairs; the rich box reads each CRLF back as a
    // single newline, so the two pairs become two newlines.
    const QString sheet = QStringLiteral("Customers Name: <b>A & B</b>\r\n\r\nOffice Use");

    // Each call finds the child by its object name; a line edit, a rich text edit and a plain text
    // edit all take the value as their text.
    ui::SetFormValue(form, "TxtTab", QStringLiteral("curtainwizard"));
    ui::SetFormValue(form, "RichTextBox1", sheet);
    ui::SetFormValue(form, "Text2", QStringLiteral("two\nlines"));
    // No child widget has the name State, so the value becomes a dynamic property on the form
    // itself.
    ui::SetFormValue(form, "State", 1);
    EXPECT_EQ(line->text(), "curtainwizard");
    // Handed as plain text: markup-like characters stay as typed.
    EXPECT_EQ(rich->toPlainText(), QStringLiteral("Customers Name: <b>A & B</b>\n\nOffice Use"));
    EXPECT_EQ(plain->toPlainText(), "two\nlines");
    EXPECT_EQ(form.property("State").toInt(), 1);
    // A name that matched a child box goes only to that box and is not also set as a property of
    // the form.
    EXPECT_FALSE(form.property("RichTextBox1").isValid());
}
