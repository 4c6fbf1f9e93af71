/*
 * A search dialog that turns a picked column header, an operation and a value or a date range into
 * a bracketed condition, which it passes to srcForm->FilterRecord. Form_Load fills the field list
 * from srcColumnHeaders, so those must be set before it runs. SearchField maps the chosen text to
 * a field through normalization and the substitutions. SearchCondition builds the condition text.
 * The hidden Text1 and Text2 hold the pickers' dates as text and follow them as they change.
 */
#include "core/data/SearchDialog.h"

#include "core/data/IRecordFilter.h"
#include "core/data/ListPictures.h"
#include "core/data/modProcedure.h"
#include "platform/db/Quote.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The one format shared by the pickers' display and the dates written into a BETWEEN condition.
const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");

QString normalized(QString text) {
    // Drops '/', spaces and brackets, so "Post Code" becomes "PostCode" and "[Qty/Unit]" becomes
    // "QtyUnit".
    return text.remove(QLatin1Char('/'))
        .remove(QLatin1Char(' '))
        .remove(QLatin1Char('['))
        .remove(QLatin1Char(']'));
}

// Sets the object name and, when an index is given, an "Index" property, so controls can be told
// apart by name and index.
template <class T> T* named(T* control, const QString& name, int index = -1) {
    control->setObjectName(name);
    if (index >= 0)
        control->setProperty("Index", index);
    return control;
}

} // namespace

const QList<FieldSubstitution>& JobDateSubstitutions() {
    // Headers whose stored columns have other names.
    static const QList<FieldSubstitution> subs = {
        {QStringLiteral("Fitting Date"), QStringLiteral("Ext16")},
        {QStringLiteral("Completion Date"), QStringLiteral("Ext15")}};
    return subs;
}

const QStringList& SearchOperations() {
    // An entry's place in the list is the operation number that SearchCondition takes. The second
    // to seventh entries line up with its comparisons[1] to comparisons[6].
    static const QStringList operations = {QStringLiteral("contains"),
                                           QStringLiteral("is equal to"),
                                           QStringLiteral("not euqal to"),
                                           QStringLiteral("is greater than"),
                                           QStringLiteral("is greater than or equal to"),
                                           QStringLiteral("is less than"),
                                           QStringLiteral("is less than or equal to"),
                                           QStringLiteral("between")};
    return operations;
}

