/*
 * The jobs list window. jobList configures the base ListWindow's query, columns and searches, and
 * the constructor adds the quick-search boxes above the list. eventFilter turns Enter in the two
 * search boxes or the list into a search or an Edit. CommandPass adds an admin check before Delete
 * and recomputes the on-screen total after each command except Close. OpenEditor runs
 * FrmCurtainsAE modally with srcList set to this window, so the editor can write back its order id
 * and refresh the list after a save.
 */
#include "jobs/FrmCurtains.h"

#include "core/data/EditorSave.h"
#include "core/data/ListFillers.h"
#include "core/data/UserRights.h"
#include "core/data/modFunction.h"
#include "core/model/CurrentUser.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/model/JobStore.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/VbInput.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ListConfig jobList() {
    ListConfig config;
    config.name = QStringLiteral("FrmCurtains");
    // Totals reads column 5, which is TotalPrice in this list.
    config.fields =
        QStringLiteral("OrderID, Name, cusID, Description, Status, TotalPrice, Payments, Balance, "
                       "Created, Ext16, Ext15,  Marketing, OrderID, PK");
    config.tables = QStringLiteral("tbl_AR_curtains");
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = 200;
    config.columns = {{QStringLiteral("OrderID"), 1300},         {QStringLiteral("Name"), 2400},
                      {QStringLiteral("cusID"), 1000},           {QStringLiteral("Description"), 2400},
                      {QStringLiteral("Status"), 1800},          {QStringLiteral("TotalPrice"), 1200},
                      {QStringLiteral("Paid To Date"), 1200},    {QStringLiteral("Balance"), 1200},
                      {QStringLiteral("Created"), 1200},         {QStringLiteral("Fitting Date"), 1200},
                      {QStringLiteral("Completion Date"), 1400}, {QStringLiteral("Source"), 1400},
                      {QStringLiteral("Order ID"), 1300}};
    config.table = QStringLiteral("tbl_AR_Curtains");
    // Asked for first, before anything else about the delete (CommandPass).
    config.deleteNeedsAdmin = false;
    // The editor refreshes the list itself, and only after a save.
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    // Each pair maps a column caption to the field searched; for example "Fitting Date" is
    // searched on Ext16.
    config.searchFields = {{QStringLiteral("Paid To Date"), QStringLiteral("Payments")},
                           {QStringLiteral("Source"), QStringLiteral("Marketing")},
                           {QStringLiteral("Fitting Date"), QStringLiteral("Ext16")},
                           {QStringLiteral("Completion Date"), QStringLiteral("Ext15")}};
    return config;
}

QLineEdit* box(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

} // namespace

FrmCurtains::FrmCurtains(QWidget* parent) : ListWindow(jobList(), parent) {
    Text1 = box(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Label1 = new QLabel(QStringLiteral("Total for Items on screen:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Both are hidden, yet Totals still fills Text1.
    Text1->setVisible(false);
    Label1->setVisible(false);
    Text2 = box(this, QStringLiteral("Text2"));
    Text3 = box(this, QStringLiteral("Text3"));
    Text4 = box(this, QStringLiteral("Text4"));
    Text5 = box(this, QStringLiteral("Text5"));
    Text5->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("Go"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // With auto-default off, the button is not picked up as a default button for Enter.
    Command1->setAutoDefault(false);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Quick Search Order ID"), this), 0, 0);
    boxes->addWidget(new QLabel(QStringLiteral("Customers Name"), this), 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Last order worked on"), this), 0, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Order ID"), this), 0, 4);
    boxes->addWidget(Text2, 1, 0);
    boxes->addWidget(Text3, 1, 1);
    boxes->addWidget(Text4, 1, 2);
    boxes->addWidget(Command1, 1, 3);
    boxes->addWidget(Text5, 1, 4);
    boxes->addWidget(Label1, 1, 5);
    boxes->addWidget(Text1, 1, 6);
    boxes->addWidget(new QLabel(QStringLiteral("Enter in search string and then hit the enter key."), this),
                     2, 0, 1, 3);
    boxes->setColumnStretch(7, 1);
    TopArea()->addLayout(boxes);

    Text2->installEventFilter(this);
    Text3->installEventFilter(this);
    lvList->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &FrmCurtains::Command1_Click);
    Form_Load();
}

bool FrmCurtains::eventFilter(QObject* watched, QEvent* event) {
    // Each matching Enter is consumed; other keys and objects go to the base filter.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == Text2) {
            Text2_KeyPress(vb::vbKeyReturn);
            return true;
        }
        if (enter && watched == Text3) {
            Text3_KeyPress(vb::vbKeyReturn);
            return true;
        }
        if (enter && watched == lvList) {
            CommandPass(QStringLiteral("Edit"));
            return true;
        }
    }
    return ListWindow::eventFilter(watched, event);
}

