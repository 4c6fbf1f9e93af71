/*
 * A company-name dialog. OpenFor puts the current name in the box. Ok copies the box's text into
 * m_name and accepts, and Cancel rejects with m_name left as it was, so Name() stays empty unless
 * Ok was pressed.
 */
#include "core/Form4.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Form4::Form4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Company Name."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtValue = new QLineEdit(this);
    txtValue->setObjectName(QStringLiteral("txtValue"));
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Company Name."), this), 0, 0, 1, 3);
    layout->addWidget(txtValue, 1, 0, 1, 3);
    layout->addWidget(cmdOk, 2, 1);
    layout->addWidget(cmdCancel, 2, 2);
    // Fixes the dialog at the size its layout needs, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &Form4::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &Form4::cmdCancel_Click);
}

void Form4::OpenFor(const QString& value) {
    txtValue->setText(value);
}

void Form4::cmdOk_Click() {
    // Any text is kept, including an empty one; m_name is set only here.
    m_name = txtValue->text();
    accept();
}

void Form4::cmdCancel_Click() {
    reject();
}
