#include "core/frmBusinessInfo.h"

#include "core/Main.h"
#include "core/TypedNumber.h"
#include "core/data/EditorSave.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/BusinessInfo.h"
#include "platform/ui/BoxWidth.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

frmBusinessInfo::frmBusinessInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBusinessInfo"));
    // While "Cancel" is disabled (the first run) nothing leaves the window but "OK".
    new ui::UnsavedWorkGuard(*this, [this] { return Command2->isEnabled() && ui::AskToLoseTypedWork(); });
    setWindowTitle(QStringLiteral("Business Information"));
    // A fixed dialog without a close box: it is left through its own buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    struct Row {
        QLineEdit** box;
        const char* name;
        const char* label;
    };
    const Row rows[] = {
        {&Text1, "Text1", "Company Name"},
        {&Text2, "Text2", "Address1"},
        {&Text3, "Text3", "Address2"},
        {&Text4, "Text4", "Address3"},
        {&Text5, "Text5", "Post Code"},
        {&Text6, "Text6", "Telephone No"},
        {&Text7, "Text7", "Fax No"},
        {&Text8, "Text8", "Web Address"},
        {&Text9, "Text9", "Email Address"},
        {&Text10, "Text10", "Vat Tax No"},
        {&Text11, "Text11", "Vat Tax Rate"},
        {&Text12, "Text12", "Currency Note"},
        {&Text13, "Text13", "Mobile Number"},
        {&Text16, "Text16", "VAT/TAX Word"},
        {&Text17, "Text17", "#CurrencySymbol#"},
    };
    auto* grid = new QGridLayout;
    int r = 0;
    for (const Row& row : rows) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(row.name));
        auto* label = new QLabel(QString::fromLatin1(row.label), this);
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        *row.box = box;
        ++r;
    }
    Text17->setText(QStringLiteral("\u00A3"));
    // Boxes 1 to 11 select their text on entry; 11 is also re-formatted on leaving.
    for (QLineEdit* box : boxes().first(11))
        box->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("&Save Changes"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Check Printout"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    lblNote = new QLabel(
        QStringLiteral("Note: Your Company Name, Telephone No, Fax No, Web Address, and Email Address are "
                       "printing on the bottom of the invoice and summary printouts.  Click the 'Check "
                       "Printout' button to see what the printout will look like."),
        this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    Command3->setVisible(false);
    lblNote->setVisible(false);
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(lblNote, 1);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QLineEdit*> all = boxes();
    ui::SetTabOrder(QList<QWidget*>(all.begin(), all.end()) + QList<QWidget*>{Command1, Command2});

    connect(Command1, &QPushButton::clicked, this, &frmBusinessInfo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmBusinessInfo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmBusinessInfo::Command3_Click);

    Form_Load();
}

QList<QLineEdit*> frmBusinessInfo::boxes() const {
    return {Text1, Text2,  Text3,  Text4,  Text5,  Text6,  Text7, Text8,
            Text9, Text10, Text11, Text12, Text13, Text16, Text17};
}

void frmBusinessInfo::OpenForFirstRun() {
    Command2->setEnabled(false);
}

void frmBusinessInfo::Form_Load() {
    // Every failure of the load is ignored: the window opens with what could be read.
    BusinessInfoRecord shown = typedRecord();
    m_store.Open();
    m_store.Read(shown);
    const auto& columns = BusinessInfoColumns();
    const QList<QLineEdit*> all = boxes();
    for (size_t i = 0; i < columns.size(); ++i)
        all[qsizetype(i)]->setText(ColumnText(shown, columns[i]));
    fitBoxesToValues();
}