void FrmCurtains::CommandPass(const QString& srcPerformWhat) {
    // Close goes straight to the base class with no total, since the window is going away.
    if (srcPerformWhat == QLatin1String("Close")) {
        ListWindow::CommandPass(srcPerformWhat);
        return;
    }
    // Rights are checked before the base class's delete flow begins.
    if (srcPerformWhat == QLatin1String("Delete") && !AdminRightsHeld(AdminCheck::Level)) {
        MsgBox(QStringLiteral("Admin rights are needed to use this option."), vb::vbCritical,
               QStringLiteral("Access Denied"));
        return;
    }
    ListWindow::CommandPass(srcPerformWhat);
    // Any command other than Close may change the rows on screen, so the total is redone.
    Totals();
}

void FrmCurtains::Form_Activate() {
    ListWindow::Form_Activate();
    Totals();
}

void FrmCurtains::OpenEditor(int state, int pk) {
    // The editor lives on the stack for the modal run only; with refreshAfterEditor off, the list
    // is refreshed from the editor's own unload after a save.
    FrmCurtainsAE editor;
    editor.State = state;
    editor.PK = pk;
    editor.srcList = this;
    editor.ShowModal();
}

bool FrmCurtains::DeleteAllowed(int pk) {
    rt::ErrorInfo error;
    const std::optional<DeleteVerdict> verdict = JobStore::CheckDelete(pk, &error);
    // No verdict means the check itself failed: the error is reported and the delete is refused.
    if (!verdict) {
        ReportFailure(error);
        return false;
    }
    if (!verdict->allowed)
        MsgBox(verdict->message, vb::vbExclamation);
    return verdict->allowed;
}

void FrmCurtains::TakeLastOrder(const QString& orderID) {
    Text4->setText(orderID);
}

void FrmCurtains::Totals() {
    // Sums column 5 over the rows shown now and formats the sum as money.
    Text1->setText(FormatMoney(ColumnTotal(*lvList, 5)));
}

// A page fill changes the rows on screen, so the total follows it.
void FrmCurtains::PageShown() {
    Totals();
}

void FrmCurtains::SelectionShown(const ui::ListItem* item) {
    // A null item leaves Text5 as it was.
    if (item)
        Text5->setText(item->SubItems(12));
}

void FrmCurtains::quickSearch(const QString& field, const QString& value) {
    QuickSearch(field, value, 4);
}

void FrmCurtains::Text2_KeyPress(int keyAscii) {
    if (keyAscii == vb::vbKeyReturn)
        quickSearch(QStringLiteral("OrderID"), Text2->text());
}

void FrmCurtains::Text3_KeyPress(int keyAscii) {
    if (keyAscii == vb::vbKeyReturn)
        quickSearch(QStringLiteral("Name"), Text3->text());
}

void FrmCurtains::Command1_Click() {
    // Go searches by order id using the last order worked on, which the editor writes back.
    quickSearch(QStringLiteral("OrderID"), Text4->text());
}
