/*
 * Builds the shared list dialog from a Setup: a bold title, five flat tool buttons, a report-style
 * list with Setup's columns, and Select and Cancel, each click wired to its handler. On first show
 * Form_Load adapts the window for managing or picking and calls reload_rec, which reopens the
 * recordset on Setup's statement and refills the list. Every verb that needs a row first checks
 * isEmpty. Edit, Delete and Select hand the selected item to the derived class's openEditor,
 * removeRecord or pick, and a record found missing ends in reportGone.
 */
#include "sales/ReferenceListDialog.h"

#include "core/data/ListFillers.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/frmFind.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a flat, named tool button whose icon comes from the parent's style.
QToolButton* pictureButton(QWidget* parent, const char* name, const char* tip,
                           QStyle::StandardPixmap picture) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setIcon(parent->style()->standardIcon(picture));
    b->setAutoRaise(true);
    return b;
}

} // namespace

ReferenceListDialog::ReferenceListDialog(const Setup& setup, QWidget* parent)
    : QDialog(parent), m_setup(setup) {
    setObjectName(setup.name);
    setWindowTitle(setup.caption);
    lblTitle = new QLabel(setup.pickTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // Made in the order they stand, top to bottom, which Tab follows.
    cmdFind = pictureButton(this, "cmdFind", "Find", QStyle::SP_FileDialogContentsView);
    cmdNew = pictureButton(this, "cmdNew", "New", QStyle::SP_FileIcon);
    cmdEdit = pictureButton(this, "cmdEdit", "Edit", QStyle::SP_FileDialogDetailedView);
    cmdDelete = pictureButton(this, "cmdDelete", "Delete", QStyle::SP_TrashIcon);
    cmdRefresh = pictureButton(this, "cmdRefresh", "Refresh", QStyle::SP_BrowserReload);
    lvList = new ui::ListView(this);
    lvList->setObjectName(QStringLiteral("lvList"));
    lvList->SetView(vb::lvwReport);
    // One header for each Setup column, with no key; widths are in twips as Setup gives them.
    for (const auto& [caption, width] : setup.columns)
        lvList->ColumnHeaders().Add(QString(), caption, width);
    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* tools = new QHBoxLayout;
    for (QToolButton* b : {cmdFind, cmdNew, cmdEdit, cmdDelete, cmdRefresh})
        tools->addWidget(b);
    tools->addStretch();
    auto* choose = new QHBoxLayout;
    choose->addStretch();
    choose->addWidget(cmdSelect);
    choose->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addLayout(tools);
    layout->addWidget(lvList, 1);
    layout->addLayout(choose);
    resize(560, 400);

    connect(cmdFind, &QToolButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdNew, &QToolButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdEdit, &QToolButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDelete, &QToolButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdRefresh, &QToolButton::clicked, this, [this] { cmdRefresh_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lvList, &ui::ListView::DblClick, this, [this] { lvList_DblClick(); });
    connect(lvList, &ui::ListView::ColumnClick, this, [this](ui::ColumnHeader* c) {
        // A header's Index counts from 1 and ToggleSort counts columns from 0, so a click on the
        // first header sorts column 0; a null header is ignored.
        if (c)
            lvList->ToggleSort(c->Index() - 1);
    });
}

void ReferenceListDialog::Form_Load() {
    // showEvent calls this on every show; the flag limits the mode setup and the first read to the
    // first show.
    if (m_loaded)
        return;
    m_loaded = true;
    // In managing mode Select and Cancel are hidden, and the title repeats the caption instead of
    // pickTitle.
    if (OPEN_COMMAND == 1) {
        cmdSelect->setVisible(false);
        cmdCancel->setVisible(false);
        lblTitle->setText(windowTitle());
    }
    reload_rec();
}

void ReferenceListDialog::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

void ReferenceListDialog::reload_rec() {
    try {
        rs.Close();
        rs.Open(m_setup.statement, CN);
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("reload_rec"));
    }
    // Fills as many columns as Setup lists and tags each row from tagField.
    FillListViewAll(*lvList, rs, int(m_setup.columns.size()), 0, -1, -1, m_setup.tagField);
    // Items count from 1; the first row is selected only when there are rows and nothing is
    // selected yet.
    if (lvList->ListItems().Count() > 0 && !lvList->SelectedItem())
        lvList->SetSelectedItem(lvList->ListItems().Item(1));
}

bool ReferenceListDialog::isEmpty() const {
    // True when there are no rows or no selection; Edit, Delete and Select refuse in either case.
    return lvList->ListItems().Count() == 0 || !lvList->SelectedItem();
}

void ReferenceListDialog::reportGone() {
    MsgBox(m_setup.goneMessage, vb::vbExclamation, QStringLiteral("Unable To Edit"));
    reload_rec();
}

void ReferenceListDialog::cmdFind_Click() {
    // Find needs rows but not a selection.
    if (lvList->ListItems().Count() == 0) {
        MsgBox(QStringLiteral("No record to search."), vb::vbExclamation);
        return;
    }
    FindInList(this, *lvList);
}

void ReferenceListDialog::cmdNew_Click() {
    openEditor(true, nullptr);
}

void ReferenceListDialog::cmdEdit_Click() {
    if (isEmpty()) {
        MsgBox(QStringLiteral("There is no record to edit."), vb::vbInformation);
        return;
    }
    openEditor(false, lvList->SelectedItem());
}

void ReferenceListDialog::cmdDelete_Click() {
    if (isEmpty()) {
        MsgBox(QStringLiteral("No record to delete."), vb::vbExclamation);
        return;
    }
    // vbDefaultButton2 makes No the default, so pressing Enter alone deletes nothing.
    if (MsgBox(QStringLiteral("Are you sure you want to delete the selected record?"),
               vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2,
               QStringLiteral("Confirm Record Delete")) != vb::vbYes)
        return;
    const ui::WaitCursor hourglass;
    rt::ErrorInfo error;
    // Nothing means the database refused and the reason is shown; false means the record was
    // already gone; true means it was deleted.
    const std::optional<bool> removed = removeRecord(*lvList->SelectedItem(), &error);
    if (!removed) {
        ShowAndLogError(error, objectName(), QStringLiteral("cmdDelete_Click"), Writing::Deletion);
        return;
    }
    if (!*removed) {
        reportGone();
        return;
    }
    // The list is read again before the success box, so the row is already gone when the user sees
    // the message.
    reload_rec();
    MsgBox(QStringLiteral("Record has been successfully deleted."), vb::vbInformation,
           QStringLiteral("Confirm"));
}

void ReferenceListDialog::cmdRefresh_Click() {
    reload_rec();
}

void ReferenceListDialog::cmdSelect_Click() {
    if (isEmpty()) {
        MsgBox(QStringLiteral("No record to select."), vb::vbExclamation);
        return;
    }
    // pick runs before accept, so the choice is stored before the dialog's modal run ends.
    pick(*lvList->SelectedItem());
    accept();
}

void ReferenceListDialog::cmdCancel_Click() {
    reject();
}

void ReferenceListDialog::lvList_DblClick() {
    // In managing mode a double click does nothing; when picking, it acts as Select, with the same
    // empty check.
    if (OPEN_COMMAND != 1)
        cmdSelect_Click();
}