QString SearchField(const QString& text, const QStringList& offered, const QList<FieldSubstitution>& subs) {
    const QString wanted = normalized(text);
    // Empty text gives an empty field, which cmdOk_Click refuses.
    if (wanted.isEmpty())
        return QString();
    for (const QString& header : offered) {
        if (normalized(header).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // A substitution matches the header exactly, not its normalized form.
        for (const FieldSubstitution& s : subs)
            if (s.header == header)
                return s.field;
        return normalized(header);
    }
    // The second pass accepts the substituted field name itself, such as "ext16" when "Fitting
    // Date" is offered. cmbFields_Click writes that name into the box.
    for (const FieldSubstitution& s : subs)
        if (offered.contains(s.header) && s.field.compare(wanted, Qt::CaseInsensitive) == 0)
            return s.field;
    return QString();
}

QString SearchCondition(const QString& field, int operation, const QString& typed, const QString& firstDate,
                        const QString& secondDate) {
    // Slot 0 is unused because "contains" is built with LIKE.
    static const char* const comparisons[] = {nullptr, " = ", " <> ", " > ", " >= ", " < ", " <= "};
    // A NUL (pasted, or typed as a control character) would end the statement early; no
    // stored text holds one, so it is dropped and the rest is searched for.
    const QString value = QString(typed).remove(QChar(0));
    const QString f = QLatin1Char('[') + field + QLatin1Char(']');
    // BETWEEN takes only the two date texts, and the typed value is ignored.
    if (operation == kOpBetween)
        return f + QStringLiteral(" BETWEEN #") + firstDate + QStringLiteral("# AND #") + secondDate +
               QLatin1Char('#');
    // Contains, and any number past 6 such as -1 when nothing is selected, fall back to LIKE.
    if (operation <= kOpContains || operation > 6)
        return f + QStringLiteral(" LIKE ") + db::LikeContains(value);
    // Operation 3 on "Qty" with "5" gives "[Qty] > " followed by db::Quote("5").
    return f + QLatin1String(comparisons[operation]) + db::Quote(value);
}

SearchDialog::SearchDialog(const QString& name, const QString& caption, int firstOperation,
                           const QList<FieldSubstitution>& substitutions, QWidget* parent)
    : QDialog(parent), m_firstOperation(firstOperation), m_substitutions(substitutions) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    Label1[0] = named(new QLabel(QStringLiteral("Show Records Where?"), this), QStringLiteral("Label1"), 0);
    cmbFields = named(new QComboBox(this), QStringLiteral("cmbFields"));
    // The field box takes typed text but never adds it to its items.
    cmbFields->setEditable(true);
    cmbFields->setInsertPolicy(QComboBox::NoInsert);
    Frame1 = named(new QGroupBox(QStringLiteral(" Condition "), this), QStringLiteral("Frame1"));
    cmbOperation[0] = named(new QComboBox(Frame1), QStringLiteral("cmbOperation"), 0);
    cmbOperation[0]->addItems(SearchOperations());
    txtFilter[0] = named(new QLineEdit(Frame1), QStringLiteral("txtFilter"), 0);
    for (int i = 0; i < 2; ++i) {
        dtpDate[size_t(i)] = named(new QDateEdit(Frame1), QStringLiteral("dtpDate"), i);
        dtpDate[size_t(i)]->setLocale(QLocale::c()); // English month names, as the program writes them
        dtpDate[size_t(i)]->setDisplayFormat(kDateFormat);
        dtpDate[size_t(i)]->setCalendarPopup(true);
    }
    Label2 = named(new QLabel(QStringLiteral("And"), Frame1), QStringLiteral("Label2"));
    Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
    Text2 = named(new QLineEdit(this), QStringLiteral("Text2"));
    // Hidden holders of the date texts that SearchCondition reads.
    Text1->hide();
    Text2->hide();
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image2 = named(new QLabel(Frame1), QStringLiteral("Image2"));
    cmdOk = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addWidget(Label1[0]);
    top->addWidget(cmbFields, 1);
    auto* condition = new QGridLayout(Frame1);
    condition->addWidget(Image2, 0, 0);
    condition->addWidget(cmbOperation[0], 0, 1, 1, 3);
    condition->addWidget(txtFilter[0], 1, 1, 1, 3);
    condition->addWidget(dtpDate[0], 2, 1);
    condition->addWidget(Label2, 2, 2);
    condition->addWidget(dtpDate[1], 2, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    // activated fires only on a choice by the user, not on setCurrentIndex.
    connect(cmbFields, &QComboBox::activated, this, [this] { cmbFields_Click(); });
    // currentIndexChanged also fires on setCurrentIndex, so the value box and the pickers switch
    // for program changes as well.
    connect(cmbOperation[0], &QComboBox::currentIndexChanged, this, [this](int i) { cmbOperation_Click(i); });
    for (int i = 0; i < 2; ++i) {
        // The date text follows the picker as it changes too, so Enter on the default
        // button (which does not move the focus) searches the dates shown.
        connect(dtpDate[size_t(i)], &QDateEdit::editingFinished, this, [this, i] { dtpDate_LostFocus(i); });
        connect(dtpDate[size_t(i)], &QDateEdit::dateChanged, this, [this, i] { dtpDate_LostFocus(i); });
    }
    // The filter is what makes focus on the value box select its text.
    txtFilter[0]->installEventFilter(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void SearchDialog::Form_Load() {
    for (QDateEdit* picker : dtpDate)
        picker->setDate(QDate::currentDate());
    // Fills the date texts even if setDate left a date unchanged.
    dtpDate_LostFocus(0);
    dtpDate_LostFocus(1);
    const QPixmap picture = i16x16().Picture(7);
    Image1->setPixmap(picture);
    Image2->setPixmap(picture);
    // With no headers, nothing is listed.
    const int headers = srcColumnHeaders ? srcColumnHeaders->Count() : 0;
    // A srcNoOfCol of 0 means every header is listed; otherwise the count is capped at the header
    // count. With five headers, 3 lists the first three and 8 lists all five.
    if (srcNoOfCol == 0)
        srcNoOfCol = headers;
    cmbFields->clear();
    // Items are 1-based, and headers with empty text are skipped.
    for (int i = 1; i <= std::min(srcNoOfCol, headers); ++i) {
        const QString text = srcColumnHeaders->Item(i)->Text();
        if (!text.isEmpty())
            cmbFields->addItem(text);
    }
    cmbFields->setCurrentIndex(cmbFields->count() > 0 ? 0 : -1);
    cmbOperation[0]->setCurrentIndex(m_firstOperation);
    // setCurrentIndex emits nothing when the index is already m_firstOperation, so the controls
    // are switched directly.
    cmbOperation_Click(m_firstOperation);
}

void SearchDialog::Preset(const SearchPreset& preset) {
    cmbFields->setCurrentText(preset.field);
    cmbOperation[0]->setCurrentIndex(kOpContains);
    txtFilter[0]->setText(preset.value);
    // The field and operation are always fixed. When locked, the value and Cancel are fixed too.
    QList<QWidget*> fixed{cmbFields, cmbOperation[0]};
    if (preset.locked)
        fixed << txtFilter[0] << cmdCancel;
    for (QWidget* w : fixed)
        w->setEnabled(false);
}

void SearchDialog::cmbFields_Click() {
    const QString picked = cmbFields->currentText();
    // Picking a substituted header shows its field name, locks the box and moves on to the value.
    for (const FieldSubstitution& s : m_substitutions)
        if (picked == s.header) {
            cmbFields->setEditText(s.field);
            cmbFields->setEnabled(false);
            txtFilter[0]->setFocus();
            return;
        }
}

void SearchDialog::cmbOperation_Click(int index) {
    // Between shows the two pickers with "And" in place of the value box.
    const bool between = index == kOpBetween;
    txtFilter[0]->setVisible(!between);
    dtpDate[0]->setVisible(between);
    dtpDate[1]->setVisible(between);
    Label2->setVisible(between);
}

void SearchDialog::dtpDate_LostFocus(int index) {
    (index == 0 ? Text1 : Text2)->setText(rt::FormatDate(dtpDate[size_t(index)]->date(), kDateFormat));
}

void SearchDialog::txtFilter_GotFocus(int index) {
    SelectAllText(txtFilter[size_t(index)]);
}

void SearchDialog::cmdOk_Click() {
    const int operation = cmbOperation[0]->currentIndex();
    // An empty value is refused without a message, except for a date range.
    if (operation != kOpBetween && txtFilter[0]->text().isEmpty()) {
        txtFilter[0]->setFocus();
        return;
    }
    const QString field = SearchField(cmbFields->currentText(), offeredFields(), m_substitutions);
    if (field.isEmpty()) {
        MsgBox(QStringLiteral("Invalid search operation."), vb::vbExclamation);
        // When the field box is disabled, by a substitution or a preset, the focus stays where it
        // is.
        if (cmbFields->isEnabled())
            cmbFields->setFocus();
        return;
    }
    const QString condition =
        SearchCondition(field, operation, txtFilter[0]->text(), Text1->text(), Text2->text());
    // With no srcForm, the condition is dropped but the dialog is still accepted.
    if (srcForm)
        srcForm->FilterRecord(condition);
    accept();
}

void SearchDialog::cmdCancel_Click() {
    reject();
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFilter[0] && event->type() == QEvent::FocusIn)
        txtFilter_GotFocus(0);
    // The event always goes on to QDialog.
    return QDialog::eventFilter(watched, event);
}

QStringList SearchDialog::offeredFields() const {
    QStringList offered;
    // The items in list order, as SearchField compares them.
    for (int i = 0; i < cmbFields->count(); ++i)
        offered.append(cmbFields->itemText(i));
    return offered;
}
