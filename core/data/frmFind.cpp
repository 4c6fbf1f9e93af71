/*
 * Builds the Find Record dialog and the helper that runs it over a list. The buttons route to
 * cmdOk_Click and cmdCancel_Click, and an event filter on the entry box selects its text on each
 * focus-in. FindInList shows the dialog modally and passes the text to FindListItem only when Find
 * was pressed with one.
 */
#include "core/data/frmFind.h"

#include "core/data/modProcedure.h"
#include "platform/ui/ModalRunner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFind::frmFind(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find Record"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Label1 = new QLabel(QStringLiteral("Find What:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtEntry = new QLineEdit(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    cmdOk = new QPushButton(QStringLiteral("Find"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Being the default button, Find is pressed by Enter in the entry box.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(txtEntry, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);

    txtEntry->installEventFilter(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmFind::cmdOk_Click() {
    // An empty entry leaves the dialog open and m_sought unset.
    if (txtEntry->text().isEmpty())
        return;
    m_sought = txtEntry->text();
    accept();
}

void FindInList(QWidget* parent, ui::ListView& list) {
    frmFind find(parent);
    ui::ShowModal(find);
    // After Cancel or closing the box, Sought is empty and the list is left as it was.
    if (const std::optional<QString> text = find.Sought())
        FindListItem(list, *text);
}

void frmFind::cmdCancel_Click() {
    reject();
}

void frmFind::txtEntry_GotFocus() {
    SelectAllText(txtEntry);
}

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEntry && event->type() == QEvent::FocusIn)
        txtEntry_GotFocus();
    // The base result is returned, so the focus event still reaches the box as usual.
    return QDialog::eventFilter(watched, event);
}