void frmBusinessInfo::fitBoxesToValues() {
    // The boxes share one column, as wide as the longest value and at least a typical address
    // or e-mail line; never wider than most of the screen, past which a box scrolls its text.
    const QList<QLineEdit*> all = boxes();
    const QFontMetrics metrics = Text1->fontMetrics();
    QString widest(40, QLatin1Char('x'));
    for (const QLineEdit* box : all)
        if (metrics.horizontalAdvance(box->text()) > metrics.horizontalAdvance(widest))
            widest = box->text();
    const QScreen* shownOn = screen();
    const int most = shownOn ? shownOn->availableGeometry().width() * 3 / 4 : 1000;
    for (QLineEdit* box : all) {
        ui::FitWidthToText(box, widest);
        box->setMinimumWidth(std::min(box->minimumWidth(), most));
    }
}

BusinessInfoRecord frmBusinessInfo::typedRecord() const {
    BusinessInfoRecord record;
    const auto& columns = BusinessInfoColumns();
    const QList<QLineEdit*> all = boxes();
    for (size_t i = 0; i < columns.size(); ++i)
        SetColumnText(record, columns[i], all[qsizetype(i)]->text());
    return record;
}

bool frmBusinessInfo::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn)
            Text_GotFocus(box);
        else if (event->type() == QEvent::FocusOut && box == Text11)
            Text11_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmBusinessInfo::Text_GotFocus(QLineEdit* box) {
    SelectAllText(box);
}

void frmBusinessInfo::Text11_LostFocus() {
    Text11->setText(FormatTypedNumber(Text11->text(), QStringLiteral("0.0"), FigureKind::Rate));
    if (Text11->text().size() > 4) {
        MsgBox(QStringLiteral("Vat/Tax Input error... No more then 4 digits long please Eg 17.5 - 5.0 etc"),
               vb::vbExclamation);
        Text11->clear();
    }
}

void frmBusinessInfo::Command1_Click() {
    // The company's name is a name: blanks are none. The other required details pass as typed,
    // blanks too: a business without a third address line fills it so.
    if (IsFieldEmpty(Text1, 0))
        return;
    for (QLineEdit* required : {Text2, Text3, Text4, Text5, Text6, Text11, Text12})
        if (IsFieldLeftEmpty(required, 0))
            return;
    // Every new job starts with this rate and every printout adds VAT by it.
    if (!FiguresUsable({{Text11, QStringLiteral("Vat Tax Rate"), FigureKind::Rate}}))
        return;
    BusinessInfoRecord typed = typedRecord();
    typed.Ext2 = CurrencySymbol(typed.Ext2); // as the store writes it
    const SaveResult result = m_store.Save(typed);
    // A conflict is said as such and the row read afresh, so that the next save can go through;
    // any other failure says its reason. What was typed stays either way.
    if (!ReportSave(result, objectName(), msg::kSaveConflictNoNote)) {
        if (result.status == SaveStatus::Conflict)
            m_store.Open();
        return;
    }
    // The details as stored (the rate in its stored form, "20" for a typed "20.0"), so that every
    // window shows them as the next start reads them.
    if (m_store.Open())
        m_store.Read(typed);
    BusinessInfo = typed;
    if (Main* main = Main::Instance())
        main->ShowCompanyName(true);
    MsgBox(QStringLiteral("Changes has been successfully saved."), vb::vbInformation);
    accept();
}

void frmBusinessInfo::Command2_Click() {
    QDialog::reject();
}

void frmBusinessInfo::reject() {
    // Escape acts as "Cancel", and only while it is enabled.
    if (Command2->isEnabled())
        QDialog::reject();
}

QString frmBusinessInfo::FooterLine() const {
    return Text1->text() + QStringLiteral(" Tele: ") + Text6->text() + QStringLiteral(" Fax: ") +
           Text7->text() + QStringLiteral(" Web: ") + Text8->text() + QStringLiteral(" Email: ") +
           Text9->text();
}

void frmBusinessInfo::Command3_Click() {
    const QString line = FooterLine();
    MsgBox(QStringLiteral("Length of string = ") + QString::number(line.size()) +
           QStringLiteral(" you are aloud 115 characters in length.\nThis is what the printout will look "
                          "like.\n\n") +
           line.left(kFooterLength));
}
