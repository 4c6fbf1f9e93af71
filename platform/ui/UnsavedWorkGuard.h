#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>

class QDialog;

namespace ui {

// Asks before Esc or the close box of a dialog lose what the user typed in it; a dialog
// holding nothing typed closes at once. The dialog's buttons (Cancel, Save) stay its own.
//
// What counts as typed: a change of the dialog's text boxes, lists, ticks, option
// buttons, date and number boxes and grids since the user first pressed a key or a
// mouse button in it. What the dialog fills in while it loads and first activates is
// therefore never counted, and typing something and taking it out again is no change.
// A dialog that knows better what it holds unsaved passes its own test instead.
class UnsavedWorkGuard : public QObject {
    Q_OBJECT
public:
    // True when the dialog may close. It may also close the dialog itself (a save).
    using Ask = std::function<bool()>;
    using Changed = std::function<bool()>;

    // Watches `dialog` (the guard is its child). Without `ask` the question is
    // AskToLoseTypedWork; without `changed` the test is HasTypedChanges.
    explicit UnsavedWorkGuard(QDialog& dialog, Ask ask = {}, Changed changed = {});
    ~UnsavedWorkGuard() override;

    bool HasTypedChanges() const;
    // What the dialog holds now is kept (saved while the dialog stays open): only what
    // the user types from here on counts.
    void Kept();
    // The same for the guard of `dialog`, when it has one: an editor that saved a record
    // and stays open for the next one.
    static void KeptIn(QDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class FirstInput;
    QList<QVariant> values() const;
    bool changed() const;
    // Asks when there is unsaved work; true when the dialog is to close by itself.
    bool mayClose();

    QDialog& m_dialog;
    Ask m_ask;
    Changed m_changed;
    std::optional<QList<QVariant>> m_before;
    bool m_asking = false;
    // The user agreed to close: the close under way asks no more.
    bool m_agreed = false;
};

// The question of a dialog without one of its own: Yes closes and loses what was typed,
// No (the default) stays.
bool AskToLoseTypedWork();

} // namespace ui
