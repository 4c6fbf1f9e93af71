/*
 * Builds the add and edit dialog shared by the reference lists. The constructor makes one label
 * and one length-limited box for each caption pair, plus Save and Cancel, and connects only
 * Cancel. A derived dialog then calls layOut to place the widgets and set the tab order. It sends
 * its save through finishSave, which turns the write's three outcomes into closing, reloading the
 * list or reporting an error.
 */
#include "sales/ReferenceEntryDialog.h"

#include "core/data/EditorSave.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modProcedure.h"
#include "platform/db/DbError.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "sales/ReferenceListDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReferenceEntryDialog::ReferenceEntryDialog(const QString& name, const QList<QPair<QString, int>>& boxes,
                                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    new ui::UnsavedWorkGuard(*this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    for (int i = 0; i < boxes.size(); ++i) {
        auto* label = new QLabel(boxes[i].first, this);
        label->setObjectName(QStringLiteral("Label1"));
        // Every label shares the name Label1 and every box the name txtEntry; the Index property,
        // counted from 0 in the order of `boxes`, tells them apart.
        label->setProperty("Index", i);
        Label1.append(label);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtEntry"));
        box->setProperty("Index", i);
        box->setMaxLength(boxes[i].second);
        // Sends the box's events to eventFilter, which selects its text on focus.
        box->installEventFilter(this);
        txtEntry.append(box);
    }
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void ReferenceEntryDialog::layOut(QPushButton* browse) {
    auto* fields = new QGridLayout;
    for (int i = 0; i < txtEntry.size(); ++i) {
        fields->addWidget(Label1[i], i, 0);
        fields->addWidget(txtEntry[i], i, 1);
    }
    if (browse)
        fields->addWidget(browse, int(txtEntry.size()) - 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // SetFixedSize ties the dialog's size to the layout, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtEntry.first()->setMinimumWidth(300);
    // Tab runs through the boxes top to bottom, then browse when given, then Save and Cancel.
    QList<QWidget*> order(txtEntry.begin(), txtEntry.end());
    if (browse)
        order.append(browse);
    order << cmdSave << cmdCancel;
    ui::SetTabOrder(order);
    txtEntry.first()->setFocus();
}

void ReferenceEntryDialog::finishSave(const std::function<std::optional<bool>(rt::ErrorInfo*)>& write) {
    rt::ErrorInfo error;
    const std::optional<bool> written = write(&error);
    if (!written) {
        ReportDatabaseError(error, objectName(), QStringLiteral("cmdSave_Click"));
        return;
    }
    // Without srcList only the dialog closes; with it, false also shows the gone message through
    // reportGone before the dialog rejects.
    if (srcList)
        *written ? srcList->reload_rec() : srcList->reportGone();
    *written ? accept() : reject();
}

void ReferenceEntryDialog::cmdCancel_Click() {
    reject();
}

// Only a focus-in on one of this dialog's own boxes selects text; the base class's result is
// returned, so the event is not swallowed here.
bool ReferenceEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && txtEntry.contains(box))
            SelectAllText(box);
    return QDialog::eventFilter(watched, event);
}
