#include "platform/ui/UnsavedWorkGuard.h"

#include "platform/ui/Prompts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

namespace ui {

namespace {

// The events by which the user starts to work in a window.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
        return true;
    default:
        return false;
    }
}

bool isEscape(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// What a control holds, in a form that compares; an invalid value for anything that
// holds nothing the user types (labels, buttons, scroll bars).
QVariant valueOf(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return QVariantList{c->currentIndex(), c->currentText()};
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toHtml(); // a change of type style is a change too
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->isChecked();
    if (const auto* g = qobject_cast<const QTableWidget*>(w)) {
        QVariantList cells{g->rowCount(), g->columnCount()};
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem* item = g->item(r, c))
                    cells << item->text() << item->data(Qt::CheckStateRole);
        return cells;
    }
    return {};
}

} // namespace

// The user's first key or click in the dialog, which may go to any of its controls: the
// values just before it are the ones to keep.
class UnsavedWorkGuard::FirstInput : public QObject {
public:
    explicit FirstInput(UnsavedWorkGuard& guard) : QObject(&guard), m_guard(guard) {
        qApp->installEventFilter(this);
    }
    ~FirstInput() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_guard.m_before || !isInput(event->type()) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == &m_guard.m_dialog || m_guard.m_dialog.isAncestorOf(widget))
            m_guard.m_before = m_guard.values();
        return false;
    }

private:
    UnsavedWorkGuard& m_guard;
};

UnsavedWorkGuard::UnsavedWorkGuard(QDialog& dialog, Ask ask, Changed changed)
    : QObject(&dialog), m_dialog(dialog), m_ask(std::move(ask)), m_changed(std::move(changed)) {
    new FirstInput(*this);
    // Esc and the close box where they reach the dialog itself. A filter on the dialog,
    // not on the application: QDialog::done() closes the dialog with a close event of its
    // own, which it filters out on the dialog before anything else sees it there.
    dialog.installEventFilter(this);
}

UnsavedWorkGuard::~UnsavedWorkGuard() = default;

QList<QVariant> UnsavedWorkGuard::values() const {
    QList<QVariant> out;
    for (const QWidget* w : m_dialog.findChildren<QWidget*>())
        if (QVariant v = valueOf(w); v.isValid())
            out << v;
    return out;
}

bool UnsavedWorkGuard::HasTypedChanges() const {
    return m_before && *m_before != values();
}

void UnsavedWorkGuard::Kept() {
    m_before.reset();
}

void UnsavedWorkGuard::KeptIn(QDialog& dialog) {
    if (auto* guard = dialog.findChild<UnsavedWorkGuard*>(QString(), Qt::FindDirectChildrenOnly))
        guard->Kept();
}

bool UnsavedWorkGuard::changed() const {
    return m_changed ? m_changed() : HasTypedChanges();
}

bool UnsavedWorkGuard::mayClose() {
    m_asking = true;
    const bool close = m_ask ? m_ask() : AskToLoseTypedWork();
    m_asking = false;
    return close;
}

bool UnsavedWorkGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_dialog)
        return false;
    if (isInput(event->type()))
        m_agreed = false;
    if (event->type() == QEvent::Hide) {
        // The next opening of the same dialog starts afresh (also when the question
        // closed it).
        if (!event->spontaneous()) {
            m_before.reset();
            m_agreed = false;
        }
        return false;
    }
    if (m_asking)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isEscape(event) || !changed())
            return false;
        if (!mayClose())
            return true; // stays open
        // Unless the question closed the dialog (a save), Esc goes on to do its work.
        m_agreed = m_dialog.isVisible();
        return !m_agreed;
    case QEvent::Close:
        if (m_agreed || !m_dialog.isVisible() || !changed())
            return false;
        if (!mayClose()) {
            event->ignore();
            return true;
        }
        if (!m_dialog.isVisible()) {
            event->accept();
            return true;
        }
        m_agreed = true;
        return false;
    default:
        return false;
    }
}

bool AskToLoseTypedWork() {
    return MsgBox(QStringLiteral("What you have typed has not been saved. Close and lose it?"),
                  vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2) == vb::vbYes;
}

} // namespace ui
